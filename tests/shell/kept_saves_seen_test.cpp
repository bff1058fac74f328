// What the app reads of an account is seen through the saves that wait for the server.
#include "account/profile_record.h"
#include "contracts/kept_progress.h"
#include "platform/net/net.h"
#include "platform/net/transport.h"
#include "platform/platform_fixture.h"
#include "platform/storage/storage.h"
#include "registry/keys/account.h"
#include "registry/keys/play.h"
#include "shell/shell_keys.h"
#include "shell/user_record.h"

namespace velmora {
namespace {

/// Answers nothing until the test says, as a server that does not take saves in.
struct HeldTransport final : net::Transport {
    // Keeping the handler without calling it leaves the save waiting for its answer.
    void send(const net::Request&, net::Handler handler) override { held.push_back(std::move(handler)); }
    // Answers the oldest request still open. The handler is taken out of its slot before it is
    // called, so it runs once and the next call moves on to the following one. Returning at once
    // also means that a handler may send again and grow the list without upsetting the loop. With
    // nothing open, nothing happens.
    void takeInOldest() {
        for (net::Handler& handler : held)
            if (handler)
                return std::exchange(handler, {})({true, "success-$-", 200});
    }
    std::vector<net::Handler> held;
};

// Carries the whole total, so a later save replaces an earlier one. saveDiamonds carries an amount
// that is added instead.
void saveCoins(const char* student, int total) {
    net::save(net::Form("update_velmora_coins.php", {{"stud_id", student}, {"total_coins", total}}).alsoInQuery());
}

void saveLevel(const char* student, const char* topic, int level) {
    net::save(net::Form("update_streaks.php", {{"stud_id", student}, {"content_id", topic}, {"clevel", level}})
                  .alsoInQuery()
                  .asXml());
}

void saveDiamonds(const char* student, int diamonds) {
    net::save(net::Form("update_diamonds.php", {{"stud_id", student}, {"diamonds", diamonds}}).alsoInQuery());
}

/// A user record of two accounts under one phone, as the server holds it.
Fields recordOfTwo(const QString& coins, const QString& diamonds) {
    // Fields 2 and 8 hold one entry for each account, in the same order and split by "-$-". Field
    // 23 is a single number for the phone.
    QStringList fields(58, "none");
    fields[0] = "success";
    fields[1] = "2";
    fields[2] = "7-$-8";
    fields[8] = coins;
    fields[23] = diamonds;
    return fields;
}

class SeenThroughKeptSaves : public PlatformTest {
protected:
    SeenThroughKeptSaves() { storage::useDataFolder(data.path()); }
    // Declared before the dispatcher that is built on it, so it is constructed first and destroyed
    // last.
    HeldTransport transport;
    net::Dispatcher dispatcher{transport};
};

TEST_F(SeenThroughKeptSaves, TheUserRecordTakesEachAccountsNewestCoinsAndAddsItsDiamonds) {
    saveCoins("7", 900);
    saveCoins("7", 1200);
    saveCoins("9", 5);
    saveDiamonds("8", 3);
    saveDiamonds("7", 2);
    saveDiamonds("9", 40);

    // Student 7 gets 1200 in place of 100, and student 8 keeps 60. The diamonds are 10 + 3 + 2 =
    // 15, without the 40 of student 9, who is not in the record.
    shell::storeUserRecord(recordOfTwo("100-$-60", "10"));
    EXPECT_EQ(key::totalcoinsArr(), Fields({"1200", "60"})) << "the newest total wins; an account with none keeps its";
    EXPECT_EQ(key::totaldiamonds.text(), "15") << "the phone's accounts share diamonds; another phone's do not count";

    // Once the server has taken the saves in, what it gives stands.
    transport.takeInOldest();
    // The two oldest saves are student 7's totals of 900 and 1200. With both answered, the
    // record's 1500 stands.
    transport.takeInOldest();
    run(0);
    shell::storeUserRecord(recordOfTwo("1500-$-60", "10"));
    EXPECT_EQ(key::totalcoinsArr(), Fields({"1500", "60"}));
}

TEST_F(SeenThroughKeptSaves, APractisedRecordTakesTheStudentsWaitingCoins) {
    saveCoins("7", 700);
    QStringList fields(58, "none");
    fields[0] = "success";
    fields[2] = "7";
    fields[8] = "30";
    fields[23] = "4";
    ASSERT_TRUE(shell::storePractisedRecord(Fields(fields)));
    EXPECT_EQ(key::totalcoins.text(), "700");
    EXPECT_EQ(key::totaldiamonds.text(), "4");
}

TEST_F(SeenThroughKeptSaves, LevelsBeltsAndBestScoresAreTheMostThatTheStudentsWaitingSavesCarry) {
    saveLevel("7", "683", 2);
    saveLevel("7", "683", 3);
    saveLevel("7", "684", 1);
    saveLevel("8", "683", 6);
    EXPECT_EQ(kept::levels("7", "683"), 3);
    EXPECT_EQ(kept::levels("7", "684"), 1);
    EXPECT_EQ(kept::levels("7", "685"), 0);
    EXPECT_EQ(kept::levels("9", "683"), 0);
    // Counts the levels saved, 2 and 3 in one topic and 1 in the other. Adding up the highest
    // level of each topic would give 4.
    EXPECT_EQ(kept::levelsAdded("7"), 3);
    EXPECT_EQ(kept::belts("7"), std::vector{0}) << "level 3 finishes the White belt";
    // Level 6 gives the second belt alone, as no save of level 3 is waiting for this student.
    EXPECT_EQ(kept::belts("8"), std::vector{1});

    for (const int score : {40, 25})
        net::save(net::Form("update_scoreplay.php", {{"stud_id", "7"}, {"topic_id", "683"}, {"score", score}}));
    EXPECT_EQ(kept::bestScore("7", "683"), 40) << "a best score never goes down";
    EXPECT_EQ(kept::bestScore("7", "684"), 0);
}

TEST_F(SeenThroughKeptSaves, AProfileCountsTheStudentsWaitingCoinsLevelsAndBelts) {
    saveCoins("7", 800);
    for (const int level : {3, 4})
        saveLevel("7", "683", level);
    saveLevel("8", "683", 6);
    QStringList fields(28, "0");
    fields[0] = "success";
    fields[3] = "500";
    fields[4] = "2";
    fields[22] = "0,0,0,0,0,0,0,0,0";
    // Set before the record is stored, since it tells whose waiting saves to count.
    key::profilestud_id = "7";
    ASSERT_TRUE(storeProfileRecord(fields.join("-$-")));
    EXPECT_EQ(key::pcoins(), "800");
    // The record's 2 levels and the 2 waiting ones make 4. Level 3 is among them and finishes a
    // belt, so the first of the nine belt counts goes from 0 to 1. Student 8's level 6 adds
    // nothing here.
    EXPECT_EQ(key::plevel(), "4");
    EXPECT_EQ(key::abeltsArr().texts().join(','), "1,0,0,0,0,0,0,0,0");
    EXPECT_EQ(key::tot_achieved_belts(), 1);

    key::profilestud_id = "9";
    ASSERT_TRUE(storeProfileRecord(fields.join("-$-")));
    EXPECT_EQ(key::pcoins(), "500") << "another child's profile is as the server holds it";
    EXPECT_EQ(key::tot_achieved_belts(), 0);
}

} // namespace
} // namespace velmora
