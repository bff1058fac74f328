// A student's name, school and class.
#include "routes/routes.h"

namespace velmora::server {
namespace {

// The class goes out twice, in fields 6 and 9, with "none" in place of "0". Field 8 is also "yes"
// for a teacher or an expert who has given no school.
Reply detailsRecord(const Call& call) {
    const Student student = call.student();
    return record(separator::dash, 15,
                  {{1, orNone(student.name)},
                   {2, orNone(student.gender)},
                   {3, orNone(student.school)},
                   {4, orNone(student.state)},
                   {5, orNone(student.city)},
                   {6, student.shownClass()},
                   {7, "no"}, // googleupdate
                   {8, yesOrNo(student.hasSchoolInfo())},
                   {9, student.shownClass()},
                   {10, "none"}, // no profile picture is kept here, so the app draws a face of its own
                   {12, call.address("about")},
                   {13, call.address("about")},
                   {14, call.address("about")}});
}

// The last step of the handlers that fill a Details. Fields they do not name are empty and so keep
// their stored values, which lets each handler change its own part alone. The account check runs
// while the arguments are worked out, so a refusal comes before any change.
Reply save(const Call& call, const Details& details) {
    changeDetails(call.database, call.student().id, details);
    return success();
}

Reply saveNameAndGender(const Call& call) {
    return save(
        call, {.name = call.form.required("cert_name", "Please enter a name."), .gender = call.gender("cert_gender")});
}

Reply saveFirstName(const Call& call) {
    return save(call, {.firstName = call.form.required("stud_name", "Please enter a name.")});
}

// No field is demanded here, unlike in saveNameAndGender: one that comes out empty leaves the
// stored value as it is.
Reply saveCertificateDetails(const Call& call) {
    return save(call, {.name = call.form.detail("cert_name"),
                       .gender = call.gender("cert_gender"),
                       .school = call.form.detail("cert_school"),
                       .state = call.form.detail("cert_state"),
                       .city = call.form.detail("cert_city")});
}

// Passes on the pick alone; whether the student's own class follows is left to changeDetails.
Reply savePickedClass(const Call& call) {
    return save(call, {.pickedClass = call.classId("stud_class")});
}

// Reads the same field as savePickedClass but states the own class too, so the two agree
// afterwards.
Reply saveOwnClass(const Call& call) {
    return save(call, {.pickedClass = call.classId("stud_class"), .ownClass = call.classId("stud_class")});
}

// The number is no part of Details, so it has a statement of its own. Both values are worked out
// before that runs, and an exception from either leaves the row untouched.
Reply saveMessengerNumber(const Call& call) {
    call.database.run("UPDATE students SET messenger_number = ? WHERE id = ?",
                      {call.form.phoneNumber("whatsapp_no"), call.student().id});
    return success();
}

} // namespace

Routes detailsRoutes() {
    return {
        {"getstudentdetails.php", detailsRecord},     {"savestudentnamengender.php", saveNameAndGender},
        {"savestudentfirstname.php", saveFirstName},  {"savestudentdetails.php", saveCertificateDetails},
        {"updateclass_flash.php", savePickedClass},   {"update_studentclass.php", saveOwnClass},
        {"save_whatsappno.php", saveMessengerNumber},
    };
}

} // namespace velmora::server
