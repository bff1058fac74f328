// Fetches real topics, through the real loaders and the real server, under the driver's small question host.
#include "drive/stage_survey.h"
#include "drive/topic_showcase.h"
#include "registry/keys/play.h"
#include "support/answering.h"
#include "topics/host/options_panel.h"
#include "topics/host/question_module.h"

#include <QFile>

#include <set>

namespace velmora {
namespace {

using drive::nodesAt;

constexpr const char* diceTopic = "class2/2_even_and_odd/2_1_even_and_odd/c2_2_1.so";
constexpr const char* diceModule = "dice_streak.so";
constexpr const char* inversesTopic = "class8/1_rational_numbers/1_3_additive_and_multiplicative_inverse/c8_1_3.so";
constexpr const char* additiveModule = "write_additive_inverse_of_p_by_q_streaks.so";
constexpr const char* clockTopic = "class5/6_geometry_basics/6_2_clock_angles/c5_6_2.so";
constexpr const char* anglePairsTopic = "class7/5_lines_and_angles/5_0_check_complementary_supplementary/c7_5_0.so";

class TopicLoading : public Journey {
protected:
    void SetUp() override {
        launchBare();
        showcase_ = nodesAt(driver().stage().root(), "topic_showcase").front();
    }

    drive::TopicShowcase& showcase() { return dynamic_cast<drive::TopicShowcase&>(*showcase_); }

    void load(const char* topic) {
        key::showcase_topic = topic;
        driver().play("topic_showcase", "load");
    }

    void loadAndWait(const char* topic) {
        load(topic);
        waitUntil([] { return bool(key::streaks); }, "the loader");
    }

    /// Whether any question module runs.
    static bool moduleRuns() { return bool(key::topicclip) || bool(key::curqclip); }

    std::vector<topics::OptionsPanel*> panels() {
        std::vector<topics::OptionsPanel*> found;
        for (Node* node : nodesAt(driver().stage().root(), "options_mc"))
            if (auto* panel = dynamic_cast<topics::OptionsPanel*>(node))
                found.push_back(panel);
        return found;
    }

    /// The bytes of a served file with one byte changed.
    QByteArray altered(const QString& topic, const QString& file) {
        const QString folder = topic.left(topic.lastIndexOf('/') + 1);
        QFile served(QString(VELMORA_SERVED_DIR) + "/classes_app_anim/" + folder + file);
        EXPECT_TRUE(served.open(QIODevice::ReadOnly)) << served.fileName().toStdString();
        QByteArray bytes = served.readAll();
        bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x20);
        return bytes;
    }

    std::vector<Node*> all(const QString& name) { return nodesAt(driver().stage().root(), name); }

    /// The one node of that name on the stage.
    Node& only(const QString& name) {
        const std::vector<Node*> found = all(name);
        if (found.size() != 1)
            throw drive::Refusal(QString("%1 nodes named %2").arg(found.size()).arg(name));
        return *found.front();
    }

    /// How far the clock's hour hand has turned away from its minute hand.
    double clockTurn() { return only("h_mc").rotation() - only("m_mc").rotation(); }

    /// Asks a question and waits until its figure is there.
    void askFor(const QString& figure) {
        key::streaks->gq();
        waitUntil([&] { return !all(figure).empty(); }, figure);
    }

    Ref<Node> showcase_;
};

TEST_F(TopicLoading, CallsMadeBeforeTheModulesArriveAskOneQuestion) {
    for (const char* topic : {diceTopic, inversesTopic}) {
        SCOPED_TRACE(topic);
        const QString module = topic == diceTopic ? diceModule : additiveModule;
        hold(module);
        loadAndWait(topic);
        key::streaks->gq();
        key::streaks->gq();
        run(1000);
        EXPECT_TRUE(panels().empty());

        release(module);
        waitUntil([&] { return canAnswer(*this); }, "a question");
        ASSERT_EQ(panels().size(), 1u);
        const Ref<Node> first = *panels().front();
        run(3000);
        EXPECT_TRUE(first) << "a second question replaced the first";
        EXPECT_EQ(panels().size(), 1u);
        driver().play("topic_showcase", 1);
        run(100);
    }
}

TEST_F(TopicLoading, AModuleThatArrivesAfterItsLoaderWasDroppedChangesNothing) {
    hold(diceModule);
    loadAndWait(diceTopic);
    key::streaks->gq();
    driver().play("topic_showcase", 1);
    run(100);
    release(diceModule);
    run(3000);
    EXPECT_THAT(showcase().calls, testing::IsEmpty());
    EXPECT_FALSE(moduleRuns());
    EXPECT_TRUE(panels().empty());
}

TEST_F(TopicLoading, AnAlteredModuleOrLoaderNeverRuns) {
    driver().network().replace(diceModule, {true, altered(diceTopic, diceModule)});
    loadAndWait(diceTopic);
    key::streaks->gq();
    run(3000);
    EXPECT_THAT(showcase().calls, testing::IsEmpty());
    EXPECT_FALSE(moduleRuns());
    EXPECT_TRUE(shows("Getting your questions")) << "the loader waits rather than ask";

    driver().play("topic_showcase", 1);
    run(100);
    key::streaks = nullptr;
    driver().network().replace("c2_2_1.so", {true, altered(diceTopic, "c2_2_1.so")});
    load(diceTopic);
    run(3000);
    EXPECT_FALSE(key::streaks);
    EXPECT_TRUE(requests(diceModule).size() <= 1) << "an altered loader fetched its modules";
}

TEST_F(TopicLoading, TheClockHandTurnsADegreeEachTenMillisecondsOrStandsAtItsAngleInTimedPlay) {
    const std::set<double> angles{30, 60, 120, 150};
    loadAndWait(clockTopic);
    key::timerstarted = false;
    askFor("h_mc");
    for (double turned = clockTurn(); all("arc").empty(); turned += 1) {
        ASSERT_EQ(clockTurn(), turned) << "the hand turns by one degree a step";
        ASSERT_LT(turned, 150);
        run(10);
    }
    EXPECT_TRUE(angles.contains(clockTurn())) << clockTurn();
    run(500);
    EXPECT_TRUE(angles.contains(clockTurn())) << "the hand stays where it stopped";

    // A host that asks at once after a right answer, often while the hand still turns: the new hand turns alone.
    showcase().onAnswer = [] { key::streaks->gq(); };
    for (int question = 0; question < 6; ++question) {
        answerRightly(*this);
        waitUntil([&] { return !all("h_mc").empty(); }, "the next clock");
        const double turned = clockTurn();
        run(100);
        EXPECT_EQ(clockTurn(), turned + 10) << "one interval turns the hand";
    }
    showcase().onAnswer = {};

    key::timerstarted = true;
    for (int question = 0; question < 4; ++question) {
        askFor("h_mc");
        EXPECT_EQ(all("arc").size(), 1u) << "a timed level shows the finished angle";
        EXPECT_TRUE(angles.contains(clockTurn())) << clockTurn();
    }
}

TEST_F(TopicLoading, TheAngleArmsEndExactlyOnTheirSizesOrStandThereInTimedPlay) {
    loadAndWait(anglePairsTopic);
    const auto sizeOf = [this](const QString& label) { return textAt(label).chopped(1).toDouble(); };
    key::timerstarted = false;
    for (int question = 0; question < 4; ++question) {
        askFor("ques/a1");
        EXPECT_TRUE(all("arc").empty());
        waitUntil([&] { return all("arc").size() == 2 && driver().clip("ques").state() == 48; }, "both angles drawn",
                  5000);
        run(600);
        EXPECT_EQ(only("a1").rotation(), -sizeOf("deg_01"));
        EXPECT_EQ(only("a2").rotation(), -sizeOf("deg_02"));
    }

    key::timerstarted = true;
    for (int question = 0; question < 4; ++question) {
        askFor("ques/a1");
        EXPECT_EQ(all("arc").size(), 2u) << "both arcs are there from the start";
        EXPECT_EQ(only("a1").rotation(), -sizeOf("deg_01"));
        EXPECT_EQ(only("a2").rotation(), -sizeOf("deg_02"));
        EXPECT_EQ(driver().clip("ques").state(), 1);
    }
}

TEST_F(TopicLoading, EveryTopicAsksChecksAndExplains) {
    constexpr const char* topics[] = {
        "class1/6_addition/c_1_ch_6_2_choose_correct_picture/c1_ch_6_2.so",
        diceTopic,
        "class3/7_fraction/7_0_count_shaded_fractions/c3_7_0.so",
        "class4/6_fractions/6_3_count_shaded_fraction/c4_6_3.so",
        "class5/6_geometry_basics/6_2_clock_angles/c5_6_2.so",
        "class6/4_basic_geometrical_ideas/4_13_circles/c6_4_13.so",
        "class7/5_lines_and_angles/5_0_check_complementary_supplementary/c7_5_0.so",
        inversesTopic,
        "class9/1_number_systems/1_6_laws_of_exponents_for_real_numbers/c9_1_6.so",
        "class10/1_real_numbers/1_2_euclids_division_lemma/c10_1_2.so",
    };
    for (const char* topic : topics) {
        SCOPED_TRACE(topic);
        loadAndWait(topic);
        key::streaks->gq();
        waitUntil([&] { return canAnswer(*this); }, "a question");
        // A host hides its topic by fading the loader out; its options are then out of reach.
        key::streaks.node()->setOpacity(0);
        EXPECT_FALSE(canAnswer(*this));
        key::streaks.node()->setOpacity(1);

        showcase().calls.clear();
        answerRightly(*this);
        EXPECT_THAT(showcase().calls, testing::Contains("updateCoins r"));
        key::streaks->gq();
        answerWrongly(*this);
        EXPECT_THAT(showcase().calls, testing::Contains("updateCoins w"));
        key::streaks->showAnswer();
        finishWorkedAnswer(*this);
        EXPECT_THAT(showcase().calls, testing::Contains("checkforlivesafterans"));
        EXPECT_FALSE(canTap("gotit_btnmc")) << "the worked answer stays after its button";

        driver().play("topic_showcase", 1);
        run(100);
    }
}

} // namespace
} // namespace velmora
