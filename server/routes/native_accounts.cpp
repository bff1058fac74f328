// The native forms that make an account or fill in its details.
#include "model/devices.h"
#include "model/phones.h"
#include "model/progress.h"
#include "routes/native.h"
#include "routes/routes.h"

namespace velmora::server {
namespace {

Reply account(const Call& call) {
    const Student student = call.student();
    return jsonSuccess(
        {{"name", student.name},
         {"gender", student.gender},
         {"class_id", student.ownClass},
         {"school", student.school},
         {"state", student.state},
         {"city", student.city},
         {"board", student.board},
         {"coins", student.coins},
         {"belts", countBelts(call.database, student.id)},
         // A teacher sees her student's account, and nothing of the others on its number.
         {"accounts",
          opensPhone(call.database, call.key, student.phone) ? countAccounts(call.database, student.phone) : 1},
         {"centre", student.centre},
         {"locked", student.topicsLocked}});
}

Reply addAccount(const Call& call) {
    const qint64 phone = call.ownStudent().phone;
    const qint64 id = addStudent(call.database, phone, role::student, introduction(call));
    return jsonSuccess({{"stud_id", idText(id)}, {"accounts", countAccounts(call.database, phone)}});
}

Reply signedUp(const Call& call, qint64 id) {
    return jsonSuccess({{"phone", call.form.text("phone")}, {"stud_id", idText(id)}});
}

/// The first account of a number lets in the device that made it, as the number's first device, so that the sign-in
/// that follows needs no code. That sign-in finds the account, and is no sign-up.
Reply signedUpFirst(const Call& call, qint64 phone, qint64 id) {
    Reply reply = signedUp(call, id);
    reply.deviceKey =
        admitFirstDevice(call.database, phone, call.form.detail("device_id"), call.key, 0, call.now).newKey;
    return reply;
}

/// A number that holds accounts is the family's: only a device that its key lets in adds an account to it.
void checkOwnPhone(const Call& call, qint64 phone) {
    if (!opensPhone(call.database, call.key, phone))
        throw Refusal{"This number has accounts already. Sign in with it on this device first, then sign up."};
}

/// Signing up again on a number that has its teacher changes nothing and lets no device in: the sign-in that follows
/// asks a new device for the number's code.
Reply signUpTeacher(const Call& call) {
    const Details details{.name = requiredName(call),
                          .centre = call.form.required("centre", "Please enter the name of your centre."),
                          .centreLocation = call.form.detail("location")};
    const qint64 phone = ensurePhone(call.database, call.form.phoneNumber("phone"));
    const auto known = studentsOnPhone(call.database, phone);
    if (known.empty())
        return signedUpFirst(call, phone, addStudent(call.database, phone, role::teacher, details));
    for (const Student& account : known)
        if (account.isTeacher())
            return signedUp(call, account.id);
    checkOwnPhone(call, phone);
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
    return signedUpFirst(call, phone, id);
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
