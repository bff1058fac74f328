/*
 * Reads and writes student accounts, teachers among them. The three lookups share `studentsBy`,
 * which joins each account to its teacher's row so that a `Student` arrives with the teacher's
 * centre and topic lock filled in. Writing goes through `changeDetails`, for new accounts as well,
 * and touches only the details that were given.
 */
#include "model/students.h"

namespace velmora::server {
namespace {

Student readStudent(const Row& row) {
    Student student;
    student.name = row.text("name");
    student.firstName = row.text("first_name");
    student.gender = row.text("gender");
    student.parentType = row.text("parent_type");
    student.pickedClass = row.text("picked_class");
    student.ownClass = row.text("own_class");
    student.school = row.text("school");
    student.state = row.text("state");
    student.city = row.text("city");
    student.board = row.text("board");
    student.centre = row.text("teachers_centre");
    student.centreLocation = row.text("teachers_location");
    student.id = row.number("id");
    student.phone = row.number("phone");
    student.role = row.text("role");
    student.expert = row.flag("expert");
    // For a teacher this is her own id, because the join in `studentsBy` pairs her with herself.
    student.teacher = row.number("teachers_id");
    student.topicsLocked = row.flag("teachers_lock");
    student.shownName = row.text("shown_name");
    student.coins = row.number("coins");
    student.referralCode = row.text("referral_code");
    student.messengerNumber = row.text("messenger_number");
    student.hasPosted = row.flag("has_posted");
    return student;
}

std::vector<Student> studentsBy(Database& database, const std::string& column, qint64 value) {
    std::vector<Student> students;
    // The left join keeps students who have no teacher. The teacher's columns get names of their
    // own because `own.*` already brings in `centre` and the like. `column` becomes part of the
    // SQL text, so pass only fixed names; the value is bound.
    for (const Row& row :
         database.rows("SELECT own.*, tutor.id AS teachers_id, tutor.centre AS teachers_centre,"
                       " tutor.centre_location AS teachers_location, tutor.locks_topics AS teachers_lock"
                       " FROM students own"
                       " LEFT JOIN students tutor ON tutor.id = iif(own.role = 'Teacher', own.id, own.teacher)"
                       " WHERE own." +
                           column + " = ? ORDER BY own.id",
                       {value}))
        students.push_back(readStudent(row));
    return students;
}

} // namespace

std::optional<Student> findStudent(Database& database, qint64 id) {
    const auto found = studentsBy(database, "id", id);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::vector<Student> studentsOnPhone(Database& database, qint64 phone) {
    return studentsBy(database, "phone", phone);
}

std::vector<Student> studentsOfTeacher(Database& database, qint64 teacher) {
    return studentsBy(database, "teacher", teacher);
}

qint64 addStudent(Database& database, qint64 phone, const char* role, const Details& details, qint64 teacher) {
    // Teacher 0 means none and is stored as NULL. The row begins with just these three values, and
    // details left empty keep the table's defaults.
    const qint64 id = database.insert("INSERT INTO students (phone, role, teacher) VALUES (?, ?, nullif(?, 0))",
                                      {phone, role, teacher});
    changeDetails(database, id, details);
    return id;
}

void changeDetails(Database& database, qint64 student, const Details& details) {
    // Not every detail is read back from where it is written: `readStudent` takes `ownClass` from
    // `own_class`, and the centre and its location from the teacher's row, which is the account's
    // own row only for a teacher.
    static const std::vector<std::pair<std::string, QString Details::*>> columns{
        {"name", &Details::name},
        {"first_name", &Details::firstName},
        {"gender", &Details::gender},
        {"parent_type", &Details::parentType},
        {"picked_class", &Details::pickedClass},
        {"stated_class", &Details::ownClass},
        {"school", &Details::school},
        {"state", &Details::state},
        {"city", &Details::city},
        {"board", &Details::board},
        {"centre", &Details::centre},
        {"centre_location", &Details::centreLocation},
    };
    // An empty detail means "leave as it is", so nothing can be cleared this way.
    for (const auto& [column, member] : columns)
        if (!(details.*member).isEmpty())
            database.run("UPDATE students SET " + column + " = ? WHERE id = ?", {details.*member, student});
}

QString publicCode(const QString& prefix, qint64 id) {
    // Base 36 padded to five places: id 1000 gives "000RS" after the prefix. Longer ids are not
    // cut, so two ids never share a code under one prefix.
    return prefix + QString::number(id, 36).toUpper().rightJustified(5, '0');
}

} // namespace velmora::server
