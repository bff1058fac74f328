// A student's public profile, with the belts and gifts it shows.
#include "content/offers.h"
#include "content/static_files.h"
#include "model/grades.h"
#include "model/leaderboard.h"
#include "model/progress.h"
#include "model/recipients.h"
#include "model/tallies.h"
#include "routes/routes.h"

namespace velmora::server {
namespace {

using separator::comma;

constexpr int firstRecipientField = 7;

std::vector<std::vector<Gift>> giftsByRecipient(Database& database, qint64 student) {
    std::vector<std::vector<Gift>> gifts(recipients.size());
    for (const Row& row :
         database.rows("SELECT gift, recipient FROM purchases WHERE student = ? ORDER BY id", {student}))
        if (const Gift* gift = findGift(row.number("gift")))
            gifts.at(row.number("recipient")).push_back(*gift);
    return gifts;
}

std::vector<Field> beltCounts(Database& database, qint64 student) {
    std::vector<Field> counts;
    for (int belt = 0; belt < beltNames.size(); ++belt)
        counts.emplace_back(
            database.number("SELECT count(*) FROM belts WHERE student = ? AND belt = ?", {student, belt}));
    return counts;
}

/// Anybody's profile is open to all, as the store's buyers and the toppers are.
Reply profileRecord(const Call& call) {
    Database& database = call.database;
    const Student student = call.anyStudent("stud_id");
    countOpening(database, tally::profile, student.id);
    const auto gifts = giftsByRecipient(database, student.id);
    std::vector<std::pair<int, Field>> fields{
        {2, student.shownName},
        {3, student.coins},
        {4, database.number("SELECT sum(levels) FROM progress WHERE student = ?", {student.id})},
        {5, Leaderboard(database, student, Leaderboard::Belts).ownRank()},
        {6, listOf(comma, gifts, [](const auto& group) { return group.size(); })},
        {21, openings(database, tally::profile, student.id)},
        {22, Field::list(comma, beltCounts(database, student.id))},
        {23, student.school},
        {24, student.city},
        {25, student.state},
        {27, countBelts(database, student.id)},
    };

    const auto pictureOf = [&call](const Gift& gift) { return call.address(storePicturePath(gift.picture)); };
    int position = firstRecipientField;
    size_t total = 0;
    for (const auto& group : gifts) {
        fields.emplace_back(position++, Field::list(separator::wide, {listOf(comma, group, &Gift::name),
                                                                      listOf(comma, group, pictureOf)}));
        total += group.size();
    }
    fields.emplace_back(26, total);
    return record(separator::dash, 28, fields);
}

Reply beltPage(const Call& call) {
    const Student student = call.anyStudent("id");
    const int belt = call.form.choice("belt", beltNames);
    QStringList lines;
    for (const Row& row : call.database.rows(
             "SELECT topic, earned FROM belts WHERE student = ? AND belt = ? ORDER BY id", {student.id, belt}))
        lines << topicTitle(row.number("topic")) + ", won on " + dateText(row.number("earned"));
    return page(beltNames[belt] + " Belts of " + student.shownName, lines.isEmpty() ? QStringList{"None yet."} : lines);
}

} // namespace

Routes profileRoutes() {
    return {
        {"getstudentprofile_new.php", profileRecord},
        {"my_belts.php", beltPage},
    };
}

} // namespace velmora::server
