/*
 * Exercises what the app asks of the device around it: sharing, uploads, recording, push messages,
 * speech and native forms. Each test signs in as a student first, then calls the shell through
 * key::tarvin or the QZShare instance. Shares end up as files in documents/outbox, pushes start as
 * files in documents/inbox, and speech and forms report through QZShare events. What went to the
 * server is read back from the recorded requests.
 */
#include "ane/AirQZShare/qz_share.h"
#include "contracts/shell_root.h"
#include "platform/settings.h"
#include "platform/storage/storage.h"
#include "registry/keys/navigation.h"
#include "registry/keys/sharing.h"
#include "shell/shell.h"
#include "shell/shell_keys.h"
#include "support/signing_in.h"

#include <QDir>
#include <QUrlQuery>

namespace velmora {
namespace {

using Desktop = Journey;

// Names come sorted, so a test may address files by position and compare two listings directly. A
// folder that does not exist yet gives an empty list.
QStringList outboxFiles(Journey& journey) {
    return QDir(journey.dataPath("documents/outbox")).entryList(QDir::Files, QDir::Name);
}

TEST_F(Desktop, SharingWritesToTheOutboxAndSaysWhereWithoutClaimingToHaveSent) {
    returnAsStudent(*this);
    QImage medal(120, 120, QImage::Format_ARGB32);
    medal.fill(Qt::yellow);
    key::tarvin->onClick_ShareMedal(medal);
    waitFor("notice/ok_btn");
    EXPECT_TRUE(shows("Nothing has been sent yet"));
    EXPECT_TRUE(shows("It waits in the Outbox"));
    // The notice names the Outbox in words, and the folder's real path must not appear on the
    // screen.
    EXPECT_FALSE(shows(dataPath("documents/outbox")));
    run(1000);
    shot("native-outbox");
    tap("notice/ok_btn");

    const QStringList files = outboxFiles(*this);
    // One share leaves two files, the picture and its words. The count is asserted first because
    // the next lines index the list, and sorting by name puts the picture ahead of the text.
    ASSERT_EQ(files.size(), 2) << files.join(' ').toStdString();
    EXPECT_TRUE(files[0].endsWith("-messenger.jpg"));
    EXPECT_EQ(storage::readFile(dataPath("documents/outbox/" + files[1])), "I got this Medal from Velmora!");
}

TEST_F(Desktop, EachShareSendsItsOwnWords) {
    returnAsStudent(*this);
    // These keys feed the words expected below: cert_name opens the enrolment text and shareLink
    // ends the one about the trick video.
    key::certificatelink = "";
    key::shareLink = "https://example.invalid/get";
    key::cert_name = "Asha Rao";
    // value(0) gives an empty text when the settings list no videos. The assertion stops there, as
    // the last case would otherwise compare against a text without an address.
    const QString trick = settings().trickVideos().value(0);
    ASSERT_FALSE(trick.isEmpty());
    QImage picture(80, 80, QImage::Format_ARGB32);
    picture.fill(Qt::green);

    // Each case pairs a call with the exact words it must leave behind. Four of them share a
    // picture and two share words alone, and the same check serves both kinds.
    const struct {
        std::function<void()> share;
        QString words;
    } cases[] = {
        {[&] { key::tarvin->onClick_ShareImage(picture); },
         "I got this Achievement Certificate from Velmora! Download the App and see if you can Win a Certificate "
         "too! Link : "},
        {[&] { key::tarvin->onClick_ShareEnrollmentImage(picture); },
         "Asha Rao Enrolled in Velmora Digital Learning Program and Cleared LEVEL 1! You can join too at link: "},
        {[&] { key::tarvin->onClick_ShareGreeting(picture, "Thank you, teacher!"); }, "Thank you, teacher!"},
        {[&] { key::tarvin->onClick_ShareImage_puzzle(picture); }, "Help me to solve this!"},
        {[] { key::tarvin->onClick_ShareMessage(); },
         "Download this amazing mental maths program! " + settings().downloadPage()},
        {[] { key::tarvin->onClick_ShareYoutubelinkMessage(0); },
         "Watch Awesome Trick : " + trick + "\nDownload app here : https://example.invalid/get"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.words.toStdString());
        // The outbox keeps the files of earlier cases, so the listing from before the share is
        // needed to pick out the new ones.
        const QStringList before = outboxFiles(*this);
        each.share();
        // Each share raises its notice, which is put away here so that the next case starts from a
        // clear screen.
        tap("notice/ok_btn");
        QStringList texts;
        for (const QString& file : outboxFiles(*this))
            if (!before.contains(file) && !file.endsWith(".jpg"))
                texts << QString::fromUtf8(storage::readFile(dataPath("documents/outbox/" + file)).value());
        // Pictures are skipped above, so exactly one new text must remain. A share that wrote its
        // words twice, or not at all, fails here.
        EXPECT_EQ(texts, QStringList{each.words});
    }
}

TEST_F(Desktop, TheUploadsAndPostsThatNothingStartsAreAnswered) {
    returnAsStudent(*this);
    // The registry holds the shell as a node; the cast reaches the concrete class whose methods
    // are called below. With a node of another type the reference cast throws and the test fails
    // at once.
    auto& shell = dynamic_cast<shell::Shell&>(*key::tarvin.node());
    // The sign-in has sent requests of its own, so the record is emptied for the counts below to
    // cover these four calls alone.
    forgetRequests();
    shell.savescreenshot(shell.mainHolder);
    shell.sharefbtopic();
    shell.sharefblevel();
    shell.sharefbgift();
    run(1000);

    const std::vector<drive::Exchange> shots = requests("save_shot.php");
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(shots[0].request.contentType, "image/png");
    // The name is made of the student and the class: student 12 in class 2 would give "12_2.jpg".
    EXPECT_EQ(shots[0]["filename"], key::stud_id() + "_" + key::class_id() + ".jpg");
    // FF D8 are the two bytes that open every JPEG, so the picture's format is read from its
    // content and not from its name.
    EXPECT_TRUE(shots[0].request.body.startsWith("\xFF\xD8")) << "a JPEG";
    EXPECT_TRUE(shots[0].reply.text().startsWith("success"));

    // The types are collected in the order of sending, so the final comparison checks that each
    // call sent one request and that none overtook another.
    QStringList types;
    for (const drive::Exchange& sent : requests("share_auto_img.php")) {
        EXPECT_EQ(QUrlQuery(QUrl(sent.request.url)).queryItemValue("stud_id"), key::stud_id());
        // The student's id travels in the address and the share type in the body, which must hold
        // nothing else.
        EXPECT_EQ(sent.request.body, "share_type=" + sent["share_type"].toUtf8());
        EXPECT_TRUE(sent.reply.text().startsWith("success")) << sent.reply.text().toStdString();
        types << sent["share_type"];
    }
    EXPECT_EQ(types, QStringList({"topic_selected", "level_completed", "gift_purchased"}));
}

TEST_F(Desktop, AStoppedRecordingLeavesAShareButtonThatGoesWithItsTap) {
    returnAsStudent(*this);
    tap("student_panel/practice_btn");
    waitFor("subs/maths_pro_btnmc");
    auto& shell = dynamic_cast<shell::Shell&>(*key::tarvin.node());
    // The same handler starts and stops a recording. This first call starts one, and no share
    // button may stand while it runs.
    shell.capture_handler(shell);
    run(500);
    EXPECT_TRUE(key::capturestarted());
    EXPECT_FALSE(canTap("sharebtn"));

    // Three calls in a row stop the recording, start a second and stop that too. The app ends up
    // idle with two recordings behind it, the case in which a second button could have piled up.
    shell.capture_handler(shell);
    shell.capture_handler(shell);
    shell.capture_handler(shell);
    run(500);
    EXPECT_FALSE(key::capturestarted());
    // Taken before the tap, so that any file the tap adds would show in the comparison at the end.
    const QStringList before = outboxFiles(*this);
    shot("native-recording-share");
    tap("sharebtn");
    run(500);
    EXPECT_FALSE(canTap("sharebtn")) << "one button for the latest recording, gone once tapped";
    EXPECT_EQ(outboxFiles(*this), before) << "a desktop records no video, so nothing is shared";
}

// The device's id and its token must outlast a restart, since a server that has stored them could
// not reach the device under new ones.
TEST_F(Desktop, PushGivesAStableTokenAndDeliversWhatLandsInTheInbox) {
    returnAsStudent(*this);
    const QString device = key::udevice_id();
    const QString token = key::token_id();
    EXPECT_FALSE(token.isEmpty());
    launch();
    waitFor("student_panel/practice_btn");
    EXPECT_EQ(key::udevice_id(), device);
    EXPECT_EQ(key::token_id(), token);
    // The token may go out after the panel is already showing, so the request is waited for. The
    // last one sent must carry the same token.
    waitUntil([this] { return !requests("send_tokenid.php").empty(); }, "the token sent");
    EXPECT_EQ(requests("send_tokenid.php").back()["token_id"], token);

    // A file put into the inbox plays the part of a push message, and the title inside its extras
    // becomes the text shown to the user.
    storage::writeFile(dataPath("documents/inbox/1.json"), R"({"extras":{"title":"Your teacher set a new task"}})");
    // The student panel has no room for the words: its bell opens them.
    waitFor("announcement", 5000);
    tap("announcement");
    waitForText("Your teacher set a new task");
    // A delivered message is removed from the inbox, so the next look there does not find it
    // again.
    EXPECT_FALSE(QFile::exists(dataPath("documents/inbox/1.json")));
}

TEST_F(Desktop, SpeechSpeaksUntilItEndsOrIsStopped) {
    returnAsStudent(*this);
    QZShare& native = QZShare::getInstance();
    Owner listening;
    QStringList heard;
    // One list takes all three event types, so it also records the order in which they come.
    for (const char* type : {"tts_utterance_started", "tts_utterance_finished", "tts_utterance_error"})
        native.addEventListener(listening, type, [&heard](const QZShareEvent& event) { heard << event.type; });
    EXPECT_FALSE(native.TTS_IsSpeaking());
    native.TTS_Speak("Seven and five make twelve", "en", "IN", 1, 0.9, "counterId");
    EXPECT_TRUE(native.TTS_IsSpeaking());
    // The first sentence is left to run out by itself; the second, below, is cut short by
    // TTS_Stop().
    waitUntil([&native] { return !native.TTS_IsSpeaking(); }, "the end of the sentence", 10'000);

    native.TTS_SpeakHindi("सात और पाँच बारह", 1, 0.9, "counterId");
    EXPECT_TRUE(native.TTS_IsSpeaking());
    native.TTS_Stop();
    EXPECT_FALSE(native.TTS_IsSpeaking());

    // Blanks alone give nothing to say, so the voice must not count as speaking even right after
    // the call.
    native.TTS_Speak("  ", "en", "IN", 1, 0.9, "counterId");
    EXPECT_FALSE(native.TTS_IsSpeaking());
    // Gives events that are still under way time to arrive before the list is compared.
    run(100);
    // There is a single finished event for three requests: neither the sentence that was stopped
    // nor the blank one may report that it was spoken to its end.
    EXPECT_EQ(heard.join(' '), "tts_utterance_started tts_utterance_finished tts_utterance_started "
                               "tts_utterance_error");
}

TEST_F(Desktop, TheFormsAndListsThatOtherScreensOpenReportBack) {
    returnAsStudent(*this);
    QZShare& native = QZShare::getInstance();
    Owner listening;
    QStringList heard;
    // Here the data of the events is kept, not their type, and the two forms are told apart by the
    // order in which they are saved.
    for (const char* type : {"on_multi_line_edit_done", "on_olympiad_student_info"})
        native.addEventListener(listening, type, [&heard](const QZShareEvent& event) { heard << event.data; });

    key::tarvin->editWsText("Add these numbers");
    waitFor("editor/done_btn");
    // The editor opens with the given text and the typing goes on from its end, which is why the
    // report below holds both parts.
    driver().type(" and show your working");
    run(1000);
    shot("native-editor");
    tap("editor/done_btn");

    key::tarvin->getOlympiadStudentInfo();
    waitFor("olympiad_form/save_btn");
    waitUntil([this] { return textAt("olympiad_form/name") == "Asha Rao"; }, "the name from the account");
    // The "$" is put in on purpose, as the report separates its fields with "-$-".
    fill("olympiad_form/school", "St. Mary's $ School");
    shot("native-olympiad");
    tap("olympiad_form/save_btn");
    // Both reports must be in before the list is indexed.
    waitUntil([&heard] { return heard.size() == 2; }, "both reports");
    EXPECT_EQ(heard[0], "Add these numbers and show your working");
    // The fields are name, class and school. The "$" has become a blank between the two that were
    // there, hence three blanks in a row, and the text still splits into three fields.
    EXPECT_EQ(heard[1], "Asha Rao-$-2-$-St. Mary's   School");
    EXPECT_EQ(key::cert_name(), "Asha Rao");
    EXPECT_EQ(key::curclass(), "class2");

    // The topic's number is set by hand, and the heading must show that topic by its name.
    key::curtopicid = "642";
    key::tarvin->getScoreToppers("national");
    waitFor("toppers/filter/next");
    EXPECT_TRUE(shows("Even and Odd"));
    shot("native-toppers");
    tap("toppers/filter/next");
    // One step of the filter goes from "national" to "state", and the list is asked for again with
    // the new one.
    EXPECT_EQ(requests("topic_toppers").back()["filter"], "state");
}

TEST_F(Desktop, WhatADesktopLacksSaysSoOrGivesNothing) {
    returnAsStudent(*this);
    QZShare& native = QZShare::getInstance();
    // Calls that a desktop cannot serve give an empty value and raise no notice, so their callers
    // need to cope with an empty path and an empty list.
    EXPECT_EQ(native.getCapturedFilepath(), "");
    EXPECT_TRUE(native.getContacts().isEmpty());
    key::tarvin->openTarvin3DPanel();
    waitFor("notice/ok_btn");
    EXPECT_TRUE(shows("does not run on a computer"));
}

} // namespace
} // namespace velmora
