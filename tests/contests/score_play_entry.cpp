/*
 * Brings a test straight into a score-play run, and plays the stretch of such a run that two test
 * suites share. Entry works by setting keys, loading the topic, choosing the target and only then
 * opening the play screen, since each step reads what the one before left behind. The shared
 * stretch checks the screen, the keys and the recorded requests together at each turn of the run.
 */
#include "contests/score_play_entry.h"

#include "contracts/topic_loader.h"
#include "platform/modules/modules.h"
#include "platform/settings.h"
#include "platform/storage/storage.h"
#include "support/answering.h"

#include <QDir>

namespace velmora {

void enterScorePlay(MainModule& journey, const QString& keys) {
    // What a topic start and the user record would have set.
    MainModule::set("class_id=2 stud_class=2 curtopicid=642 tstaskplay=no taskmedal=none bm_target=50 sm_target=100 "
                    "gm_target=200 bm_complexity=50 sm_complexity=4 gm_complexity=3 " +
                    keys);
    Clip& root = *key::main_base.clip();
    Node& holder = placeScreen<Node>(root, Screen::topicmc);
    const QString folder = settings().basePath() + "classes_app_anim/class2/2_even_and_odd/2_1_even_and_odd/";
    // Cleared first, because the wait below looks for a loader here and one left from an earlier
    // entry in the same test would end it at once.
    key::streaks = nullptr;
    // The folder is captured by value, so the callback holds its own copy however late the module
    // reports.
    modules::load<TopicLoader>(holder.life(), folder + "c2_2_1.so", holder, [folder](TopicLoader* loader) {
        key::streaks = loader;
        loader->setvars(folder, *key::base());
        loader->setad();
    });
    journey.waitUntil([] { return bool(key::streaks); }, "the topic loader");
    MainModule::set("scoreplay=yes slotsrun=no");
    // Picks medal and target from the keys set so far, so it has to follow them and come before
    // the screen opens: a score of 0 gives Bronze at 50.
    key::score_run->setnextolympiadtarget();
    mainScreen(Screen::scoreplaygameon).open();
    journey.waitUntil([&journey] { return canAnswer(journey); }, "the first question");
}

void playToBronzeAndReplay(MainModule& journey, const QString& topicId, const std::function<void()>& onCertificate) {
    const auto answerRight = [&journey](int times) {
        for (int answer = 0; answer < times; ++answer)
            answerRightly(journey);
    };
    const auto saves = [&journey] { return journey.requests("update_scoreplay.php"); };

    answerRight(10);
    journey.waitForText("10 in a row!");
    answerRight(40);
    journey.waitFor("sendyourlovedones_btnmc/btn");
    EXPECT_TRUE(journey.shows("Bronze Medal"));
    EXPECT_EQ(MainModule::get("medal"), "Bronze");
    EXPECT_EQ(MainModule::get("scplay_medal"), "Silver");
    EXPECT_EQ(MainModule::get("scplay_target"), "100");
    const auto reached = saves();
    // A failed ASSERT leaves only this helper; the calling test goes on after it. The request
    // count has to be clean on entry for one save to be right.
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0]["score"], "50");
    // The save names the medal just won, while the keys checked above have already moved on to
    // Silver at 100.
    EXPECT_EQ(reached[0]["targetvar"], "Bronze");
    const auto uploads = journey.requests("save_img_cert_medal.php");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0]["filename"], MainModule::get("stud_id") + "_" + topicId + "_bronze_medal.jpg");
    EXPECT_EQ(uploads[0]["belt"], "Bronze");
    onCertificate();

    journey.tap("sendyourlovedones_btnmc/btn");
    journey.waitFor("notice/ok_btn");
    EXPECT_TRUE(journey.shows("Nothing has been sent yet"));
    journey.tap("notice/ok_btn");
    const QDir outbox(journey.dataPath("documents/outbox"));
    // Sorted by name, so the picture is expected first and its message second.
    const QStringList shared = outbox.entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(shared.size(), 2) << shared.join(' ').toStdString();
    EXPECT_TRUE(shared[0].endsWith(".jpg"));
    EXPECT_EQ(storage::readFile(outbox.filePath(shared[1])), "I got this Medal from Velmora!");
    journey.tap("close_btnmc/btn");
    // Drops the Bronze save, so that the next count holds only what the slip sends.
    journey.forgetRequests();

    // Counting began again after the certificate, so the slip saves 20 and not 70.
    answerRight(20);
    answerWrongly(journey);
    journey.waitFor("replay_btnmc");
    journey.run(1000);
    EXPECT_EQ(journey.textAt("scoreplayscreen/num_txt"), "20");
    const auto ended = saves();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["score"], "20");
    EXPECT_EQ(ended[0]["targetvar"], "Silver");

    journey.tap("replay_btnmc");
    journey.waitUntil([&journey] { return canAnswer(journey); }, "the replay's first question");
    // The replay clears the count but keeps the target.
    EXPECT_EQ(MainModule::get("cQ"), "0");
    EXPECT_EQ(MainModule::get("scplay_target"), "100");
    answerRight(10);
    journey.waitForText("10 in a row!");
}

} // namespace velmora
