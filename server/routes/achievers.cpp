// Who has won a belt lately.
#include "model/grades.h"
#include "routes/routes.h"

namespace velmora::server {
namespace {

using separator::comma;

// The units run from long to short and the first that fits at least once is used: 7,200 seconds
// are 0 days but 2 hours, so "2 hours ago". Below 60 seconds, or with a time in the future, no
// unit fits and the text is "just now".
QString timeAgo(qint64 seconds) {
    for (const auto& [unit, length] : {std::pair{"day", 86'400}, {"hour", 3'600}, {"minute", 60}})
        if (const qint64 count = seconds / length; count > 0)
            return QString("%1 %2%3 ago").arg(count).arg(unit, count == 1 ? "" : "s");
    return "just now";
}

QString beltName(const Row& row) {
    return beltNames.at(row.number("belt"));
}

// The six lists are read side by side: the same position in each describes the same belt. All are
// therefore built from one query's rows, newest belt first, and a new list must keep that order.
Reply classWall(const Call& call) {
    const Rows rows = call.database.rows(
        "SELECT student, shown_name, school, topic, belt, earned FROM belts JOIN students ON students.id = student"
        " WHERE class = ? ORDER BY belts.id DESC LIMIT 20",
        {call.classId("stud_class")});
    const qint64 now = call.now.toSecsSinceEpoch();
    return success(separator::dash,
                   {listOf(comma, rows, column("shown_name")),
                    listOf(comma, rows, [](const Row& row) { return topicTitle(row.number("topic")); }),
                    listOf(comma, rows, [](const Row& row) { return beltName(row).toLower(); }),
                    listOf(comma, rows, column("student")), listOf(comma, rows, column("school")),
                    listOf(comma, rows, [now](const Row& row) { return timeAgo(now - row.number("earned")); })});
}

// Looks across all classes and leaves out the student's own belts. There is one entry per belt, so
// a student with two recent belts appears twice.
Reply toCongratulate(const Call& call) {
    const Rows rows =
        call.database.rows("SELECT student, shown_name, belt FROM belts JOIN students ON students.id = student"
                           " WHERE student != ? ORDER BY belts.id DESC LIMIT 50",
                           {call.student().id});
    return success(separator::dash, {listOf(comma, rows, column("shown_name")), listOf(comma, rows, beltName),
                                     listOf(comma, rows, column("student"))});
}

} // namespace

Routes achieverRoutes() {
    return {
        {"getclasslevelbelts_fb.php", classWall},
        {"getcongratslist.php", toCongratulate},
    };
}

} // namespace velmora::server
