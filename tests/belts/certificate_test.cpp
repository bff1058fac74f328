/*
 * Checks a belt certificate from its first showing to what comes after it: the text, the uploaded
 * picture, the saved copy, the broadcast and the panel or task that follows. The fixture passes a
 * White qualifier once to reach the real certificate screen, then changes the settings to a Yellow
 * belt. Tests replay that screen with open(), which first forgets earlier requests, and go on with
 * leave(). Replies are prepared, failed or held before the screen is opened.
 */
#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "contracts/sharing.h"
#include "platform/display/images.h"
#include "platform/storage/storage.h"
#include "play/level_play.h"
#include "registry/keys/navigation.h"
#include "registry/keys/shell.h"
#include "sharing/belt_certificate.h"
#include "sharing/capture.h"

namespace velmora {
namespace {

using testing::ElementsAre;

const QString upload = "save_img_cert_medal.php";
const QString broadcast = "send_cert_whatsapp.php";

/// The certificate of a passed White qualifier in real level play, shown again for the belt that each test sets.
class Certificate : public LevelPlay {
protected:
    void SetUp() override {
        // Fixed before play starts so that the printed date is known; 7 March appears as
        // 07-03-2031, day first.
        setup.startTime = QDateTime({2031, 3, 7}, {10, 0});
        passWhiteQualifier();
        waitFor("proceedbtn1");
        tap("proceedbtn1");
        waitFor("certificatemc/nextlevel_btnmc");
        screen = dynamic_cast<certificate_mc_785*>(key::certificatemc.node());
        ASSERT_TRUE(screen);
        run(4000);
        set("curbelt=Yellow curtopicid=642 class_id=2 show_whats_broadcast=no ratethisapp=yes tstaskplay=no "
            "feedback_given=yes");
        // Assigned directly because set() separates its pairs with spaces, and these values
        // contain spaces.
        key::selectedChapter = "Numbers and Shapes";
        key::stt = "Even and Odd";
    }

    /// What the certificate leads to: the feedback or rating panel over the level message's buttons, or the task.
    QString whatFollows() {
        run(3000);
        QStringList seen;
        if (mainScreen(Screen::feedbackmc).isOpen())
            seen << "feedback";
        if (mainScreen(Screen::ratethisappmc).isOpen())
            seen << "rating";
        // The button may be missing or hidden, so it is looked up and then tested for visibility.
        // A panel lying over it does not matter, which lets "feedback" and "message buttons" be
        // reported together.
        if (const Node* next = key::main_base.node()->find("msgmc/genmsg_mc/clip/next_btn"); next && next->isVisible())
            seen << "message buttons";
        if (rootState() == root::ts && mainScreen(Screen::taskcompmc).isOpen())
            seen << "task reached";
        return seen.join(", ");
    }

    void open() {
        forgetRequests();
        screen->playFrom(2);
        waitFor("nextlevel_btnmc");
    }

    void leave() {
        tap("nextlevel_btnmc");
        run(2000);
    }

    Ref<certificate_mc_785> screen;
};

TEST_F(Certificate, IsWrittenUploadedAndSavedAsOnePicture) {
    set("user_type=TuitionStudent tutionname=Sunrise feedback_given=no");
    open();
    EXPECT_EQ(textAt("stname") + "|" + textAt("belt_txt") + "|" + textAt("date_txt") + "|" + textAt("tutionname"),
              "Asha|Yellow Belt|07-03-2031|SUNRISE");
    run(3500);
    shot("certificate");

    const auto sent = requests(upload);
    // The name is built from the student's id, the topic 642 and the belt in lower case, while the
    // belt parameter of the query keeps its capital.
    const QString file = key::stud_id() + "_642_yellow.jpg";
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(QUrl(sent[0].request.url).query(), "filename=" + file + "&share_type=certificate&stud_id=" +
                                                     key::stud_id() + "&belt=Yellow&topic_id=642&app_source=mobile");
    EXPECT_TRUE(sent[0].reply.fields().success());
    EXPECT_EQ(decodeImage(sent[0].request.body).size(), QSize(800, 600));

    tap("download_btnmc");
    waitForText("Saved!");
    // The download is offered under a name that says what it is.
    EXPECT_EQ(storage::read(Folder::User, "saved/Asha - Yellow Belt certificate - Clock Angles.jpg"),
              sent[0].request.body)
        << QDir(storage::path(Folder::User, "saved")).entryList(QDir::Files).join(", ").toStdString();
    leave();
    EXPECT_TRUE(requests(broadcast).empty());
    EXPECT_EQ(whatFollows(), "feedback, message buttons");
}

TEST_F(Certificate, OnlyThePictureOfASuccessfulUploadIsBroadcast) {
    // Switches the broadcast on again before reading, because a successful one turns the setting
    // to "no" and would keep the next stage of the test from sending.
    const auto pathsBroadcast = [this] {
        set("show_whats_broadcast=yes");
        QStringList paths;
        for (const auto& exchange : requests(broadcast))
            paths << exchange["cert_path"];
        return paths;
    };
    set("show_whats_broadcast=yes");
    // Reply fields are parted by "-$-"; the second one, first.jpg, is the path that the broadcast
    // must carry.
    replyWith(upload, "success-$-first.jpg");
    replyWith(broadcast, "success-$-no");
    open();
    leave();
    EXPECT_EQ(get("show_whats_broadcast"), "no");
    EXPECT_THAT(pathsBroadcast(), ElementsAre("first.jpg"));

    failRequest(upload);
    open();
    leave();
    EXPECT_THAT(pathsBroadcast(), ElementsAre());

    // The upload is still unanswered when the student leaves and the screen is removed. Nothing
    // may be broadcast until the reply arrives, and then the broadcast must go out even without
    // the screen.
    hold(upload);
    open();
    leave();
    screen->remove();
    EXPECT_THAT(pathsBroadcast(), ElementsAre());
    release(upload);
    run(100);
    EXPECT_THAT(pathsBroadcast(), ElementsAre(requests(upload).at(0).reply.fields()[1]));
}

TEST_F(Certificate, AsksForAMissingNameUntilItIsSavedAndOnlyThenUploads) {
    set("cert_name=none");
    forgetRequests();
    // open() would not do here: it waits for the next-level button, which comes only after the
    // name is saved.
    screen->playFrom(2);
    waitFor("namengendermc/stname");
    fill("namengendermc/stname", "Ravi");
    // This reply serves the first Save only; the second tap gets through with the name still
    // filled in.
    replyWith("savestudentnamengender.php", "failed");
    tapText("Save");
    run(3000);
    EXPECT_TRUE(requests(upload).empty());
    tapText("Save");
    waitFor("nextlevel_btnmc");
    EXPECT_EQ(textAt("certmc/stname"), "Ravi");
    EXPECT_EQ(requests(upload).size(), 1u);
}

TEST_F(Certificate, OutsideTextIsNeitherMarkupNorAPath) {
    // The title holds markup characters and "%2", which a chain of QString::arg calls would take
    // for a placeholder.
    key::stt = "3 <b>< 5 & %2";
    open();
    EXPECT_TRUE(textAt("msg_txt").endsWith("( 3 <b>< 5 & %2 ) in class 2 Mathematics."));
    // Slashes, backslashes and a leading dot become underscores, so "../7" turns into "_._7".
    EXPECT_EQ(pictureFileName({"../7", "a\\b", "city toper"}), "_._7_a_b_city toper.jpg");
    // Parts that are empty or "none" are dropped, and the rest are joined with " - ".
    EXPECT_EQ(savedPictureName({".. /7", "none", "", "Red Belt certificate", "a:b?"}),
              "_. _7 - Red Belt certificate - a_b_.jpg");
}

TEST_F(Certificate, EditedDetailsAreCapturedAgain) {
    open();
    set("cert_name=Meera");
    // Jumps straight to the label instead of using open(), which would forget the first upload
    // that the second is compared with.
    screen->jumpTo("cer");
    waitFor("nextlevel_btnmc");
    const auto sent = requests(upload);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["filename"], sent[1]["filename"]);
    EXPECT_NE(sent[0].request.body, sent[1].request.body);
}

TEST_F(Certificate, WhatFollowsDependsOnTheStudentAndTheTask) {
    // Settings carry over from row to row, so the order matters: the last row changes only
    // taskbelt, and Yellow then matches the belt in curbelt.
    const std::pair<QString, QString> cases[] = {
        {"ratethisapp=no", "rating, message buttons"},
        {"signup=true tstaskplay=yes taskbelt=Green", "message buttons"},
        {"taskbelt=Yellow", "task reached"},
    };
    for (const auto& [settings, follows] : cases) {
        set(settings);
        open();
        leave();
        EXPECT_EQ(whatFollows(), follows) << settings.toStdString();
        // Closes both panels so that whatFollows() does not report them again for the next row.
        mainScreen(Screen::feedbackmc).close();
        mainScreen(Screen::ratethisappmc).close();
    }
    EXPECT_EQ(get("taskbeltachieved"), "yes");
}

TEST_F(Certificate, FetchesTheDetailsAgainAfterTheSchoolForm) {
    replyWith("getstudentdetails.php", "success-$-Meera-$-female");
    screen->getStudInfo();
    waitFor("nextlevel_btnmc");
    EXPECT_EQ(textAt("stname"), "Meera");
}

TEST_F(Certificate, TheMessengerNumberNeedsTenDigitsAndOpensTheChat) {
    open();
    driver().play("wappnummc", 2);
    fill("wappnum_txt", "12345");
    tap("savewappnumbtn");
    EXPECT_TRUE(shows("Enter Your 10 digit whatsapp number!"));
    run(600);
    shot("certificate-number");
    fill("wappnum_txt", "9000000002");
    tap("savewappnumbtn");
    run(200);
    EXPECT_EQ(requests("save_whatsappno.php").at(0)["whatsapp_no"], "9000000002");
    // value(0) gives an empty string when no address was opened, so the check fails instead of
    // reading past the list.
    EXPECT_TRUE(driver().device().openedUrls.value(0).endsWith("Achievement%20Certificate!"));
}

} // namespace
} // namespace velmora
