#include "play/level_play.h"
#include "registry/keys/shell.h"

namespace velmora {
namespace {

using KeptProgress = LevelPlay;

constexpr const char* waitingWords = "Your progress is waiting to be saved";

TEST_F(KeptProgress, ALevelAndCoinsThatTheServerDidNotTakeAreSavedWhenTheAppStartsAgain) {
    openTopics();
    chooseBelts();
    playCurrentLevel();
    // Nothing that play saves reaches the server for the rest of this run.
    for (int time = 0; time < 200; ++time)
        for (const char* file : {"update_velmora_coins.php", "update_streaks.php"})
            failRequest(file);
    pickCard();
    for (int answered = 0; answered < key::cltotq(); ++answered) {
        answerRight();
        if (answered == 0) {
            waitForText(waitingWords);
            shot("progress-waiting");
        }
    }
    waitForText("Level 1 Cleared!");
    run(3000);
    const QString coins = key::totalcoins.text();
    ASSERT_NE(coins, "0");
    EXPECT_EQ(storedCoins(), "0") << "the server has taken in none of it yet";
    quit();

    openTopicList();
    EXPECT_EQ(storedCoins(), coins);
    EXPECT_EQ(key::totalcoins.text(), coins) << "the app starts with them";
    chooseBelts();
    EXPECT_EQ(key::clevel(), 2) << "and with the level cleared";
}

TEST_F(KeptProgress, SavesWaitInOrderForAServerThatIsBackAndPlayGoesOnMeanwhile) {
    openTopics();
    chooseBelts();
    playCurrentLevel();
    for (int time = 0; time < 3; ++time)
        failRequest("update_velmora_coins.php");
    pickCard();
    for (int answered = 0; answered < key::cltotq(); ++answered)
        answerRight();
    waitForText("Level 1 Cleared!");
    run(60'000);
    EXPECT_EQ(storedCoins(), key::totalcoins.text()) << "the last total stands, not an older one sent again";
    EXPECT_EQ(requests("update_velmora_coins.php").back()["total_coins"], key::totalcoins.text());
}

} // namespace
} // namespace velmora
