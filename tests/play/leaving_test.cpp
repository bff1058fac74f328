/*
 * Leaves a level at different moments, such as during the clock, during a spin, after a pass or
 * with a reply still on its way, and checks what is saved and what must not follow the student.
 * Requests are usually forgotten just before leaving, so that savesMade counts what the exit and
 * later play cause. Opening another topic then shows whether shared key:: state, a screen or a
 * late reply of the old level reaches the new one.
 */
#include "contracts/level_play.h"
#include "contracts/main_screens.h"
#include "play/level_play.h"
#include "registry/keys/belts.h"
#include "registry/keys/navigation.h"

namespace velmora {
namespace {

// The files that savesMade counts. A level save that is not listed here would go unnoticed by the
// checks for zero saves.
constexpr const char* levelSaves[] = {"save_beltlevelinfo.php", "save_levelfailcount.php", "save_beltleveltarget.php",
                                      "update_streaks.php",     "update_beltcomplete.php", "update_velmora_coins.php"};

class LeavingPlay : public LevelPlay {
protected:
    // Adds up the requests to these files since the last forgetRequests; two saves to the same
    // file count as two.
    int savesMade() {
        int made = 0;
        for (const char* file : levelSaves)
            made += int(requests(file).size());
        return made;
    }

    /// The topic of another chapter, played to its first question.
    void openAnotherTopic() {
        // An exit may end on the topic list, from which one step back leads to the chapters.
        if (!canTap("chapterbtnmc1")) {
            waitFor("topicbtnmc0");
            pressBack();
        }
        waitFor("chapterbtnmc1");
        tap("chapterbtnmc1");
        waitFor("topicbtnmc0");
        tap("topicbtnmc0");
        waitFor("achieve_belts_btnmc");
        tap("achieve_belts_btnmc");
        playCurrentLevel();
        // Needs a topic that stands at a practice level, since a qualifier offers no cards.
        pickCard();
        waitUntil([this] { return canAnswer(*this); }, "the other topic's first question");
    }
};

TEST_F(LeavingPlay, LeavingDuringTheClockStopsItAndNothingOfThatLevelFollows) {
    openTopics(2);
    chooseBelts();
    playCurrentLevel();
    tap("play_btn");
    answerQualifier({true, true});
    EXPECT_EQ(key::backkeypos(), "timeryes");
    forgetRequests();
    pressBack();
    EXPECT_FALSE(key::timerstarted());
    EXPECT_FALSE(mainScreen(Screen::countdownmc).clip());
    openAnotherTopic();
    // Gives a clock that was not really stopped time to act: it would add a save or set
    // timerstarted again.
    run(90'000);
    EXPECT_EQ(savesMade(), 0);
    EXPECT_FALSE(key::timerstarted());
}

TEST_F(LeavingPlay, LeavingDuringASpinEndsItWithoutPaying) {
    openTopics();
    chooseBelts();
    playCurrentLevel();
    pickCard();
    answerRight();
    run(300);
    // Makes sure that the reels are still in view; leaving after the spin would prove nothing
    // about ending it.
    ASSERT_TRUE(mainScreen(Screen::mainmc).clip()->isVisible());
    forgetRequests();
    pressBack();
    EXPECT_FALSE(mainScreen(Screen::mainmc).clip()->isVisible());
    EXPECT_FALSE(key::spinautoslots());
    run(10'000);
    EXPECT_EQ(savesMade(), 0);
    EXPECT_FALSE(mainScreen(Screen::win_msgs).isOpen());
    openAnotherTopic();
    // The left level had one right answer, which must not count in the new topic.
    EXPECT_EQ(key::curlevelScore(), 0);
}

TEST_F(LeavingPlay, LeavingAfterAPassKeepsTheLevelAndTheBelt) {
    passWhiteQualifier();
    ASSERT_TRUE(key::targetreached());
    EXPECT_TRUE(key::spinautoslots());
    forgetRequests();
    // Calls the exit itself instead of tapping, so it runs whatever lies over the button at that
    // moment.
    key::topic_exits->back_mClickedFn();
    run(1000);
    EXPECT_FALSE(key::spinautoslots());
    const auto level = requests("update_streaks.php");
    ASSERT_EQ(level.size(), 1U);
    EXPECT_EQ(level[0]["clevel"], "3");
    EXPECT_EQ(level[0]["score"], "3");
    ASSERT_EQ(requests("update_beltcomplete.php").size(), 1U);
    EXPECT_EQ(requests("update_beltcomplete.php")[0]["belt"], "White");

    waitFor("topicbtnmc0");
    tap("topicbtnmc0");
    waitFor("achieve_belts_btnmc");
    EXPECT_EQ(key::clevel(), 4);
    // The two are the streak and the belt save checked above. Opening the topic again must not
    // send either a second time.
    EXPECT_EQ(savesMade(), 2) << "owed saves go once";
}

TEST_F(LeavingPlay, LeavingAtTheTimeUpScreenClosesTheLevelScreensAndKeepsTheBelt) {
    passWhiteQualifier();
    waitFor("proceedbtn1");
    forgetRequests();
    key::topic_exits->back_mClickedFn();
    run(1000);
    for (const MainScreen screen : {Screen::brainmc, Screen::timeupmc, Screen::game_menu})
        EXPECT_FALSE(mainScreen(screen).isOpen()) << screen.name;
    EXPECT_FALSE(canTap("proceedbtn1"));
    EXPECT_FALSE(key::spinautoslots());
    ASSERT_EQ(requests("update_streaks.php").size(), 1U);
    EXPECT_EQ(requests("update_streaks.php")[0]["clevel"], "3");
    ASSERT_EQ(requests("update_beltcomplete.php").size(), 1U);
    EXPECT_EQ(requests("update_beltcomplete.php")[0]["belt"], "White");

    openAnotherTopic();
    EXPECT_TRUE(mainScreen(Screen::game_menu).isOpen()) << "the next topic opens under the game menu again";
    // The belt saves made on leaving are dropped from the count here, so the zero below speaks for
    // the new topic alone.
    forgetRequests();
    run(20'000);
    EXPECT_EQ(savesMade(), 0) << "nothing of the left level follows into the next topic";
    EXPECT_FALSE(canTap("msgmc/genmsg_mc/clip/next_btn"));
    EXPECT_FALSE(canTap("certificatemc/nextlevel_btnmc"));
}

TEST_F(LeavingPlay, ABeltReplyThatComesForAnotherAccountLocksNoTopic) {
    passWhiteQualifier();
    replyWith("update_beltcomplete.php", "success-$-2031-01-09-$-9 Jan");
    // Keeps the reply back until release, so the exit is over before the reply can be read.
    hold("update_beltcomplete.php");
    key::topic_exits->back_mClickedFn();
    run(1000);
    ASSERT_EQ(requests("update_beltcomplete.php").size(), 1U);
    const int index = int(key::topicIdArray().texts().indexOf(topicId));
    // The topic must be open beforehand, or the same check after the reply would say nothing about
    // it.
    ASSERT_EQ(key::daytopiclockArr[index], "no");
    // Every chapter lists one topic, so only another account can stand where the belt was won, as the teacher's own
    // does when she leaves her student's practice. The reply is read the moment it is let in.
    const QString student = key::stud_id();
    key::stud_id = student + "0";
    driver().network().release("update_beltcomplete.php");
    EXPECT_EQ(key::daytopiclockArr[index], "no");
    EXPECT_FALSE(key::lockopendateArr().texts().contains("2031-01-09"));
    key::stud_id = student;
}

TEST_F(LeavingPlay, ALateTargetIsKeptOffTheNextTopic) {
    openTopics(2);
    chooseBelts();
    playCurrentLevel();
    // Held before play starts, because the request goes out when the time is up and its reply
    // carries the next target.
    hold("save_beltlevelinfo.php");
    tap("play_btn");
    answerQualifier({true, true, true});
    runOutTheClock();
    key::topic_exits->back_mClickedFn();
    openAnotherTopic();
    // Read while the old reply is still held, so any change after the release comes from that
    // reply.
    const QString target = key::beltleveltarget.text();
    release("save_beltlevelinfo.php");
    run(1000);
    EXPECT_EQ(key::beltleveltarget.text(), target);
}

} // namespace
} // namespace velmora
