#include "play/level_play.h"
#include "registry/keys/shell.h"
#include "support/signing_in.h"

namespace velmora {
namespace {

using Closing = LevelPlay;

TEST_F(Closing, TheWindowClosedJustAfterAWinKeepsTheCoins) {
    openTopics();
    chooseBelts();
    playCurrentLevel();
    pickCard();
    waitUntil([this] { return canAnswer(*this); }, "the first question");
    const int before = key::totalcoins();
    while (key::totalcoins() == before) {
        answerRight();
        run(0);
    }
    const int won = key::totalcoins();
    ASSERT_GT(won, before);
    quit();

    // The app starts again on this device's sign-in, and its panel shows the coins.
    returnAsStudent(*this);
    waitForText(QString::number(won));
    EXPECT_EQ(key::totalcoins(), won) << "the app starts with them";
    EXPECT_EQ(storedCoins(), QString::number(won)) << "the server has them";
}

} // namespace
} // namespace velmora
