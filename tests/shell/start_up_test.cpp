/*
 * Takes the app through its start: first install, returning user, referrer, lost connection,
 * refused step, full disk and evening reminder. Most tests prepare the setup or the server's
 * replies, call launch(), and wait for the screen the start should end on. The recorded requests
 * show which steps were taken and in what order. Files left in the data folder carry the account
 * from one launch to the next, so several tests quit and start again. Helpers at the top list
 * requests, read the kept number and inspect file permissions.
 */
#include "ane/AirQZShare/qz_share.h"
#include "contracts/student.h"
#include "platform/clock/clock.h"
#include "platform/storage/storage.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "server/server_process.h"
#include "shell/notifications.h"
#include "shell/shell_keys.h"
#include "support/signing_in.h"
#include "support/small_disk.h"

#include <QDirIterator>
#include <QElapsedTimer>

#include <sys/stat.h>

namespace velmora {
namespace {

using StartUp = Journey;

// Keeps the order of the requests, so indexOf() on the result gives the place of a file's first
// request, or -1 if it was not asked for.
QStringList filesOf(const std::vector<drive::Exchange>& exchanges) {
    QStringList files;
    for (const drive::Exchange& exchange : exchanges)
        files << exchange.file();
    return files;
}

/// What in the data folder another user of the computer could read: folders must be 0700 and files 0600.
QStringList openToOthers(const QString& folder) {
    QStringList open;
    const auto check = [&](const QString& path) {
        struct stat status {};
        // lstat looks at a link itself and does not follow it, so links are passed over and
        // nothing outside the folder is judged. A path that has gone since it was listed is passed
        // over as well.
        if (lstat(path.toLocal8Bit().constData(), &status) != 0 || S_ISLNK(status.st_mode))
            return;
        // The mask drops the file type and keeps the permission bits together with set-id and
        // sticky, so any of those extra bits counts as a difference too.
        const mode_t mode = status.st_mode & 07777;
        if (mode != (S_ISDIR(status.st_mode) ? 0700 : 0600))
            open << QString("%1 %2").arg(path.mid(folder.size())).arg(mode, 0, 8);
    };
    // The iterator below yields what is in the folder but not the folder itself, which therefore
    // needs a check of its own.
    check(folder);
    for (QDirIterator each(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
         each.hasNext();)
        check(each.next());
    return open;
}

// Sets the modes that openToOthers() must object to: 0755 for folders and 0644 for files,
// beginning with the folder itself.
void openToEveryone(const QString& folder) {
    chmod(folder.toLocal8Bit().constData(), 0755);
    for (QDirIterator each(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
         each.hasNext();) {
        const QFileInfo entry = each.nextFileInfo();
        chmod(entry.filePath().toLocal8Bit().constData(), entry.isDir() ? 0755 : 0644);
    }
}

// Gives the whole text of the file, separator included, or an empty text when there is no file.
QString storedNumber(Journey& journey) {
    return QString::fromUtf8(storage::readFile(journey.dataPath("app/initinfo.txt")).value_or(QByteArray()));
}

TEST_F(StartUp, AFirstInstallTakesTenDigitsAndSignsIn) {
    launch();
    typeNumber(*this, "900000000");
    EXPECT_TRUE(shows("Please Provide Your 10 digit Mobile Number"));
    typeNumber(*this, "0000000000");
    EXPECT_TRUE(shows("A mobile number never starts with 0."));
    EXPECT_EQ(textAt("signup/number_txt"), "10 digit mobile number") << "empty, to be typed afresh";
    // Nine digits and a leading 0 are both turned down in the app itself, before anything is sent.
    EXPECT_TRUE(requests("userlogin_multiple.php").empty());

    typeNumber(*this);
    waitFor("board_form/save_btn");
    EXPECT_EQ(storedNumber(*this), "9000000001-$^$-");
    const QStringList files = filesOf(requests());
    // The sign-in comes first, then the version check, then the main module. Other requests may
    // lie between them, as only the relative order is compared.
    const QStringList inOrder{"userlogin_multiple.php", "checkversion.php", "velmora_main.so"};
    std::vector<qsizetype> positions;
    for (const QString& file : inOrder)
        positions.push_back(files.indexOf(file));
    // Each file must have been asked for at all. Without this check a missing first file would go
    // unnoticed, since -1, 4, 7 is sorted too.
    EXPECT_THAT(positions, testing::Each(testing::Ge(0))) << files.join(' ').toStdString();
    EXPECT_TRUE(std::ranges::is_sorted(positions)) << files.join(' ').toStdString();
    EXPECT_EQ(requests("userlogin_multiple.php").front()["paytmphone"], "9000000001");

    tap("board_form/save_btn");
    waitFor("c1");
}

TEST_F(StartUp, TheNumberIsKeptWhenTheAppsDiskIsFullAtSignUp) {
    // The app's folder alone on a small disk, which fills once the app has started and kept its room in reserve.
    QDir().mkpath(dataPath("app"));
    // The disk has to be in place before the launch and full only after it, since the app sets its
    // reserve aside as it starts.
    SmallDisk disk(3, dataPath("app"));
    SKIP_WITHOUT(disk);
    launch();
    disk.fill();
    typeNumber(*this);
    waitFor("board_form/save_btn");
    EXPECT_TRUE(storedNumber(*this).startsWith(someNumber)) << "the sign-in reads it back";
    // The app ends while the disk is still full, so the number found at the next start must have
    // been written without the space freed afterwards.
    quit();
    disk.free();
    // Started again, it signs in with the number it kept, asking for none, and asks for the school.
    launch();
    // Being asked for the school, and not for the number, shows that the kept number was read.
    waitFor("school_form/save_btn");
    EXPECT_TRUE(requests("userlogin_multiple.php").back()["paytmphone"] == someNumber);
}

TEST_F(StartUp, AReturningUserTypesNothing) {
    returnAsStudent(*this);
    EXPECT_FALSE(canTap("signup/savedetails_btnmc"));
    EXPECT_EQ(key::stud_name(), "Asha Rao");
}

TEST_F(StartUp, ARunWithAnotherServerKeepsTheKeyOfTheOwnOne) {
    returnAsStudent(*this);
    {
        // The second server lives as long as this block. The app is told to quit before the block
        // ends, so it does not run on against a server that is gone.
        const server::ServerProcess other(dataPath("other"));
        setup.options.host = QString("https://127.0.0.1:%1").arg(other.port());
        // The other server has a certificate of its own, which the app must be given along with
        // the address.
        setup.options.certificate = dataPath("other/cert.pem");
        launch();
        waitUntil([&] { return !requests("checkversion.php").empty(); }, "signing in there");
        EXPECT_TRUE(requests("userlogin_multiple.php").front().reply.ok);
        quit();
    }
    setup.options.host.clear();
    setup.options.certificate.clear();
    launch();
    waitFor("student_panel/practice_btn");
    // Being asked for a code would mean that signing in elsewhere had displaced the key kept for
    // the first server.
    EXPECT_FALSE(canTap("otpcheckmc/number_txt"));
}

TEST_F(StartUp, WithoutAConnectionItWaitsForARetry) {
    setup.offline = true;
    launch();
    waitForText("NO INTERNET CONNECTION");
    // A retry without a connection must leave the button in place and send nothing.
    tap("retry_btn");
    run(500);
    EXPECT_TRUE(canTap("retry_btn"));
    EXPECT_TRUE(requests("userlogin_multiple.php").empty());

    // The connection comes back while the app is running, and the same button must then lead on
    // without a new launch.
    driver().device().connected = true;
    tap("retry_btn");
    waitFor("signup/savedetails_btnmc");
}

TEST_F(StartUp, EachGateStopsTheStart) {
    returnAsStudent(*this);
    // The student is already known to the server, so the gate alone can be what keeps the panel
    // away. The main module must not even be asked for.
    for (const char* gate : {"maintenance", "required-version v_99.0.0"}) {
        SCOPED_TRACE(gate);
        setServerOptions(gate);
        launch();
        waitFor("close_btn");
        EXPECT_FALSE(canTap("student_panel/practice_btn"));
        EXPECT_TRUE(requests("velmora_main.so").empty());
    }
    // With the gates lifted the same account starts as usual, so a closed gate has left nothing
    // behind that blocks it.
    setServerOptions("");
    launch();
    waitFor("student_panel/practice_btn");
}

TEST_F(StartUp, ATeachersReferrerSignsInWithItsNumber) {
    // The value splits at its dashes into the kind of referrer, the phone number and the teacher's
    // id, and each goes to the server under its own name.
    setup.options.referrer = "utm_source=vxt-9000000055-VT7";
    launch();
    waitFor("board_form/save_btn");
    const drive::Exchange signIn = requests("userlogin_multiple.php").front();
    EXPECT_EQ(signIn["paytmphone"], "9000000055");
    EXPECT_EQ(signIn["teacher_id"], "VT7");
    EXPECT_EQ(signIn["referrer"], "vxt");
}

TEST_F(StartUp, AReferrerWithoutTenDigitsLeavesTheNumberToTheUser) {
    // "900000005" has nine digits, so it is not used: nothing is sent or stored, and the user is
    // asked for the number.
    setup.options.referrer = "utm_source=vxt-900000005-VT7";
    launch();
    waitFor("signup/savedetails_btnmc");
    EXPECT_TRUE(requests("userlogin_multiple.php").empty());
    EXPECT_FALSE(QFile::exists(dataPath("app/initinfo.txt")));
}

TEST_F(StartUp, TheSharePictureComesOnlyFromTheServerOrThePackage) {
    returnAsStudent(*this);
    // The ordinary case comes first: with the server's real reply the picture does load, so the
    // empty ones below are due to their addresses.
    waitUntil([] { return !key::sharePicBD().isNull(); }, "the share picture");
    EXPECT_EQ(key::sharePicBD().size(), QSize(480, 853));

    // One address is on plain http at this computer, the others try to reach a local file: by
    // climbing out of a folder, by an absolute path and by a file address.
    for (const char* address : {"http://127.0.0.1/velmora/share/tiger.svg", "../../../../etc/hostname", "/etc/hostname",
                                "file:///etc/hostname"}) {
        SCOPED_TRACE(address);
        launch();
        // A picture left from an earlier start would hide the result, so the key is emptied and
        // the reply replaced before the app is run on.
        key::sharePicBD = QImage();
        replyWith("getshareimages.php", QString("success-$-%1-$-Look what I won").arg(address));
        waitFor("student_panel/practice_btn");
        run(2000);
        // The address itself is still noted in the key. The picture is what must stay empty, even
        // after two seconds in which it could have come.
        EXPECT_EQ(key::sharePicPath(), address);
        EXPECT_TRUE(key::sharePicBD().isNull());
    }
}

TEST_F(StartUp, AReturningStudentWithoutAPictureGetsAFunnyHeadOnTheirCard) {
    returnAsStudent(*this);
    launch();
    // The fields are parted by "-$-". This reply has "none" for the picture, 5 for the class and
    // the certificate's address at the end.
    replyWith("getstudentdetails.php", "success-$-Asha Rao-$-girl-$-Green Valley School-$-Maharashtra-$-none-$-5-$-no-"
                                       "$-yes-$-5-$-none-$--$-no-$-none-$-https://example.invalid/certificate");
    waitUntil([] { return key::player_1_img_happy().startsWith("funny_heads/"); }, "a funny head");
    // The pattern allows the numbers 1 to 11 and no others, so fh_0 or fh_12 would fail.
    EXPECT_THAT(key::player_1_img_happy().toStdString(),
                testing::MatchesRegex(R"(funny_heads/fh_([1-9]|1[01])_happy\.png)"));
    EXPECT_EQ(key::class_id(), "5");
    EXPECT_EQ(key::curclass(), "class5");
    EXPECT_EQ(key::certificatelink(), "https://example.invalid/certificate");
    // A pixel near the corner turns opaque once the card is painted. The size is compared after
    // that, when the picture is complete.
    waitUntil([] { return qAlpha(key::wappimgBitmapData().pixel(5, 5)) == 255; }, "the card drawn");
    EXPECT_EQ(key::wappimgBitmapData().size(), QSize(480, 800));
}

TEST_F(StartUp, TheDataFolderIsItsOwnersAlone) {
    const QString data = QDir::cleanPath(dataPath(""));
    // The folder is opened up before the first start, so the app has to tighten one that exists
    // already and not just create its own correctly.
    chmod(data.toLocal8Bit().constData(), 0755);
    launch();
    typeNumber(*this);
    waitFor("board_form/save_btn");
    // Makes sure that a file holding the number exists; otherwise the check of the modes could
    // pass with nothing of weight to look at.
    ASSERT_FALSE(storedNumber(*this).isEmpty());
    EXPECT_EQ(openToOthers(data), QStringList());

    // A folder that an older version left open to everyone is mended as the app starts.
    quit();
    openToEveryone(data);
    // Proves that the modes were really loosened and that the helper sees it, so the empty list
    // after the next start means something.
    ASSERT_THAT(openToOthers(data), testing::Contains("/app/initinfo.txt 644"));
    launch();
    waitForText("Where do you go to school?");
    EXPECT_EQ(openToOthers(data), QStringList());
}

TEST_F(StartUp, ASignInStepThatIsRefusedOrNeverAnsweredOffersToRetry) {
    returnAsStudent(*this);
    // Four rounds: each of the two steps is refused once and left unanswered once.
    for (const char* file : {"userlogin_multiple.php", "checkversion.php"})
        for (const bool answered : {true, false}) {
            SCOPED_TRACE(std::string(file) + (answered ? " refused" : " never answered"));
            launch();
            answered ? replyWith(file, "failed-$-no") : hold(file);
            // The wait is long enough for the app to give up on a held request by itself.
            waitFor("loading/retry_btn", 11'000);
            EXPECT_TRUE(shows("We could not sign you in just now."));
            EXPECT_FALSE(shows("Updating info.."));
            run(1000);
            shot("sign-in retry");
            tap("loading/retry_btn");
            // After the tap the sign-in must go all the way through, without the test lifting the
            // hold or the false reply.
            waitFor("student_panel/practice_btn");
        }
}

TEST_F(StartUp, AMainModuleThatDoesNotComeOffersToRetry) {
    returnAsStudent(*this);
    // Three ways for the module to fail: an empty reply, a refusal in words and no reply at all.
    for (const char* reply : {"", "failed-$-no", "never"}) {
        SCOPED_TRACE(reply);
        launch();
        // The std::string makes this a comparison of text; two plain pointers would be compared by
        // address.
        reply == std::string("never") ? hold("velmora_main.so") : replyWith("velmora_main.so", reply);
        // The allowance is far longer than for a sign-in step, as the module is given more time
        // before the app gives up on it.
        waitFor("loading/retry_btn", 61'000);
        EXPECT_TRUE(shows("Please connect to the internet to continue."));
        EXPECT_FALSE(shows("Warm up while we load!"));
        tap("loading/retry_btn");
        // Asked again, the module is on its way: a second tap would throw away the one that comes.
        EXPECT_FALSE(canTap("loading/retry_btn"));
        waitFor("student_panel/practice_btn");
    }
}

TEST_F(StartUp, TheFunnyHeadOfTheWelcomeOutlastsTheHandOver) {
    returnAsStudent(*this);
    launch();
    waitUntil([] { return key::player_1_img_happy().startsWith("funny_heads/"); }, "a funny head");
    // The head is noted during the welcome, so that it can be compared after the main module has
    // taken over.
    const QString picked = key::player_1_img_happy();
    waitFor("student_panel/practice_btn");
    // The details asked at the hand-over come back with "none" for the picture, as the server keeps none.
    waitUntil([&] { return requests("getstudentdetails.php").size() == 2; }, "the details asked again");
    // The request being recorded does not mean its reply has been dealt with, so the app runs on
    // before the key is compared.
    run(2000);
    EXPECT_EQ(key::player_1_img_happy(), picked);

    // A picture that the server does keep takes the head's place, and goes when the server has none.
    const auto details = [](const QString& picture) {
        return net::Reply{true, QString("success-$-Asha Rao-$-girl-$-Green Valley School-$-Maharashtra-$-none-$-5-$-no-"
                                        "$-yes-$-5-$-%1-$--$-no-$-none-$-none")
                                    .arg(picture)
                                    .toUtf8()};
    };
    EXPECT_TRUE(storeStudentDetails(details("https://example.invalid/asha.png")));
    EXPECT_EQ(key::player_1_img_happy(), "https://example.invalid/asha.png");
    // The same "none" that leaves a funny head alone does clear a picture from the server, so the
    // two kinds must be told apart when the details are stored.
    EXPECT_TRUE(storeStudentDetails(details("none")));
    EXPECT_EQ(key::player_1_img_happy(), "none");
}

TEST_F(StartUp, TheWelcomeFollowsTheSignInAsSoonAsItsRepliesAreIn) {
    launch();
    fill("signup/number_txt", someNumber);
    tap("signup/savedetails_btnmc");
    // The steps between the sign-in and the welcome wait for their replies and the main module, which come at once
    // here, and not for the clip's beat: eight of them would take more than a quarter of a second.
    int waited = 0;
    // Goes forward five milliseconds of app time at a step and stops once the welcome clip reaches
    // state 2, or at 5000 so that a stuck start ends in a failure and not in an endless loop.
    for (; driver().clip("shell/welcomevertmc").state() < 2 && waited < 5000; waited += 5)
        run(5);
    // The bound lies well below the quarter of a second that waiting for the beats would cost, so
    // one step going back to them may pass unnoticed but several will not.
    EXPECT_LT(waited, 100);
    const QStringList files = filesOf(requests());
    const QStringList inOrder{"userlogin_multiple.php", "checkversion.php", "update_version.php",
                              "getshareimages.php",     "velmora_main.so",  "save_loading_time_n_score.php"};
    std::vector<qsizetype> positions;
    for (const QString& file : inOrder)
        positions.push_back(files.indexOf(file));
    EXPECT_THAT(positions, testing::Each(testing::Ge(0))) << files.join(' ').toStdString();
    EXPECT_TRUE(std::ranges::is_sorted(positions)) << files.join(' ').toStdString();
    waitFor("board_form/save_btn");
}

TEST_F(StartUp, TheMainModuleIsCheckedAsideWhileTheNumberIsTyped) {
    const auto moduleIsMapped = [] {
        // On Linux this file lists what is mapped into the process. The app runs inside the test's
        // own process, so a loaded module shows up by name.
        QFile maps("/proc/self/maps");
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("velmora-module");
    };
    launch();
    waitFor("signup/number_txt");
    ASSERT_FALSE(moduleIsMapped()) << "nothing is loaded before the first digit";
    // Filling in the number is what sets off the check of the module.
    fill("signup/number_txt", someNumber);
    // The loading goes on beside the app's own clock, so real time is measured here rather than a
    // sum of run() steps.
    QElapsedTimer waited;
    waited.start();
    while (!moduleIsMapped() && waited.elapsed() < 10'000)
        run(10);
    EXPECT_TRUE(moduleIsMapped());
    // Nothing was asked for it: the module is still fetched and placed in its turn, after the sign-in.
    EXPECT_TRUE(requests().empty()) << filesOf(requests()).join(' ').toStdString();
    tap("signup/savedetails_btnmc");
    waitFor("board_form/save_btn");
    const QStringList files = filesOf(requests());
    // The early check must not change the order of the start: the module is still asked for after
    // the version check.
    EXPECT_LT(files.indexOf("checkversion.php"), files.indexOf("velmora_main.so"));
}

TEST_F(StartUp, TheReminderComesAtSixInTheEvening) {
    const QDate day(2026, 3, 2);
    // Six o'clock itself belongs to the next day: 17:59 gives 18:00 today, while 18:00 sharp gives
    // 18:00 tomorrow. A reminder is thus never set for the moment it is asked for.
    EXPECT_EQ(shell::firstReminder({day, QTime(17, 59)}), QDateTime(day, QTime(18, 0)));
    EXPECT_EQ(shell::firstReminder({day, QTime(18, 0)}), QDateTime(day.addDays(1), QTime(18, 0)));
    EXPECT_EQ(shell::firstReminder({day, QTime(23, 30)}), QDateTime(day.addDays(1), QTime(18, 0)));

    // The app's clock starts at 17:58, so the reminder falls due two minutes on, within the three
    // minutes allowed below.
    setup.startTime = QDateTime(day, QTime(17, 58));
    signUp(*this);
    EXPECT_FALSE(canTap("announcement"));
    // The class screen has no room for the words: a bell stands where it covers nothing, and opens them.
    waitFor("announcement", 3 * 60 * 1000);
    // The hour tells a reminder that came on time from one shown before six.
    EXPECT_EQ(appClock().dateTime().time().hour(), 18);
    EXPECT_FALSE(shows("Time to Train Your Brain"));
    run(1000);
    shot("native-reminder-bell");
    tap("announcement");
    waitForText("Time to Train Your Brain");
    run(800);
    shot("native-reminder");
    tap("notice/ok_btn");
    // One tap on the button settles it: the words go, and the bell must not stay behind to offer
    // them again.
    EXPECT_FALSE(shows("Time to Train Your Brain"));
    EXPECT_FALSE(canTap("announcement"));
}

} // namespace
} // namespace velmora
