// Plays the real topics, through their real loaders and question modules, in the main module's level play, reached
// by taps from the student panel as a child reaches them.
#include "play/level_play.h"

#include "contracts/topic_loader.h"
#include "drive/stage_survey.h"
#include "registry/keys/play.h"
#include "topics/host/options_panel.h"
#include "topics/host/question_module.h"

#include <QFile>

#include <set>

namespace velmora {
namespace {

using drive::nodesAt;

constexpr const char* diceTopic = "class2/2_even_and_odd/2_1_even_and_odd/";
constexpr const char* diceModule = "dice_streak.so";
constexpr const char* diceLoader = "c2_2_1.so";
constexpr const char* additiveModule = "write_additive_inverse_of_p_by_q_streaks.so";

class TopicsInPlay : public LevelPlay {
protected:
    static constexpr int levelPathMs = 6000;

    /// Opens the topic list of a class, whose own topic is the first, with `finishedLevels` of it stored.
    void openClass(int number, int finishedLevels = 0) {
        openTopics(finishedLevels, QString("class_id=%1 stud_class=%1").arg(number));
    }

    /// From the topic list to the level path, whose play tile comes once the path has drawn its belts.
    void openLevelPath() {
        chooseBelts();
        // Looking for the tile on the busy path at every step costs more than letting it draw first.
        run(levelPathMs);
        playCurrentLevel();
    }

    /// From the topic list into the first topic's practice level, by a card.
    void playPracticeLevel() {
        openLevelPath();
        pickCard();
    }

    /// From the topic list into the first topic's qualifier, by its play button, up to a question on the clock.
    void playQualifier() {
        openLevelPath();
        waitFor("play_btn");
        tap("play_btn");
        waitUntil([this] { return canAnswer(*this) && key::timerstarted(); }, "a question on the clock");
    }

    /// From the topic list into its first topic's score play, up to the first question.
    void playScorePlay() {
        tap("topicbtnmc0");
        waitFor("nonstopplay_btnmc");
        tap("nonstopplay_btnmc");
        waitUntil([this] { return canAnswer(*this); }, "a run's first question");
    }

    std::vector<Node*> all(const QString& name) { return nodesAt(driver().stage().root(), name); }

    /// The one node of that name on the stage.
    Node& only(const QString& name) {
        const std::vector<Node*> found = all(name);
        if (found.size() != 1)
            throw drive::Refusal(QString("%1 nodes named %2").arg(found.size()).arg(name));
        return *found.front();
    }

    std::vector<topics::OptionsPanel*> panels() {
        std::vector<topics::OptionsPanel*> found;
        for (Node* node : all("options_mc"))
            if (auto* panel = dynamic_cast<topics::OptionsPanel*>(node))
                found.push_back(panel);
        return found;
    }

    /// Whether any question module of the topic has arrived and runs.
    static bool moduleRuns() { return bool(key::topicclip) || bool(key::curqclip); }

    /// The bytes of a served file of the dice topic with one byte changed.
    static QByteArray altered(const QString& file) {
        QFile served(QString(VELMORA_SERVED_DIR) + "/classes_app_anim/" + diceTopic + file);
        EXPECT_TRUE(served.open(QIODevice::ReadOnly)) << served.fileName().toStdString();
        QByteArray bytes = served.readAll();
        bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x20);
        return bytes;
    }

    /// How far the clock's hour hand has turned away from its minute hand.
    double clockTurn() { return only("h_mc").rotation() - only("m_mc").rotation(); }

    /// The options panel of the one question on the stage, if there is one.
    Node* question() {
        const std::vector<topics::OptionsPanel*> shown = panels();
        return shown.size() == 1 ? shown.front() : nullptr;
    }

    /// Answers rightly and waits for the next question, which the host then asks.
    void answerAndWaitForTheNext() {
        const Ref<Node> answered = question();
        answerRightly(*this);
        waitUntil([&] { return !answered && canAnswer(*this); }, "the next question");
    }
};

TEST_F(TopicsInPlay, CallsMadeBeforeTheModulesArriveAskOneQuestion) {
    // The level asks as it starts, and the loader keeps the call until its modules are there. The dice topic has
    // one question module; the inverses take turns between two.
    for (const auto& [classNumber, module] : {std::pair{2, diceModule}, std::pair{8, additiveModule}}) {
        SCOPED_TRACE(module);
        beforeMainModule = [this, file = module] { hold(file); };
        openClass(classNumber);
        playPracticeLevel();
        waitForText("Getting your questions..");
        run(2000);
        EXPECT_TRUE(panels().empty()) << "the level waits for its questions";

        release(module);
        waitUntil([this] { return canAnswer(*this); }, "a question");
        ASSERT_EQ(panels().size(), 1u);
        const Ref<Node> first = *panels().front();
        run(3000);
        EXPECT_TRUE(first) << "a second question replaced the first";
        EXPECT_EQ(panels().size(), 1u);
        EXPECT_EQ(textAt("numoftotq_txt").left(4), "1 of");
    }
}

TEST_F(TopicsInPlay, AModuleThatArrivesAfterItsTopicWasLeftChangesNothing) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "the back key" : "the game menu's back arrow");
        beforeMainModule = [this] { hold(diceModule); };
        openClass(2);
        playPracticeLevel();
        waitForText("Getting your questions..");
        // The back key leads on to the chapters, the game menu's arrow to the topics.
        byBackKey ? pressBack() : tap("game_menu/back_m");
        waitFor(byBackKey ? "chapterbtnmc0" : "topicbtnmc0");
        const QString coins = key::totalcoins.text();
        forgetEvents();

        release(diceModule);
        run(3000);
        EXPECT_FALSE(moduleRuns());
        EXPECT_TRUE(panels().empty());
        EXPECT_TRUE(canTap(byBackKey ? "chapterbtnmc0" : "topicbtnmc0")) << "the list stays";
        EXPECT_EQ(key::totalcoins.text(), coins);
        EXPECT_THAT(events(), testing::IsEmpty());
    }
}

TEST_F(TopicsInPlay, AnAlteredModuleOrLoaderNeverRuns) {
    beforeMainModule = [this] { driver().network().replace(diceModule, {true, altered(diceModule)}); };
    openClass(2);
    playPracticeLevel();
    waitForText("Getting your questions..");
    run(3000);
    EXPECT_FALSE(moduleRuns());
    EXPECT_TRUE(panels().empty());
    EXPECT_TRUE(shows("Getting your questions..")) << "the loader waits rather than ask";
    shot("altered-module");
    tap("game_menu/back_m");
    waitFor("topicbtnmc0");

    beforeMainModule = [this] { driver().network().replace(diceLoader, {true, altered(diceLoader)}); };
    openClass(2);
    tap("topicbtnmc0");
    waitFor("achieve_belts_btnmc");
    tap("achieve_belts_btnmc");
    run(3000);
    EXPECT_FALSE(key::streaks);
    EXPECT_THAT(requests(diceModule), testing::IsEmpty()) << "an altered loader fetched its modules";
    EXPECT_TRUE(shows("Getting your levels ready..")) << "the level waits for its loader";
    shot("altered-loader");
    tap("backtotopicsz1_btnmc");
    waitFor("topicbtnmc0");
}

TEST_F(TopicsInPlay, TheClockHandTurnsADegreeEachTenMillisecondsOrStandsAtItsAngleInTimedPlay) {
    const std::set<double> angles{30, 60, 120, 150};
    openClass(5);
    playPracticeLevel();
    waitUntil([this] { return !all("h_mc").empty(); }, "the clock");
    for (double turned = clockTurn(); all("arc").empty(); turned += 1) {
        ASSERT_EQ(clockTurn(), turned) << "the hand turns by one degree a step";
        ASSERT_LT(turned, 150);
        run(10);
    }
    EXPECT_TRUE(angles.contains(clockTurn())) << clockTurn();
    run(500);
    EXPECT_TRUE(angles.contains(clockTurn())) << "the hand stays where it stopped";

    // Score play asks at once after a right answer, here while the hand still turns: the new hand turns alone.
    openClass(5, 2);
    playScorePlay();
    for (int asked = 0; asked < 6; ++asked) {
        const Ref<Node> answered = question();
        waitUntil([this] { return canAnswer(*this); }, "the clock's options");
        EXPECT_TRUE(all("arc").empty()) << "the answer comes while the hand turns";
        answerRightly(*this);
        waitUntil([&] { return !answered && !all("h_mc").empty(); }, "the next clock");
        const double turned = clockTurn();
        run(100);
        EXPECT_EQ(clockTurn(), turned + 10) << "one interval turns the hand";
    }

    openClass(5, 2);
    playQualifier();
    for (int asked = 0; asked < 4; ++asked) {
        answerAndWaitForTheNext();
        EXPECT_EQ(all("arc").size(), 1u) << "a timed level shows the finished angle";
        EXPECT_TRUE(angles.contains(clockTurn())) << clockTurn();
    }
}

TEST_F(TopicsInPlay, TheAngleArmsEndExactlyOnTheirSizesOrStandThereInTimedPlay) {
    const auto sizeOf = [this](const QString& label) { return textAt(label).chopped(1).toDouble(); };
    openClass(7, 2);
    playScorePlay();
    for (int asked = 0; asked < 4; ++asked) {
        if (asked > 0)
            answerAndWaitForTheNext();
        EXPECT_TRUE(all("arc").empty());
        waitUntil([&] { return all("arc").size() == 2 && driver().clip("ques").state() == 48; }, "both angles drawn",
                  5000);
        run(600);
        EXPECT_EQ(only("a1").rotation(), -sizeOf("deg_01"));
        EXPECT_EQ(only("a2").rotation(), -sizeOf("deg_02"));
    }

    openClass(7, 2);
    playQualifier();
    for (int asked = 0; asked < 4; ++asked) {
        answerAndWaitForTheNext();
        EXPECT_EQ(all("arc").size(), 2u) << "both arcs are there from the start";
        EXPECT_EQ(only("a1").rotation(), -sizeOf("deg_01"));
        EXPECT_EQ(only("a2").rotation(), -sizeOf("deg_02"));
        EXPECT_EQ(driver().clip("ques").state(), 1);
    }
}

TEST_F(TopicsInPlay, EveryTopicAsksChecksAndExplains) {
    // A class lists its own chapter first and then those of up to three classes below: three starts reach all ten.
    for (const auto& [classNumber, chapters] : {std::pair{10, 4}, std::pair{6, 4}, std::pair{2, 2}}) {
        openClass(classNumber);
        tap("back_to");
        for (int chapter = 0; chapter < chapters; ++chapter) {
            SCOPED_TRACE(QString("class %1, chapter %2").arg(classNumber).arg(chapter).toStdString());
            const QString tile = QString("chapterbtnmc%1").arg(chapter);
            waitFor(tile);
            tap(tile);
            waitFor("topicbtnmc0");
            playPracticeLevel();
            waitUntil([this] { return canAnswer(*this); }, "a question");
            const int coins = key::totalcoins();
            forgetEvents();
            answerRightly(*this);
            EXPECT_EQ(answeredOptionsShow(), "");
            waitUntil([&] { return key::totalcoins() > coins && canAnswer(*this); }, "the win and the next question");
            EXPECT_EQ(events().contains("question_answered_right"), chapter == 0) << "once, for a run's first answer";
            EXPECT_EQ(textAt("coinsslidemc/tc_txt"), key::totalcoins.text());
            forgetEvents();
            const int won = key::totalcoins();
            answerWrongly(*this);
            EXPECT_EQ(answeredOptionsShow(), "");
            finishWorkedAnswer(*this);
            EXPECT_FALSE(canTap("gotit_btnmc")) << "the worked answer stays after its button";
            waitUntil([this] { return canAnswer(*this); }, "the question after the worked answer");
            EXPECT_THAT(events(), testing::Contains("question_answered_wrong"));
            EXPECT_EQ(key::totalcoins(), won);

            tap("game_menu/back_m");
            waitFor("back_to");
            tap("back_to");
        }
    }
}

} // namespace
} // namespace velmora
