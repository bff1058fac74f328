#include "model/resent_saves.h"
#include "server/server_fixture.h"

// A save that waited on the device counts on the day it was made, within bounds the server checks.
namespace velmora::server {
namespace {

class DatedSaves : public ServerTest {
protected:
    DatedSaves() { student = signIn("9876543210")[2]; }

    /// Sends the next save as the app sends a kept one: an id of its own, and when it was made.
    void keptSave(const QDateTime& made) {
        saveId = withIds ? QByteArray::number(++saves, 16).rightJustified(32, '0') : QByteArray();
        saveMade = made;
    }
    /// Clears the belt's three levels and wins it, each save made at `made`.
    void winBelt(int belt, const QDateTime& made) {
        for (int level = belt * 3 + 1; level <= belt * 3 + 3; ++level) {
            keptSave(made);
            ASSERT_TRUE(
                accepts("update_streaks.php", {{"stud_id", student}, {"content_id", evenAndOdd}, {"clevel", level}}));
        }
        keptSave(made);
        static const QStringList names{"White", "Yellow", "Orange", "Green"};
        ASSERT_TRUE(accepts("update_beltcomplete.php",
                            {{"stud_id", student}, {"topic_id", evenAndOdd}, {"belt", names[belt]}}));
    }
    QString beltsToday() {
        saveId.clear();
        return signIn("9876543210").value(15);
    }
    /// Whether the topic rests today after a belt.
    QString dayLock() {
        saveId.clear();
        return ask("getuserchapterlevels.php", {{"stud_id", student}, {"topic_ids", evenAndOdd}}).value(3);
    }

    QString student;
    int saves = 0;
    bool withIds = true;
};

TEST_F(DatedSaves, ABeltWonBeforeMidnightAndTakenInAfterLocksTheDayItWasWon) {
    now = QDateTime(QDate(2026, 3, 4), QTime(23, 50));
    const QDateTime won = now;
    now = now.addSecs(20 * 60);
    winBelt(0, won);
    EXPECT_EQ(dayLock(), "no") << "the lock was yesterday's";
    EXPECT_EQ(beltsToday(), "0") << "and no belt counts as won today";
}

TEST_F(DatedSaves, AWeeklyScoreMadeInItsWeekCountsAfterTheWeeksEnd) {
    now = QDateTime(QDate(2026, 3, 8), QTime(21, 0)); // a Sunday
    const QString week = ask("get_wcontest_info.php", {{"stud_id", student}}, "-$^$-").value(8);
    const QDateTime made = now;
    now = now.addDays(2);
    keptSave(made);
    EXPECT_EQ(post("save_wc_scores.php", {{"stud_id", student}, {"wc_id", week}, {"wc_score", 40}}), "success-$-1");
}

TEST_F(DatedSaves, ATimeOutOfBoundsCountsAsNow) {
    const struct {
        const char* what;
        QDateTime made;
    } outOfBounds[] = {
        {"in the future", now.addSecs(3600 * 30)},
        {"older than a few days", now.addDays(-oldestSaveDays - 1)},
        {"before the last save", now.addDays(-1)},
    };
    // The last save was made an hour ago.
    keptSave(now.addSecs(-3600));
    ASSERT_TRUE(accepts("update_velmora_coins.php", {{"stud_id", student}, {"total_coins", 10}}));
    int belt = 0;
    for (const auto& [what, made] : outOfBounds) {
        SCOPED_TRACE(what);
        winBelt(belt++, made);
        EXPECT_EQ(dayLock(), "yes") << "the belt counts today";
        EXPECT_EQ(beltsToday(), QString::number(belt));
    }
}

TEST_F(DatedSaves, ASaveWithoutATimeOrWithoutAnIdCountsAsNow) {
    now = QDateTime(QDate(2026, 3, 5), QTime(0, 10));
    winBelt(0, {});
    EXPECT_EQ(dayLock(), "yes");
    withIds = false;
    winBelt(1, now.addDays(-1));
    EXPECT_EQ(beltsToday(), "2");
}

} // namespace
} // namespace velmora::server
