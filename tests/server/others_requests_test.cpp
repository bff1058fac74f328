/*
 * Puts requests to the service under different device keys, expecting Forbidden and an unchanged
 * store where the key does not hold the account, and Ok where it does. The fixture constructor
 * first makes the accounts and saves that the table refers to, and keeps their ids under names
 * such as $student. requestOf turns a table row into a request by putting those ids in. Two more
 * lists name the routes left out of the table, and one test checks that a route is in some list. A
 * second fixture adds accounts on further numbers for cases that the table does not cover.
 */
#include "content/offers.h"
#include "routes/routes.h"
#include "server/server_fixture.h"

#include <QDirIterator>
#include <QJsonDocument>

// Every route that acts for an account, asked by a device that may not reach it.
namespace velmora::server {
namespace {

/// A request of the table. In its pairs "$student", "$teacher" and "$taught" stand for the other device's student,
/// teacher and the teacher's student.
struct Asking {
    // Path below /velmora/, the prefix that requestOf puts in front.
    QString route;
    // A value is exchanged only when the whole of it is a name in the fixture's ids. "$student"
    // becomes an id, while "Mallory" is sent as it stands.
    Pairs pairs;
    // When set, the picture takes the request body and the pairs move to the query string.
    bool withPicture = false;
};

// Year and week as one number. The year must come from weekNumber and not from the date, because
// an ISO week can belong to the neighbouring year: 30 December 2024 lies in week 1 of 2025 and
// gives 202501, where the calendar year would give 202401.
QString contestOfToday(QDate day) {
    int year = 0;
    const int week = day.weekNumber(&year);
    return QString::number(year * 100 + week);
}

// Rows are cases, not routes: a route may appear twice, once for the student and once for the
// teacher's student. Order matters too, since the owner's request of one row changes the state
// that later rows meet. The date is passed in so that the contest id follows the fixture's clock.
std::vector<Asking> table(QDate today) {
    constexpr int topic = 642;
    // Ids and amounts are taken from the server's own lists, so these rows name things that exist,
    // and the owner's request is not turned down for an unknown id when those lists change.
    const QString trick = QString::number(tricks().front().id);
    const QString game = QString::number(games().front().id);
    const QString tier = QString::number(walletTiers().front().diamonds);
    const Pairs student{{"stud_id", "$student"}};
    // Puts the family's stud_id in front of the row's own pairs. The argument is taken by value,
    // so the shared student pair stays as it is for the next row.
    const auto with = [&student](Pairs more) {
        more.insert(more.begin(), student.begin(), student.end());
        return more;
    };
    std::vector<Asking> rows{
        {"getteacherstudent_data.php", student},
        {"getteacherstudent_data.php", {{"stud_id", "$taught"}}},
        {"checkversion.php", with({{"versionvar", "v_2.3.2"}})},
        {"checkchatstatus.php", student},
        {"update_version.php", with({{"versionvar", "v_9.9.9"}})},
        {"send_tokenid.php", with({{"token_id", "stolen"}})},
        {"getstudentdetails.php", student},
        {"savestudentnamengender.php", with({{"cert_name", "Mallory"}})},
        {"savestudentfirstname.php", with({{"stud_name", "Mallory"}})},
        {"savestudentdetails.php", with({{"cert_name", "Mallory"}, {"cert_city", "Nowhere"}})},
        {"updateclass_flash.php", with({{"stud_class", 4}})},
        {"update_studentclass.php", with({{"stud_class", 4}})},
        {"save_whatsappno.php", with({{"whatsapp_no", "9333333333"}})},
        {"getscores_mobile.php", with({{"curtopicid", topic}})},
        {"update_streaks.php", with({{"content_id", topic}, {"clevel", 4}})},
        {"update_velmora_coins.php", with({{"total_coins", 999999}})},
        {"save_beltleveltarget.php", with({{"topic_id", topic}, {"beltleveltarget", 1}})},
        {"save_beltlevelinfo.php", with({{"topic_id", topic}, {"belt", "White"}, {"answeredq", 1}})},
        {"update_beltcomplete.php", with({{"topic_id", topic}, {"belt", "White"}})},
        {"getlevelusers.php", with({{"topic_id", topic}, {"clevel", 1}})},
        {"get_wcontest_info.php", student},
        {"save_wc_scores.php", with({{"wc_score", 99}, {"wc_id", contestOfToday(today)}})},
        {"getcontestdetails.php", student},
        {"saveconteststatus.php", with({{"statusvar", "completed"}, {"score", 99}})},
        {"getcongratslist.php", student},
        {"velmorafeedback.php", with({{"msg", "I am not who I say"}})},
        {"save_request_topic.php", with({{"req_type", "topic"}, {"topic_msg", "more"}})},
        {"need_help.php", with({{"queryvar", "help"}})},
        {"save_advisor.php", with({{"phonevar", "9333333333"}})},
        {"requestchat.php", student},
        {"app_rateit.php", with({{"app_id", "velmora"}})},
        {"tricks_rateit.php", with({{"trick_id", trick}, {"rating", 1}})},
        {"update_topicreactions.php", with({{"topic_id", topic}, {"reactiontype", 1}})},
        {"update_trickreactions.php", with({{"trickId", trick}, {"reactiontype", 1}})},
        {"get_funzone_topics.php", student},
        {"funzone_scores.php", with({{"game_id", game}, {"questions", "1 + 1"}, {"answers", "2"}})},
        {"getlivevideotopics.php", student},
        {"gettricktotalreactions.php", with({{"trickIds", trick}})},
        {"getuserclasslevels.php", with({{"chapter_ids", 1437}})},
        {"getuserchapterlevels.php", with({{"topic_ids", topic}})},
        {"getreferralcode.php", student},
        {"activaterefcode.php", with({{"refcode", "$code"}})},
        {"getmyreferrals.php", student},
        {"update_scoreplay.php", with({{"topic_id", topic}, {"score", 999}})},
        {"get_scoreplaytoppers.php", with({{"topic_id", topic}})},
        {"save_img_cert_medal.php", with({{"filename", "mine.jpg"}}), true},
        {"send_cert_whatsapp.php", with({{"cert_path", "$certificate"}})},
        {"share_auto.php", with({{"share_type", "belt"}})},
        {"share_auto_img.php", with({{"share_type", "belt"}})},
        {"share_on_fb.php", with({{"share_type", "belt"}})},
        {"post_certificate_mobile.php", with({{"share_type", "belt"}})},
        {"share_auto_demo.php", with({{"filename", "face.jpg"}}), true},
        {"fbpermissions.php", student},
        {"buyvelmoragifts.php", with({{"objid", giftCategories().front().gifts.front().id}, {"objfor", "My Father"}})},
        {"gettopictaskdata.php", with({{"topic_id", topic}})},
        {"getchaptertaskdata.php", with({{"chapter_id", 1}})},
        {"update_diamonds.php", with({{"diamonds", 100000}})},
        {"update_paytmphone.php", with({{"phonevar", "9333333333"}})},
        {"redeemdiamonds.php", with({{"diamonds", tier}})},
        {"get_diamondsredeeminfo.php", student},
        {"velmora_track.php", with({{"eventvar", "seen"}})},
        {"update_studenttracking.php", with({{"trackcode", "seen"}})},
        {"save_loading_time_n_score.php", with({{"loadingtime", 1}})},
        {"class_track.php", with({{"class_id", 2}})},
        {"saveadcount.php", with({{"ad_id", 1}})},
        {"update_count_not_shared.php", with({{"type", "belt"}})},
        {"save_levelfailcount.php", with({{"topic_id", topic}})},
        {"sendcongratscount.php", with({{"congcount", 1}})},
        {"native/account", student},
        {"native/add_account", with({{"name", "Mallory"}, {"class_id", 2}})},
        {"native/school_info", with({{"school", "Elsewhere"}})},
        {"native/board", with({{"board", "CBSE"}})},
        {"native/olympiad_student", with({{"name", "Mallory"}, {"class_id", 2}, {"school", "Elsewhere"}})},
        {"native/students", {{"teacher_id", "$teacher"}}},
        {"native/add_student", {{"teacher_id", "$teacher"}, {"name", "Mallory"}, {"class_id", 2}}},
        {"native/class_listing", student},
        {"native/assign_task",
         {{"teacher_id", "$teacher"}, {"stud_id", "$taught"}, {"topic_id", topic}, {"belt", "White"}}},
        {"native/tasks", student},
        {"native/tasks", {{"stud_id", "$taught"}}},
        {"native/locking", {{"teacher_id", "$teacher"}, {"locked", "yes"}}},
        {"native/topic_toppers", with({{"topic_id", topic}})},
        {"native/funzone_toppers", with({{"game_id", game}})},
        {"native/contest_toppers", with({{"contest_id", contestOfToday(today)}})},
        {"native/toppers", student},

        // Pictures are kept as the sender's own, and a card goes out in the sender's name.
        {"savefbimg.php", with({{"filename", "topic_642.jpg"}, {"savetype", "topic"}}), true},
        {"save_shot.php", with({{"filename", "screen.jpg"}}), true},
        {"file_exists_check.php", with({{"filename", "topic_642.jpg"}})},
        {"sharecongratulateimg.php",
         {{"sid", "$student"}, {"rid", "$taught"}, {"filename", "card.jpg"}, {"congratsvar", "belt"}},
         true},
        // A social account is a name that anybody may give: the number's key links it, and then shows it. The link
        // comes first, so that the social account is known when its number is asked for.
        {"update_fbphone.php", {{"fb_userid", "fb-family"}, {"paytmphone", "9111111111"}}},
        {"checkfblogin.php", {{"fb_userid", "fb-family"}}},
    };
    // Channel 0 is the route without a number and 1 to 10 carry theirs as a suffix, which makes
    // eleven rows: save_vxuserevents.php, then save_vxuserevents_1.php up to
    // save_vxuserevents_10.php.
    for (int channel = 0; channel <= 10; ++channel)
        rows.push_back(
            {channel == 0 ? QString("save_vxuserevents.php") : QString("save_vxuserevents_%1.php").arg(channel),
             with({{"eventvar", "seen"}})});
    return rows;
}

/// Routes that name no account, and why they are open to all.
std::map<QString, const char*> openRoutes() {
    // The text beside a route is for the reader alone; the tests look only at the names. An entry
    // here frees its route from the table, so it is not tried with other devices' keys.
    std::map<QString, const char*> open{
        {"teachers/app_signup_teacher.php", "a page"},
        {"about", "a page"},
        {"getshareimages.php", "the server's settings, the same for all"},
        {"bgprocess_ajax.php", "the server's settings, the same for all"},
        {"native/signup_teacher",
         "makes a number's first account; on a number with accounts, only with its key (SideDoors)"},
        {"native/signup_expert",
         "makes a number's first account, and is refused on a number with accounts (SideDoors)"},
        {"getclasslevelbelts_fb.php", "a class's wall"},
        {"getyesterdaywinners.php", "the contest's winners"},
        {"getrecentbuyers_app.php", "the store's buyers"},
        {"getrecentproducts_app.php", "the store's sales"},
        {"getchapterxmldata_n.php", "a list"},
        {"gettopicxmldata_n.php", "a list"},
        {"getlearntopicids.php", "a list"},
        {"get_topicreactions.php", "a topic's counts"},
        {"get_trickreactions.php", "a trick's counts"},
        {"update_topicopens.php", "a topic's count"},
        {"save_learnvideocount.php", "a lesson's count"},
        {"update_livevideotopicviewcount.php", "a lesson's count"},
        {"update_trickopens.php", "a trick's count"},
        {"getadid.php", "an ad's count"},
    };
    // The same eleven names as for the other usage route, but these take a social account and no
    // stud_id, which is why they stand here and not in the table.
    for (int channel = 0; channel <= 10; ++channel)
        open[channel == 0 ? QString("fb_userevents.php") : QString("fb_userevents_%1.php").arg(channel)] =
            "usage by social account, a few short events a minute without a key";
    return open;
}

/// Routes that name a student and answer anybody all the same, and why.
std::map<QString, const char*> publicRoutes() {
    // Kept apart from the open routes because a student is named in these requests. They are
    // answered without the account's key, so a table row for one of them would fail on the
    // Forbidden check.
    return {
        {"userlogin_multiple.php",
         "signs in by number; a stranger is told of no account (devices_test), and the referrer it names gains only "
         "the referral"},
        {"verifyOTP.php", "the code is what it checks; the account that an older app names only narrows the search"},
        {"getexpert_phonenumber.php", "an expert's number, for the expert's link"},
        {"getstudentprofile_new.php", "anybody's public profile"},
        {"my_belts.php", "anybody's public belts"},
    };
}

class OthersRequests : public ServerTest {
protected:
    // The steps build on each other: a student must exist before its saves, a teacher before her
    // student, and each id is stored before a later request names it. The member device decides
    // whose key the fixture's helpers send, so it is set before the calls it is meant for.
    OthersRequests() {
        // The other device: a student, whose first key goes stale when the device has to give a code again.
        device = "family";
        ids["$student"] = signIn("9111111111", device)[2];
        accepts("savestudentnamengender.php", {{"stud_id", ids["$student"]}, {"cert_name", "Asha"}});
        // The first key is copied, then dropped from keys, so that the next sign-in comes from a
        // device that shows none. Giving the code brings the device a new key, and the copy is
        // left as one that was good once and no longer is.
        stale = keys[device];
        keys.erase(device);
        signIn("9111111111", device);
        // The code is read from the newest message in the outbox, so this has to follow the
        // sign-in directly, before anything else sends a code.
        accepts("verifyOTP.php", {{"device_id", device}, {"OTP", outbox("code").back()["code"].toString()}});

        // ... and a teacher with a student of her own, and the student's saves.
        ids["$teacher"] =
            native("signup_teacher", {{"phone", "9222222222"}, {"name", "Mrs Rao"}, {"centre", "Bright"}})["stud_id"]
                .toString();
        signIn("9222222222", device);
        ids["$taught"] =
            native("add_student", {{"teacher_id", ids["$teacher"]}, {"name", "Ravi"}, {"class_id", 2}})["stud_id"]
                .toString();
        // A finished level, coins, diamonds and a certificate give the owner's requests something
        // to work on. Without the diamonds, for example, the row that redeems a wallet tier would
        // have no balance to draw on.
        finishLevel(ids["$student"], 3);
        accepts("update_velmora_coins.php", {{"stud_id", ids["$student"]}, {"total_coins", 5000}});
        accepts("update_diamonds.php", {{"stud_id", ids["$student"]}, {"diamonds", 5000}});
        // The answer is split at "-$-" and its second part, the path of the stored picture, is
        // kept. Rows and tests name the certificate by that path.
        ids["$certificate"] =
            QString::fromUtf8(
                send("save_img_cert_medal.php", {{"stud_id", ids["$student"]}, {"filename", "belt.jpg"}}, jpeg).body)
                .section("-$-", 1, 1);

        // A copy, because a later test erases and replaces the entry in keys and then needs this
        // one back.
        familyKey = keys["family"];

        // This device has an account of its own, and its key.
        device = "stranger";
        ids["$own"] = signIn("9444444444", device)[2];
        // The code is the stranger's own. In the table it is the family's student who activates
        // it, so the owner's request names the referral code of somebody else.
        ids["$code"] = ask("getreferralcode.php", {{"stud_id", ids["$own"]}})[1];
    }

    // Builds the request by hand instead of through the fixture's helpers, so that the caller
    // chooses the key, whatever the current device is. An empty key stands for a device that shows
    // none.
    Request requestOf(const Asking& asking, const QByteArray& key) {
        Pairs pairs = asking.pairs;
        // Works on the copy made above, so a row can be built again for the next asker. Names are
        // looked up when the request is built, so a test may add its own, such as "$other
        // teacher", before it calls this.
        for (auto& [name, value] : pairs)
            if (ids.contains(value.toString()))
                value = ids[value.toString()];
        // Values are percent-encoded, so an "&" or "=" inside one cannot split the pairs. Names
        // are sent as they are and must therefore be plain.
        QByteArrayList encoded;
        for (const auto& [name, value] : pairs)
            encoded << name.toUtf8() + '=' + value.toString().toUtf8().toPercentEncoding();
        const QString path = "/velmora/" + QString(asking.route);
        // The same joined pairs travel in one of two places: in the query beside an image body, or
        // as the body itself with an empty query.
        return asking.withPicture ? Request{"https://127.0.0.1:1", path, encoded.join('&'), "image/png", jpeg, key}
                                  : Request{"https://127.0.0.1:1", path, "", "text/xml", encoded.join('&'), key};
    }

    // From a "$" name to the id, path or code that the server gave for it. The "$" keeps these
    // names apart from ordinary values, which are looked up here as well.
    std::map<QString, QString> ids;
    // The family's first key, retired when the device signed in again and gave a code.
    QByteArray stale;
    // The family's key as it stands when this constructor has made its accounts.
    QByteArray familyKey;
};

// Refusals are tried before the owner's request, because the owner's request may change the store
// and would spoil the comparison with the snapshot.
TEST_F(OthersRequests, EveryRouteForAnotherDevicesAccountIsForbiddenAndChangesNothing) {
    const struct {
        const char* kind;
        QByteArray key;
    } askers[] = {{"no key", {}},
                  {"a wrong key", QByteArray(64, 'a')},
                  {"a stale key", stale},
                  {"the key of another device", keys["stranger"]}};
    // Guards the third asker. An empty stale key would only repeat the "no key" case, and one
    // equal to the current key would be let in, so the test stops here if the constructor did not
    // retire it.
    ASSERT_FALSE(stale.isEmpty());
    ASSERT_NE(stale, keys["family"]);

    for (const Asking& asking : table(now.date())) {
        // Taken anew for each row, since the owner's request of the row before may have changed
        // the store. One comparison after the four askers covers them together.
        const QString before = everything();
        for (const auto& [kind, key] : askers) {
            const Reply reply = service->answer(requestOf(asking, key));
            EXPECT_EQ(reply.status, HttpStatus::Forbidden) << asking.route.toStdString() << " with " << kind;
            // A refusal must not hand out a key either, or the asker could come back with it.
            EXPECT_TRUE(reply.deviceKey.isEmpty());
        }
        EXPECT_EQ(everything(), before) << asking.route.toStdString();
        // The device that holds the account is answered, so the pairs above reach what the route does.
        EXPECT_EQ(service->answer(requestOf(asking, keys["family"])).status, HttpStatus::Ok)
            << asking.route.toStdString();
    }
}

TEST_F(OthersRequests, TheTableHoldsEveryRouteThatActsForAnAccount) {
    // A set, so that a route with several rows counts once.
    std::set<QString> listed;
    for (const Asking& asking : table(now.date()))
        listed.insert(asking.route);
    const auto open = openRoutes();
    const auto shown = publicRoutes();
    // A newly added route fails here until it is put in the table or in one of the two lists with
    // a reason. Routes that end in ".xml" need no entry.
    for (const auto& [route, handler] : allRoutes())
        EXPECT_TRUE(listed.contains(route) || open.contains(route) || shown.contains(route) || route.endsWith(".xml"))
            << route.toStdString() << " is in no list";
    // A route that is open and also in the table would contradict itself: one list says that no
    // account is named, the other that the account's key is needed.
    for (const auto& [route, why] : open)
        EXPECT_FALSE(listed.contains(route) || shown.contains(route)) << route.toStdString() << " is in two lists";
}

TEST_F(OthersRequests, ATeacherReachesHerOwnStudentsAndNoOneElses) {
    device = "family";
    // Field 6 of the comma-separated record is the name. Reading it shows that the teacher's
    // device gets the student's own record and not just some answer.
    EXPECT_EQ(ask("getteacherstudent_data.php", {{"stud_id", ids["$taught"]}}, ",").value(6), "Ravi");
    EXPECT_TRUE(native("tasks", {{"stud_id", ids["$taught"]}})["ok"].toBool());

    device = "stranger";
    // The other teacher is a real one with a key of her own, so the refusals below come from the
    // student not being hers, and not from her lacking an account or a key.
    ids["$other teacher"] =
        native("signup_teacher", {{"phone", "9555555555"}, {"name", "Mr Iyer"}, {"centre", "Star"}})["stud_id"]
            .toString();
    signIn("9555555555", device);
    for (const Asking& asking : std::initializer_list<Asking>{
             {"getteacherstudent_data.php", {{"stud_id", "$taught"}}},
             {"native/assign_task",
              {{"teacher_id", "$other teacher"}, {"stud_id", "$taught"}, {"topic_id", evenAndOdd}, {"belt", "White"}}}})
        EXPECT_EQ(service->answer(requestOf(asking, keys[device])).status, HttpStatus::Forbidden)
            << asking.route.toStdString();
}

// Compares the pictures on disk before and after the stranger's uploads, by path and content. Hers
// must be unchanged, and whatever is new must carry the stranger's id at the front of its name.
TEST_F(OthersRequests, AnUploadUnderTheNameOfAnothersPictureKeepsItAsTheSendersOwn) {
    const QString own = ids["$own"];
    // Only the file name is taken from the certificate's path, as an upload names a file and not a
    // folder.
    const QString hers = ids["$certificate"].section('/', -1);
    const QString folder = data.filePath("uploads");
    const auto pictures = [&folder] {
        std::map<QString, QByteArray> kept;
        for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            QFile file(files.next());
            file.open(QIODevice::ReadOnly);
            // The iterator gives full paths; cutting off the folder's length leaves the part below
            // uploads as the key, so both snapshots can be compared entry by entry.
            kept[file.fileName().mid(folder.size())] = file.readAll();
        }
        return kept;
    };
    const auto before = pictures();
    // The certificate from the constructor must be the one picture there. With an empty folder the
    // loop over the earlier pictures would pass without checking anything.
    ASSERT_EQ(before.size(), 1U);

    const QByteArray other = "\xFF\xD8\xFF\xE0 another picture \xFF\xD9";
    // Three ways to aim at her files: the exact name of her certificate, and two names with her id
    // inside them.
    for (const QString& name : {hers, "selfie_" + ids["$student"] + "_face.jpg", ids["$student"] + "_3.jpg"}) {
        for (const char* route :
             {"save_img_cert_medal.php", "savefbimg.php", "save_shot.php", "share_auto.php", "share_auto_demo.php"})
            EXPECT_EQ(send(route, {{"stud_id", own}, {"filename", name}}, other).status, HttpStatus::Ok) << route;
        // Its status is not checked here, as the loop above does for the others; what counts is
        // what it leaves on disk.
        send("sharecongratulateimg.php", {{"sid", own}, {"rid", ids["$student"]}, {"filename", name}}, other);
    }
    const auto after = pictures();
    for (const auto& [path, picture] : before)
        EXPECT_EQ(after.at(path), picture) << path.toStdString();
    for (const auto& [path, picture] : after)
        EXPECT_TRUE(before.contains(path) || path.section('/', -1).startsWith(own + "_")) << path.toStdString();

    // Her certificate goes out in her name alone.
    EXPECT_FALSE(accepts("send_cert_whatsapp.php", {{"stud_id", own}, {"cert_path", ids["$certificate"]}}));
    // Checked before her own request, which is expected to succeed and may itself send something
    // out.
    EXPECT_TRUE(outbox("broadcast").empty());
    device = "family";
    EXPECT_TRUE(accepts("send_cert_whatsapp.php", {{"stud_id", ids["$student"]}, {"cert_path", ids["$certificate"]}}));
}

// Works through the fixture's clock: the limit is filled within one minute of it, then the clock
// is moved on.
TEST_F(OthersRequests, WithoutAKeyOnlyAFewShortUsageEventsAMinuteAreKept) {
    // Bypasses the helpers, which would add the current device's key. The request ends at its
    // body, so the key stays empty, and no student is named, which is why the kept rows have a
    // null student.
    const auto keyless = [this](const char* route, const QString& event) {
        const QByteArray body = "eventvar=" + event.toUtf8().toPercentEncoding();
        return QString::fromUtf8(service->answer({"https://127.0.0.1:1", route, "", "text/xml", body}).body);
    };
    const auto unnamed = [this] { return stored("SELECT 1 FROM events WHERE student IS NULL").size(); };
    const size_t before = unnamed();

    // Both refusals are for length, and the count afterwards shows that neither event was stored,
    // so they take up none of the rows counted below.
    EXPECT_TRUE(keyless("/velmora/save_vxuserevents.php", QString(250 * 1024, 'x')).startsWith("failed"));
    EXPECT_TRUE(keyless("/velmora/fb_userevents.php", QString(2000, 'x')).startsWith("failed"));
    EXPECT_EQ(unnamed(), before);
    // Even numbers go to one route and odd ones to the other, 50 each. Of the 100 events 60 rows
    // remain, counted over both routes together.
    for (int event = 0; event < 100; ++event)
        keyless(event % 2 ? "/velmora/save_vxuserevents_3.php" : "/velmora/fb_userevents_4.php", "seen");
    EXPECT_EQ(unnamed(), 60U);

    // A device with a key is answered as ever, and a minute later a device without one is heard again.
    device = "family";
    // The same 2000 characters that were refused without a key are accepted with one, although the
    // keyless limit has just been used up.
    EXPECT_TRUE(accepts("save_vxuserevents.php", {{"stud_id", ids["$student"]}, {"eventvar", QString(2000, 'x')}}));
    // 61 seconds, so that the last of the events above is more than a minute old.
    now = now.addSecs(61);
    EXPECT_TRUE(keyless("/velmora/save_vxuserevents.php", "main_loaded").startsWith("success"));
}

/// The doors beside the checked ones: an account made, a device let in or a key retired by whoever names a number,
/// a device id or a save id that is not theirs.
class SideDoors : public OthersRequests {
protected:
    // Runs after the base constructor, which leaves device at "stranger", so the first sign-in
    // here adds the teacher's number to the stranger's device. The enrolled student needs that
    // teacher's id, and its family can sign in only once the number has been enrolled. The last
    // line sets device back for the tests.
    SideDoors() {
        // The stranger teaches, and enrolled a student whose family holds the number and its diamonds.
        ids["$stranger's teacher"] =
            native("signup_teacher",
                   {{"phone", "9555555555"}, {"name", "Evil Teacher"}, {"centre", "Side Door"}})["stud_id"]
                .toString();
        signIn("9555555555", device);
        ids["$enrolled"] = native("add_student", {{"teacher_id", ids["$stranger's teacher"]},
                                                  {"name", "Kiran"},
                                                  {"class_id", 2},
                                                  {"phone", "9666666666"}})["stud_id"]
                               .toString();
        device = "kin";
        signIn("9666666666", device);
        // The number was enrolled by somebody else, so its first device gives the code before it
        // can save. The 300 diamonds below are stored with the key that this brings.
        accepts("verifyOTP.php", {{"device_id", device}, {"OTP", outbox("code").back()["code"].toString()}});
        accepts("update_diamonds.php", {{"stud_id", ids["$enrolled"]}, {"diamonds", 300}});

        // The family's teacher enrolled a child on a number that no device has signed in with yet, and an expert
        // signed up on another.
        device = "family";
        native("add_student",
               {{"teacher_id", ids["$teacher"]}, {"name", "Meena"}, {"class_id", 3}, {"phone", "9777777777"}});
        native("signup_expert", {{"phone", "9888888888"}, {"name", "Dr Iyer"}});
        device = "stranger";
    }

    /// Whether the request was turned away: forbidden, refused, or a sign-in that waits for the number's code.
    static bool turnedAway(const Reply& reply) {
        // Answers come in several shapes, so each is tried in turn. A body that is not JSON gives
        // a null document, for which isObject is false, and value() gives an empty string for a
        // missing field, so a short answer does not break the last test. A sign-in waits for its
        // code when field 1 is "0" and field 35 is "yes".
        const QString body = QString::fromUtf8(reply.body);
        const QJsonDocument json = QJsonDocument::fromJson(reply.body);
        return reply.status == HttpStatus::Forbidden || body.startsWith("failed") ||
               (json.isObject() && !json["ok"].toBool()) ||
               (body.split("-$^$-").value(1) == "0" && body.split("-$^$-").value(35) == "yes");
    }

    /// All that the server keeps but the codes that a sign-in sends to the number, which only its owner reads.
    QString everythingButCodes() const {
        // Two of the doors are sign-ins that are expected to send a code. Their code rows and the
        // message itself change the full listing even though nothing was opened, so these lines
        // are dropped before comparing.
        QStringList kept = everything().split('\n');
        kept.removeIf([](const QString& line) {
            return line.startsWith("codes:") || line.startsWith("codes_sent:") || line.contains("-code.json");
        });
        return kept.join('\n');
    }
};

TEST_F(SideDoors, NoNumberSignedUpTaughtOrEnrolledOpensToAStranger) {
    const struct {
        const char* road;
        // Sent with the stranger's key, which is a valid one for the stranger's own accounts.
        Asking asking;
        /// The same asked by whom it belongs to, which works; none where only the code would.
        std::optional<std::pair<QString, Asking>> owners;
    } doors[] = {
        {"a made-up student on another's number",
         {"native/add_student",
          {{"teacher_id", "$stranger's teacher"}, {"name", "Mallory"}, {"class_id", 2}, {"phone", "9111111111"}}},
         {{"family",
           {"native/add_student",
            {{"teacher_id", "$teacher"}, {"name", "Asha's brother"}, {"class_id", 2}, {"phone", "9111111111"}}}}}},
        {"the payout number of a student's number",
         {"update_paytmphone.php", {{"stud_id", "$enrolled"}, {"phonevar", "9555555555"}}},
         {{"kin", {"update_paytmphone.php", {{"stud_id", "$enrolled"}, {"phonevar", "9666666660"}}}}}},
        {"a redemption of a student's number",
         {"redeemdiamonds.php", {{"stud_id", "$enrolled"}, {"diamonds", walletTiers().front().diamonds}}},
         {{"kin", {"redeemdiamonds.php", {{"stud_id", "$enrolled"}, {"diamonds", walletTiers().front().diamonds}}}}}},
        {"the redemptions of a student's number",
         {"get_diamondsredeeminfo.php", {{"stud_id", "$enrolled"}}},
         {{"kin", {"get_diamondsredeeminfo.php", {{"stud_id", "$enrolled"}}}}}},
        {"another account on a student's number",
         {"native/add_account", {{"stud_id", "$enrolled"}, {"name", "Mallory"}, {"class_id", 2}}},
         {{"kin", {"native/add_account", {{"stud_id", "$enrolled"}, {"name", "Kiran's sister"}, {"class_id", 2}}}}}},
        {"the first device of an enrolled number",
         {"userlogin_multiple.php", {{"paytmphone", "9777777777"}, {"device_id", "stranger"}}},
         std::nullopt},
        {"the first device of an expert's number",
         {"userlogin_multiple.php", {{"paytmphone", "9888888888"}, {"device_id", "stranger"}}},
         std::nullopt},
        {"a teacher signed up on a number with accounts",
         {"native/signup_teacher", {{"phone", "9111111111"}, {"name", "Evil Teacher"}, {"centre", "Side Door"}}},
         {{"family",
           {"native/signup_teacher", {{"phone", "9111111111"}, {"name", "Mrs Das"}, {"centre", "Home Tuition"}}}}}},
        {"an expert signed up on a number with accounts",
         {"native/signup_expert", {{"phone", "9111111111"}, {"name", "Evil Expert"}}},
         std::nullopt},
    };
    // The stranger asks first, and the snapshot is taken inside the loop because the owner's
    // request of the door before may have changed the store.
    for (const auto& [road, asking, owners] : doors) {
        const QString before = everythingButCodes();
        const Reply reply = service->answer(requestOf(asking, keys["stranger"]));
        EXPECT_TRUE(turnedAway(reply)) << road << ": " << reply.body.toStdString();
        // Matters most for the two sign-ins, which could otherwise answer with a key before the
        // code was given.
        EXPECT_TRUE(reply.deviceKey.isEmpty()) << road;
        EXPECT_EQ(everythingButCodes(), before) << road;
        // The owner's request shows that the door does open for the right device. Without it, a
        // request that fails for everybody would pass as turned away.
        if (owners) {
            const Reply owned = service->answer(requestOf(owners->second, keys[owners->first]));
            EXPECT_FALSE(turnedAway(owned)) << road << ", asked by its owner: " << owned.body.toStdString();
        }
    }
}

TEST_F(SideDoors, ATeacherSeesHerStudentsRecordButNotTheDiamondsOfItsNumber) {
    const auto diamonds = [this](const QString& asker) {
        return QString::fromUtf8(
                   service->answer(requestOf({"getteacherstudent_data.php", {{"stud_id", "$enrolled"}}}, keys[asker]))
                       .body)
            .split(',');
    };
    // Field 23 is the diamond balance. The teacher gets "0" where the family reads 300, while the
    // student's name in field 6 is the same for both.
    EXPECT_THAT(at(diamonds("stranger"), {0, 6, 23}), ElementsAre("success", "Kiran", "0"));
    EXPECT_THAT(at(diamonds("kin"), {0, 6, 23}), ElementsAre("success", "Kiran", "300"));

    // A belt she passes as her student wins the family its diamonds, and tells her nothing of their balance.
    const Asking award{"update_diamonds.php", {{"stud_id", "$enrolled"}, {"diamonds", 5}}};
    // Both awards count: 300 and the teacher's 5 and the family's 5 make 310. The teacher's answer
    // is the bare word, and only the family's carries the sum.
    EXPECT_EQ(service->answer(requestOf(award, keys["stranger"])).body, "success");
    EXPECT_EQ(service->answer(requestOf(award, keys["kin"])).body, "success,310");
    EXPECT_EQ(signIn("9666666666", "kin")[1], "1") << "no account of the stranger's is on the family's number";

    // Nor does she learn of the family's other accounts.
    device = "kin";
    EXPECT_EQ(
        native("add_account", {{"stud_id", ids["$enrolled"]}, {"name", "Kiran's sister"}, {"class_id", 2}})["accounts"],
        2);
    EXPECT_EQ(native("account", {{"stud_id", ids["$enrolled"]}})["accounts"], 2);
    device = "stranger";
    // The same request gave the family 2, so the number depends on who asks: the teacher's answer
    // counts only the student she enrolled.
    EXPECT_EQ(native("account", {{"stud_id", ids["$enrolled"]}})["accounts"], 1);
}

// A device id is only a name that anybody can send. The test uses the family's id for two other
// numbers and then shows that the family's earlier key still works.
TEST_F(SideDoors, ADeviceIdOfAnotherNumberRetiresNoKeyOfIt) {
    // The stranger names the family's device, signing up a number of its own and giving the code of another.
    keys.erase("stranger");
    signIn("9999999990", "family");
    EXPECT_EQ(keys["family"].size(), 64);
    // Dropped so that the next sign-in shows no key and has to go through the code, the step that
    // retired the family's first key in the constructor.
    keys.erase("family");
    signIn("9444444444", "family");
    accepts("verifyOTP.php", {{"device_id", "family"}, {"OTP", outbox("code").back()["code"].toString()}});

    device = "family";
    // Puts back the key from before the stranger's sign-ins, as the family's real device would
    // still hold it.
    keys["family"] = familyKey;
    // Field 35 is "no", so the sign-in does not wait for a code, and the student's id is given at
    // once.
    EXPECT_THAT(at(signIn("9111111111", "family"), {1, 2, 35}), ElementsAre("1", ids["$student"], "no"));
    EXPECT_TRUE(accepts("update_velmora_coins.php", {{"stud_id", ids["$student"]}, {"total_coins", 5100}}));
}

TEST_F(SideDoors, ASaveIdSentAgainForAnotherAccountIsForbidden) {
    // Set on the fixture, so the three saves below go out under the same id.
    saveId = "0123456789abcdef0123456789abcdef";
    const Pairs save{{"stud_id", ids["$own"]}, {"total_coins", 700}};
    EXPECT_TRUE(accepts("update_velmora_coins.php", save));
    const QString before = everything();
    // Same save id and same coins, but another account. It must be refused, and must not be
    // answered with the result of the first save.
    const Reply reply = send("update_velmora_coins.php", {{"stud_id", ids["$student"]}, {"total_coins", 700}});
    EXPECT_EQ(reply.status, HttpStatus::Forbidden) << reply.body.toStdString();
    EXPECT_EQ(everything(), before);
    // The refusal in between must not use up or rebind the id: the first account can still repeat
    // its save.
    EXPECT_TRUE(accepts("update_velmora_coins.php", save)) << "the save sent again is still answered";
}

} // namespace
} // namespace velmora::server
