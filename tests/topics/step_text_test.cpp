// The step text of a worked answer: lines one after another, pieces side by side, fractions stacked.
#include "drive/stage_survey.h"
#include "platform/clock/clock.h"
#include "support/journey.h"
#include "topics/host/question_keys.h"
#include "topics/host/step_text.h"

namespace velmora {
namespace {

using drive::nodesAt;
using StepText = Journey;

constexpr const char* steps = "The sum of the parts:"
                              "-$-3/4-$^$-+-$^$-1/4-$^$-=-$^$-1"
                              "-$-A whole is every part of it, so the shaded and the unshaded parts together always "
                              "make one whole, whichever figure they are in.";

Node& only(Node& root, const QString& name) {
    const auto found = nodesAt(root, name);
    EXPECT_EQ(found.size(), 1u) << name.toStdString();
    return *found.at(0);
}

TEST_F(StepText, LinesComeHalfASecondApartAndPiecesAFifthApart) {
    Node& stage = launchBare();
    key::sTextSize = 25;
    key::sTextColor = 0xFFFFFF;
    key::sTextWidth = 570;
    auto& panel = stage.addNamed<topics::ansmc_10>("ansmc_10", steps);
    panel.playFrom(2);
    waitUntil([&] { return !nodesAt(stage, "sbox").empty(); }, "the step box");
    Node& lines = only(stage, "lines");

    // When each line came in, from the moment the box started.
    const qint64 started = appClock().now();
    std::vector<qint64> arrivals;
    while (arrivals.size() < 3 && appClock().now() - started < 3000) {
        run(10);
        if (lines.childNodes().size() > arrivals.size())
            arrivals.push_back(appClock().now() - started);
    }
    ASSERT_EQ(arrivals.size(), 3u);
    for (int line = 0; line < 3; ++line)
        EXPECT_NEAR(arrivals[line], 500 * (line + 1), 50) << "line " << line + 1;

    // The second line's pieces lie ten pixels apart, and its fractions' bars are as wide as their wider number.
    run(1000);
    const std::vector<Node*> pieces = lines.childNodes().at(1)->childNodes().at(0)->childNodes();
    ASSERT_EQ(pieces.size(), 5u);
    for (std::size_t index = 1; index < pieces.size(); ++index)
        EXPECT_NEAR(pieces[index]->x(), pieces[index - 1]->x() + pieces[index - 1]->size().width() + 10, 0.5);
    Node& fraction = *pieces[0];
    const double numerator = fraction.find("str1_txt")->size().width();
    const double denominator = fraction.find("str2_txt")->size().width();
    EXPECT_DOUBLE_EQ(fraction.find("linemc")->size().width(), std::max(numerator, denominator));
    EXPECT_LT(fraction.find("str1_txt")->y(), fraction.find("linemc")->y());
    EXPECT_GT(fraction.find("str2_txt")->y(), fraction.find("linemc")->y());

    // The long line wraps short of the widest line, and the box grows around all three.
    Node& wrapped = *lines.childNodes().at(2);
    EXPECT_EQ(wrapped.size().width(), 550);
    EXPECT_GT(wrapped.size().height(), 40);
    EXPECT_NEAR(only(stage, "sbox").size().height(), wrapped.y() + wrapped.size().height() + 120, 0.5);
    shot("step-text");
}

TEST_F(StepText, APlainPieceAndAPieceWithTwoBarsStayReadable) {
    launchBare();
    key::sTextSize = 25;
    key::sTextColor = 0xFFFFFF;
    const topics::txtnd words("plain words");
    EXPECT_EQ(words.find("str2_txt"), nullptr);
    const topics::txtnd twice("12/5/7");
    EXPECT_EQ(static_cast<Text*>(twice.find("str2_txt"))->readableText(), "5");
}

} // namespace
} // namespace velmora
