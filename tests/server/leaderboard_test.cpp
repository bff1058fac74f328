#include "model/leaderboard.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace velmora::server {
namespace {

struct Player {
    QString state;
    QString city;
};

/// Places that each area treats differently: the same city name in two states, a state without a city, a city
/// without a state, and nowhere at all.
const std::vector<Player> players{
    {"Kerala", "Kochi"}, {"Kerala", "Kochi"}, {"Kerala", "Kollam"}, {"Kerala", ""}, {"Goa", "Kochi"},
    {"Goa", "Panaji"},   {"", "Kochi"},       {"", "Panaji"},       {"", ""},       {"Goa", "Panaji"},
};

/// Ties within an area and across areas; every player plays both topics, the second with other scores.
constexpr std::array scores{60, 60, 80, 60, 90, 10, 80, 60, 100, 10};

void addPlayers(SQLite::Database& file) {
    for (qsizetype id = 1; id <= qsizetype(players.size()); ++id) {
        file.exec(QString("INSERT INTO phones (id, number) VALUES (%1, '90000000%1')").arg(id).toStdString());
        SQLite::Statement student(file, "INSERT INTO students (id, phone, role, state, city) VALUES (?, ?, ?, ?, ?)");
        student.bind(1, int64_t(id));
        student.bind(2, int64_t(id));
        student.bind(3, "Student");
        student.bind(4, players[id - 1].state.toStdString());
        student.bind(5, players[id - 1].city.toStdString());
        student.exec();
    }
}

class Ranks : public testing::Test {
protected:
    QString path() const { return data.filePath("velmora.db"); }

    Student student(qint64 id) { return *findStudent(*database, id); }
    Leaderboard board(qint64 id, qint64 topic) { return {*database, student(id), Leaderboard::ScorePlay, topic}; }

    /// The rank as it was counted from every player: 1 and those with a higher score in the viewer's area.
    qint64 counted(qint64 viewer, qint64 topic, qint64 score, Area area) {
        const Student seen = student(viewer);
        std::string sql = "SELECT count(*) FROM scores WHERE board = ?1";
        if (area != Area::Nation && !seen.state.isEmpty())
            sql += " AND state = ?2";
        if (area == Area::City && !seen.city.isEmpty())
            sql += " AND city = ?3";
        return 1 + database->number(sql + " AND score > ?4",
                                    {QString("topic/%1/0").arg(topic), seen.state, seen.city, score});
    }

    /// Every viewer's rank of every score that was played, and of scores between and beyond them, in every area.
    void expectCountedRanks(const char* when) {
        for (qint64 viewer = 1; viewer <= qint64(players.size()); ++viewer)
            for (const qint64 topic : {1, 2})
                for (const qint64 score : {0, 5, 10, 11, 59, 60, 61, 80, 90, 100, 101, 200, 250})
                    for (const Area area : {Area::Nation, Area::State, Area::City})
                        EXPECT_EQ(board(viewer, topic).rankOf(score, area), counted(viewer, topic, score, area))
                            << when << ": viewer " << viewer << ", topic " << topic << ", score " << score << ", area "
                            << int(area);
    }

    QTemporaryDir data;
    std::optional<Database> database;
};

TEST_F(Ranks, TheTallyRanksAsCountingEveryPlayerDoesAsScoresRiseAndStudentsMove) {
    database.emplace(path());
    {
        SQLite::Database file(path().toStdString(), SQLite::OPEN_READWRITE);
        addPlayers(file);
    }
    for (qint64 id = 1; id <= qint64(players.size()); ++id) {
        board(id, 1).submit(scores.at(id - 1));
        board(id, 2).submit(scores.at(id - 1) * 2 % 110);
    }
    expectCountedRanks("first scores");

    // Equal scores share a rank; the nation, Kerala, and Kochi in Kerala rank 60 differently.
    EXPECT_EQ(board(1, 1).ownRank(Area::Nation), 5);
    EXPECT_EQ(board(1, 1).ownRank(Area::State), 2);
    EXPECT_EQ(board(1, 1).ownRank(Area::City), 1);
    // A city without a state is ranked among that city's players in any state.
    EXPECT_EQ(board(8, 1).ownRank(Area::City), 1);
    EXPECT_EQ(board(7, 1).ownRank(Area::City), 2);

    board(1, 1).submit(95);
    board(2, 1).submit(20);
    board(6, 1).submit(100);
    board(9, 2).submit(1000);
    expectCountedRanks("raised and lowered scores");
    EXPECT_EQ(board(2, 1).ownScore(), 60) << "a best score never goes down";

    for (const auto& [id, state, city] : std::vector<std::tuple<int, QString, QString>>{
             {1, "Goa", "Panaji"}, {4, "", "Kochi"}, {7, "Kerala", ""}, {9, "Goa", "Kochi"}, {10, "", ""}})
        database->run("UPDATE students SET state = ?, city = ? WHERE id = ?", {state, city, id});
    expectCountedRanks("moved students");
    EXPECT_EQ(board(1, 1).ownRank(Area::City), 2);
}

TEST_F(Ranks, AnEarlierDatabaseTalliesItsScoresWhenItIsFirstOpened) {
    {
        SQLite::Database file(path().toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        QFile first(":/server/schema/1.sql");
        ASSERT_TRUE(first.open(QIODevice::ReadOnly));
        file.exec(first.readAll().toStdString());
        file.exec("PRAGMA user_version = 1");
        addPlayers(file);
        for (std::size_t at = 0; at < players.size(); ++at)
            for (const int topic : {1, 2})
                file.exec(QString("INSERT INTO scores SELECT 'topic/%1/0', id, %2, state, city FROM students"
                                  " WHERE id = %3")
                              .arg(topic)
                              .arg(topic == 1 ? scores.at(at) : scores.at(at) * 2 % 110)
                              .arg(at + 1)
                              .toStdString());
    }
    database.emplace(path());
    expectCountedRanks("first open");
    EXPECT_EQ(board(1, 1).ownRank(Area::Nation), 5);

    board(3, 1).submit(85);
    database->run("UPDATE students SET state = 'Goa' WHERE id = 4");
    expectCountedRanks("after the first open");
}

} // namespace
} // namespace velmora::server
