/*
 * Turns the server's student details record into registry keys, and stored details into words for
 * the screens. Both request builders ask the same endpoint for the student in `stud_id`.
 * `storeStudentDetails` checks a reply for a refusal before it writes anything, then copies the
 * numbered fields to their keys and decides on the picture by itself.
 */
#include "contracts/student.h"

namespace velmora {

namespace {

constexpr const char* detailsEndpoint = "getstudentdetails.php";
constexpr const char* funnyHeads = "funny_heads/";

// Field numbers of the reply and the keys they go to. Field 10, the picture, is not in the table
// because it may have to be ignored.
constexpr FieldRow detailsRecord[] = {
    {1, key::cert_name},  {2, key::cert_gender}, {3, key::cert_school},  {4, key::cert_state},
    {5, key::cert_city},  {6, key::cert_class},  {7, key::googleupdate}, {8, key::schoolinfo},
    {9, key::stud_class}, {12, key::appling},    {13, key::battlelink},  {14, key::certificatelink},
};

} // namespace

void setCurrentClass(const QString& classId) {
    key::class_id = classId;
    key::curclass = "class" + classId;
}

net::Request studentDetailsRequest() {
    return net::Form(detailsEndpoint, {{"stud_id", key::stud_id}}).alsoInQuery().asXml();
}

net::Request profileDetailsRequest() {
    return net::Form(detailsEndpoint, {{"stud_id", key::stud_id}, {"getprofile", "yes"}});
}

DetailInWords detailInWords(const QString& stored) {
    if (stored.trimmed().isEmpty() || stored == "none")
        return {"Not told yet", false};
    return {stored, true};
}

DetailInWords genderInWords(const QString& stored) {
    if (stored == "male")
        return {"Boy", true};
    if (stored == "female")
        return {"Girl", true};
    // An empty text takes the path of a missing detail, so any value but the two exact words reads
    // "Not told yet".
    return detailInWords("");
}

bool storeStudentDetails(const net::Reply& reply) {
    const Fields record = reply.fields();
    if (!record.success())
        return false;
    storeFields(record, detailsRecord);
    // "none" says that the server keeps no picture of the student's: the funny head picked at the welcome stays.
    const bool noPicture = record[10].isEmpty() || record[10] == "none";
    // With "none" in the record, "funny_heads/a.png" stays, while any other stored picture is
    // replaced by "none".
    if (!noPicture || !key::player_1_img_happy().startsWith(funnyHeads))
        key::player_1_img_happy = record[10];
    return true;
}

} // namespace velmora
