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

    // The level was played under another device's sign-in, so this one proves the number with a code.
    launch();
    typeNumber(*this);
    fill("otpcheckmc/number_txt", latestCode(*this));
    tap("otpcheckmc/savedetails_btnmc");
    waitUntil([] { return !key::stud_id().isEmpty(); }, "the sign-in");
    run(1000);
    EXPECT_EQ(key::totalcoins(), won) << "the app starts with them";
    EXPECT_EQ(storedCoins(), QString::number(won)) << "the server has them";
}

} // namespace
} // namespace velmora
