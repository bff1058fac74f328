// The native forms that make an account or fill in its details.
#include "model/phones.h"
#include "model/progress.h"
#include "routes/native.h"
#include "routes/routes.h"

namespace velmora::server {
namespace {

Reply account(const Call& call) {
    const Student student = call.student();
    return jsonSuccess({{"name", student.name},
                        {"gender", student.gender},
                        {"class_id", student.ownClass},
                        {"school", student.school},
                        {"state", student.state},
                        {"city", student.city},
                        {"board", student.board},
                        {"coins", student.coins},
                        {"belts", countBelts(call.database, student.id)},
                        {"accounts", countAccounts(call.database, student.phone)},
                        {"centre", student.centre},
                        {"locked", student.topicsLocked}});
}

Reply addAccount(const Call& call) {
    const qint64 phone = call.student().phone;
    const qint64 id = addStudent(call.database, phone, role::student, introduction(call));
    return jsonSuccess({{"stud_id", idText(id)}, {"accounts", countAccounts(call.database, phone)}});
}

Reply signedUp(const Call& call, qint64 id) {
    return jsonSuccess({{"phone", call.form.text("phone")}, {"stud_id", idText(id)}});
}

/// Nobody has proved yet that the number is theirs, so signing up again changes nothing.
Reply signUpTeacher(const Call& call) {
    const Details details{.name = requiredName(call),
                          .centre = call.form.required("centre", "Please enter the name of your centre."),
                          .centreLocation = call.form.detail("location")};
    const qint64 phone = ensurePhone(call.database, call.form.phoneNumber("phone"));
    for (const Student& known : studentsOnPhone(call.database, phone))
        if (known.isTeacher())
            return signedUp(call, known.id);
    return signedUp(call, addStudent(call.database, phone, role::teacher, details));
}

/// The user record has one expert flag for a whole phone, so an expert needs a number without other accounts.
Reply signUpExpert(const Call& call) {
    const Details details{.name = requiredName(call)};
    const qint64 phone = ensurePhone(call.database, call.form.phoneNumber("phone"));
    if (const auto known = studentsOnPhone(call.database, phone); !known.empty()) {
        if (!known.front().expert)
            throw Refusal{"This number is in use already. Please give another."};
        return signedUp(call, known.front().id);
    }
    const qint64 id = addStudent(call.database, phone, role::student, details);
    call.database.run("UPDATE students SET expert = 1 WHERE id = ?", {id});
    return signedUp(call, id);
}

Reply save(const Call& call, const Details& details) {
    changeDetails(call.database, call.student().id, details);
    return jsonSuccess();
}

QString requiredSchool(const Call& call) {
    return call.form.required("school", "Please enter the name of your school.");
}

Reply saveSchool(const Call& call) {
    const QString classId = call.form.detail("class_id").isEmpty() ? QString() : call.classId("class_id");
    return save(call, {.name = call.form.detail("name"),
                       .pickedClass = classId,
                       .ownClass = classId,
                       .school = requiredSchool(call),
                       .state = call.form.detail("state"),
                       .city = call.form.detail("city")});
}

Reply saveBoard(const Call& call) {
    return save(call, {.board = call.form.required("board", "Please choose a board.")});
}

Reply saveOlympiadStudent(const Call& call) {
    Details details = introduction(call);
    details.school = requiredSchool(call);
    return save(call, details);
}

} // namespace

Routes nativeAccountRoutes() {
    return {
        {"native/account", account},
        {"native/add_account", addAccount},
        {"native/signup_teacher", signUpTeacher},
        {"native/signup_expert", signUpExpert},
        {"native/school_info", saveSchool},
        {"native/board", saveBoard},
        {"native/olympiad_student", saveOlympiadStudent},
    };
}

} // namespace velmora::server
