// Signing in by phone number, and the other ways to an account's record.
#include "model/devices.h"
#include "model/phones.h"
#include "routes/routes.h"
#include "routes/user_record.h"

namespace velmora::server {
namespace {

/// A number that arrives by a teacher's referral joins that teacher's tuition.
qint64 signUp(const Call& call, qint64 phone) {
    const auto teacher = findStudent(call.database, call.form.text("teacher_id").toLongLong());
    const bool referred = teacher && teacher->isTeacher();
    call.keepEvent("sign-up", {"fb_ad_refcode", "fb_referstr", "app_referrer_id", "teacher_id", "versionvar"});
    return addStudent(call.database, phone, referred ? role::tuitionStudent : role::student,
                      {.name = call.form.detail("cert_name"),
                       .gender = call.gender("cert_gender"),
                       .parentType = call.form.detail("parenttype")},
                      referred ? teacher->id : 0);
}

/// A number that signed up before it had to be a mobile number still signs in.
QString numberSigningIn(const Call& call) {
    const QString given = call.form.text("paytmphone");
    return call.database.row("SELECT 1 FROM phones WHERE number = ?", {given}) ? given
                                                                               : call.form.phoneNumber("paytmphone");
}

Reply signIn(const Call& call) {
    const QString number = numberSigningIn(call);
    const QString device = call.form.detail("device_id");
    const qint64 phone = ensurePhone(call.database, number);

    SignIn outcome;
    Admission admission;
    if (countAccounts(call.database, phone) == 0) {
        // Only a number that holds no account at all lets its first device in without a code.
        outcome.createdAccount = signUp(call, phone);
        admission = admitFirstDevice(call.database, phone, device, call.key, outcome.createdAccount, call.now);
    } else if (const auto made =
                   unfinishedSignUp(call.database, phone, device, call.key, call.keyShownFirst, call.now)) {
        outcome.createdAccount = *made;
        admission = call.key != 0 ? admitDevice(call.database, phone, device, call.key, call.now)
                                  : admitFirstDevice(call.database, phone, device, 0, *made, call.now);
    } else {
        admission = admitDevice(call.database, phone, device, call.key, call.now);
    }
    if (!admission.admitted) {
        if (const auto code = issueCode(call.database, phone, device, call.now))
            call.outbox.send("code", {{"to", number}, {"code", *code}});
        return recordBeforeCode(call, number);
    }
    Reply record = userRecord(call, separator::wide, studentsOnPhone(call.database, phone), outcome);
    record.deviceKey = admission.newKey;
    return record;
}

/// The record before the code names no account, so the code alone tells the phone; an older app names one.
Reply verifyCode(const Call& call) {
    const auto named = findStudent(call.database, call.form.text("stud_id").toLongLong());
    const Admission admission = confirmCode(call.database, named ? std::optional(named->phone) : std::nullopt,
                                            call.form.detail("device_id"), call.form.text("OTP"), call.key, call.now);
    // A wrong code is answered, not thrown, so that the try it used up is committed.
    if (!admission.admitted)
        return failure("This code is wrong or has expired.");
    Reply accepted = success();
    accepted.deviceKey = admission.newKey;
    return accepted;
}

/// A teacher who plays as her student sees nothing of what belongs to the student's number.
Reply practisedAccount(const Call& call) {
    const Student student = call.student();
    return userRecord(call, separator::comma, {student},
                      {.ownPhone = opensPhone(call.database, call.key, student.phone)});
}

/// An expert's link brings a new device, which signs in with this number and then needs the expert's code.
Reply expertNumber(const Call& call) {
    const Student expert = call.anyStudent("expert_id");
    if (!expert.expert)
        throw Refusal{"This expert is not known."};
    return success(separator::dash, {loadPhone(call.database, expert.phone).number});
}

QString socialId(const Call& call) {
    return call.form.required("fb_userid", "The social account is not known.");
}

/// A social account is only a name that anybody may give, so a number is shown or linked only to a device that
/// holds the number's key.
bool holdsKeyOf(const Call& call, qint64 phone) {
    return call.key != 0 &&
           call.database.row("SELECT 1 FROM key_phones WHERE key = ? AND phone = ?", {call.key, phone}).has_value();
}

Reply numberOfSocialAccount(const Call& call) {
    const auto phone = call.database.row("SELECT id, number FROM phones WHERE social_id = ?", {socialId(call)});
    if (phone && !holdsKeyOf(call, phone->number("id")))
        throw Forbidden{};
    return success(separator::dash, {yesOrNo(phone.has_value()), phone ? phone->text("number") : "none"});
}

Reply linkSocialAccount(const Call& call) {
    const QString number = call.form.required("paytmphone", "Please Provide Your 10 digit Mobile Number");
    const auto found = call.database.row("SELECT id FROM phones WHERE number = ?", {number});
    if (!found || !holdsKeyOf(call, found->number("id")))
        throw Forbidden{};
    const qint64 phone = found->number("id");
    if (!call.database.run("UPDATE OR IGNORE phones SET social_id = ?1 WHERE id = ?2 AND coalesce(social_id, ?1) = ?1",
                           {socialId(call), phone}))
        throw Refusal{"This number or this social account is linked to another one."};
    return success();
}

Reply teacherSignUpPage(const Call&) {
    return page("Teach with Velmora",
                {"Open your invitation in the Velmora app. It asks for your name, your number and "
                 "your tuition centre, and then opens your teacher panel."});
}

} // namespace

Routes signInRoutes() {
    return {
        {"userlogin_multiple.php", signIn},
        {"verifyOTP.php", verifyCode},
        {"getteacherstudent_data.php", practisedAccount},
        {"getexpert_phonenumber.php", expertNumber},
        {"checkfblogin.php", numberOfSocialAccount},
        {"update_fbphone.php", linkSocialAccount},
        {"teachers/app_signup_teacher.php", teacherSignUpPage},
    };
}

} // namespace velmora::server
