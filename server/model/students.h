#pragma once

#include "storage/database.h"

namespace velmora::server {

namespace role {
inline constexpr auto student = "Student";
inline constexpr auto tuitionStudent = "TuitionStudent";
inline constexpr auto teacher = "Teacher";
} // namespace role

/// What can be told about an account's holder. In a change, an empty text keeps the stored one.
struct Details {
    QString name;
    QString firstName;
    QString gender;
    QString parentType;
    /// The class last picked on the class screen; "0" before the first pick.
    QString pickedClass;
    /// The class the student is in. It follows the picks until a form or a teacher has stated it.
    QString ownClass;
    QString school;
    QString state;
    QString city;
    QString board;
    QString centre;
    QString centreLocation;
};

/// An account. Teachers and experts have one too.
struct Student : Details {
    qint64 id = 0;
    qint64 phone = 0;
    QString role;
    bool expert = false;
    /// The teacher's account; 0 for none, and a teacher's own id for a teacher.
    qint64 teacher = 0;
    /// Whether that teacher keeps students to their tasks.
    bool topicsLocked = false;
    QString shownName;
    qint64 coins = 0;
    QString referralCode;
    QString messengerNumber;
    bool hasPosted = false;

    bool isTeacher() const { return role == role::teacher; }
    QString shownClass() const { return ownClass == "0" ? "none" : ownClass; }
    bool hasSchoolInfo() const { return !school.isEmpty() || isTeacher() || expert; }
};

std::optional<Student> findStudent(Database& database, qint64 id);
std::vector<Student> studentsOnPhone(Database& database, qint64 phone);
std::vector<Student> studentsOfTeacher(Database& database, qint64 teacher);

/// Returns the new account's id.
qint64 addStudent(Database& database, qint64 phone, const char* role, const Details& details, qint64 teacher = 0);
void changeDetails(Database& database, qint64 student, const Details& details);

/// The code of letters and digits that the panels show for an id.
QString publicCode(const QString& prefix, qint64 id);

} // namespace velmora::server
