// A gift bought from the game menu while play goes on: its reply takes its own price from the balance of its time.
#include "contracts/main_root.h"
#include "platform/net/request.h"
#include "play/level_play.h"
#include "registry/keys/shell.h"
#include "registry/keys/store.h"

namespace velmora {
namespace {

using StoreDuringPlay = LevelPlay;

TEST_F(StoreDuringPlay, APurchaseAnsweredAfterASpinWinTakesOnlyItsPriceFromTheNewBalance) {
    openTopics();
    askServer(net::Form("update_velmora_coins.php", {{"stud_id", key::stud_id()}, {"total_coins", 4000}}));
    key::totalcoins = QString("4000");
    chooseBelts();
    playCurrentLevel();
    pickCard("card02");
    waitUntil([this] { return canAnswer(*this); }, "the first question");

    // The lollipop is bought from the game menu, and the reply is held back while the student plays on.
    tap("game_menu/store_btn");
    tap("sccatobj_1");
    waitFor("storebtnmc_1/bnbtn");
    tap("storebtnmc_1/bnbtn");
    const int price = key::buyobjcoins();
    hold("buyvelmoragifts.php");
    tap("confirm_btnmc");
    run(500);
    // The back key leaves the store, and play, for the student panel; the student then plays on.
    pressBack();
    EXPECT_TRUE(nativeScreens().contains("student_panel"));
    practise();
    tap("maths_pro_btnmc");
    tap("chapterbtnmc0");
    chooseBelts();
    playCurrentLevel();
    pickCard("card02");

    // Right answers spin the reels until one of them pays.
    const int before = key::totalcoins();
    for (int spin = 0; spin < 12 && key::totalcoins() == before; ++spin) {
        waitUntil([this] { return canAnswer(*this); }, "a question");
        answerRight();
        run(6000);
    }
    ASSERT_GT(key::totalcoins(), before) << "no spin paid";
    // Whatever else the level pays, such as its closing spins, has been paid before the reply comes.
    run(20'000);
    const int afterWin = key::totalcoins();

    release("buyvelmoragifts.php");
    run(1000);
    EXPECT_EQ(key::totalcoins(), afterWin - price);
    EXPECT_EQ(storedCoins().toInt(), afterWin - price) << "the server holds the same balance";
}

} // namespace
} // namespace velmora
