#include "belts/slot_cabinet.h"
#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "drive/stage_survey.h"
#include "platform/storage/storage.h"
#include "play/level_play.h"
#include "play/screens/game_menu.h"
#include "registry/keys/shell.h"
#include "registry/keys/topics.h"
#include "ui/buttons.h"

#include <QDir>

#include <QUrl>

namespace velmora {
namespace {

class PlayBar : public LevelPlay {
protected:
    /// From the topic list to the loading screen, which waits because the topic's first module is held back.
    void holdTheTopicLoading() {
        tap("topicbtnmc0");
        waitFor("achieve_belts_btnmc");
        held_ = QUrl(key::curtopicfile()).fileName();
        hold(held_);
        tap("achieve_belts_btnmc");
        waitFor("backtotopicsz1_btnmc");
    }

    /// Leaves by the loading screen's back button; a loader that comes after that opens nothing.
    void leaveTheLoading() {
        EXPECT_FALSE(canTap("back_m")) << "the game menu's back arrow lies beneath the loading screen";
        tap("backtotopicsz1_btnmc");
        run(1500);
        release(held_);
        run(3000);
        EXPECT_FALSE(canTap("stgplay_msg"));
    }

    QString held_;
};

QRectF onStage(const Node& node) {
    return node.mapRectToScene(node.boundingRect() | node.childrenBoundingRect());
}

/// Whether the spinning machine covers the question's words or the tapped option.
bool reelsHideTheQuestion() {
    const Clip* machine = mainScreen(Screen::mainmc).clip();
    EXPECT_TRUE(machine && machine->isVisible()) << "the reels spin";
    const QRectF reels = machine->mapRectToScene(SlotCabinet::outline);
    return reels.intersects(onStage(*key::question_words.node())) ||
           reels.intersects(onStage(*key::chosen_option.node()));
}

TEST_F(PlayBar, TheLoadingScreensOwnBackButtonLeadsBackToTheTopics) {
    openTopics();
    holdTheTopicLoading();
    leaveTheLoading();
    EXPECT_TRUE(canTap("topicbtnmc0"));
}

TEST_F(PlayBar, InTaskPlayTheLoadingScreensBackButtonLeadsToTheTaskScreen) {
    openTopics();
    set("tstaskplay=yes taskbelt=Yellow taskmedal=Bronze");
    holdTheTopicLoading();
    leaveTheLoading();
    EXPECT_EQ(rootState(), root::ts);
    EXPECT_EQ(mainScreen(Screen::teacherviews_mc).clip()->state(), 3);
}

TEST_F(PlayBar, ATappedOptionStaysPressedWithNoVerdictAndTheReelsLeaveTheQuestionInView) {
    openTopics();
    chooseBelts();
    playCurrentLevel();
    pickCard();
    answerWrong();
    // The worked answer has been left: the next question comes.
    waitUntil([this] { return canAnswer(*this); }, "the second question");
    answerWrongly(*this);
    EXPECT_EQ(answeredOptionsShow(), "");
    run(1500);
    EXPECT_EQ(answeredOptionsShow(), "") << "nor later, when the worked answer comes";
    EXPECT_FALSE(reelsHideTheQuestion());
    finishWorkedAnswer(*this);
    answerRightly(*this);
    run(1500);
    EXPECT_EQ(answeredOptionsShow(), "");
    EXPECT_FALSE(reelsHideTheQuestion());
}

TEST_F(PlayBar, WhileTheGameMenuIsOpenTheQuestionBeneathItTakesNoTap) {
    openTopics();
    chooseBelts();
    playCurrentLevel();
    pickCard();
    waitUntil([this] { return canAnswer(*this); }, "the first question");
    tap("game_menu/mmore_btnmc/btn");
    run(400);
    EXPECT_TRUE(canTap("pt_btn"));
    EXPECT_FALSE(canAnswer(*this)) << "the open menu covers the question's options";
    EXPECT_TRUE(canTap("store_btn")) << "the bar stays in reach";
    tap("game_menu/mmore_btnmc/btn");
    run(400);
    EXPECT_FALSE(canTap("pt_btn"));
    EXPECT_TRUE(canAnswer(*this)) << "closed, the menu lets the question be answered";
}

TEST_F(PlayBar, TheGameMenuClosesWhenTheQualifiersClockRunsOut) {
    openTopics(2);
    chooseBelts();
    playCurrentLevel();
    tap("play_btn");
    answerQualifier({true, true, true});
    tap("game_menu/mmore_btnmc/btn");
    run(400);
    ASSERT_TRUE(canTap("pt_btn"));
    waitUntil([] { return key::timerstarted(); }, "the clock to start");
    waitUntil([] { return !key::timerstarted(); }, "the clock to run out", 120'000);
    // Not merely out of reach under the time-up dim: the drawer slides away and goes as the time is up.
    run(500);
    auto& menu = dynamic_cast<GameMenuScreen&>(*mainScreen(Screen::game_menu).clip());
    EXPECT_EQ(menu.mmenuopened, "no");
    const Node* drawer = menu.find("mmenu");
    ASSERT_TRUE(drawer);
    EXPECT_FALSE(drawer->isVisible()) << "the drawer stays beneath the time-up screen";
    EXPECT_TRUE(shows("Time's up!"));
    waitUntil([] { return !mainScreen(Screen::countdownmc).isOpen(); }, "the end of the time");
    EXPECT_FALSE(canTap("pt_btn"));
    // Through the film, the certificate and the level message to the next level, whose path takes the taps.
    proceedFromPassedQualifier();
    EXPECT_FALSE(canTap("pt_btn"));
    tap("stgplay_msg");
    waitFor("card02");
}

TEST_F(PlayBar, TheDailyReminderCoversNothingAndGoesAtATapOrASwipe) {
    setup.startTime = QDateTime(QDate(2026, 3, 2), QTime(17, 58));
    openTopics();
    chooseBelts();
    playCurrentLevel();
    pickCard();
    waitUntil([this] { return canAnswer(*this); }, "the first question");
    const auto noticeShows = [this] { return canTap("announcement"); };
    waitUntil(noticeShows, "the reminder", 3 * 60 * 1000);
    run(500);
    shot("daily-reminder-in-play");
    // The question leaves no room for the words: a bell stands where it covers nothing.
    EXPECT_FALSE(shows("Time to Train Your Brain"));
    const QRectF notice = driver().control("announcement").area;
    for (const std::vector<drive::Sighting>& sightings : {driver().controls(), driver().texts()}) {
        for (const drive::Sighting& seen : sightings) {
            if (!seen.path.contains("announcement")) {
                EXPECT_FALSE(seen.area.intersects(notice)) << seen.path.toStdString() << " lies under the reminder";
            }
        }
    }
    EXPECT_TRUE(canAnswer(*this)) << "the question takes its taps beside the reminder";

    // A tap opens the words, and the OK puts them away.
    tap("announcement");
    waitForText("Time to Train Your Brain");
    tap("notice/ok_btn");
    run(400);
    EXPECT_FALSE(noticeShows());
    EXPECT_FALSE(shows("Time to Train Your Brain"));
    EXPECT_TRUE(canAnswer(*this));

    // A notice that comes by push is swiped away.
    const QString inbox = storage::path(Folder::Documents, "inbox");
    ASSERT_TRUE(QDir().mkpath(inbox));
    ASSERT_TRUE(storage::writeFile(inbox + "/pushed.json", R"({"extras":{"title":"A new task"}})"));
    waitUntil(noticeShows, "the pushed notice");
    run(500);
    driver().drag(driver().control("announcement").spot, {0, -60});
    run(400);
    EXPECT_FALSE(noticeShows());
    EXPECT_FALSE(shows("A new task"));
}

} // namespace
} // namespace velmora
