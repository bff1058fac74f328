/*
 * Takes user records apart by field position and spreads them over the stored keys, with two
 * tables saying which position goes where. Fields of the phone go to one key each; fields of an
 * account go to a single key or, with several accounts, to a list with one row per account. A
 * record first passes through seenThroughKeptSaves, so that waiting balances are in it before it
 * is stored. Later, useAccountRow copies a row into the single keys and keepAccountRow copies the
 * changing ones back.
 */
#include "shell/user_record.h"

#include "contracts/kept_progress.h"
#include "registry/keys/play.h"
#include "shell/shell_keys.h"

namespace velmora::shell {
namespace {

// The highest position in the two tables is 57, so a record of 58 fields has a value for each row.
constexpr int recordLength = 58;
constexpr int countField = 1;
constexpr int idField = 2;
constexpr int coinsField = 8;
constexpr int diamondsField = 23;
constexpr int roleField = 28;
constexpr int teacherField = 29;
constexpr const char* listSeparator = "-$-";

constexpr FieldRow phoneFields[] = {
    {3, key::ip_address},     {4, key::fromvelmora},        {9, key::clives},
    {11, key::advisor},       {12, key::ipcountry},         {13, key::newsignup},
    {16, key::fbpermition},   {18, key::displayparentinfo}, {19, key::rateitwithlater},
    {20, key::maintenance},   {22, key::scoreplayopenbelt}, {diamondsField, key::totaldiamonds},
    {24, key::paytmphone},    {25, key::myrefcode},         {31, key::papercheck},
    {35, key::sendotp},       {39, key::teacher_lock},      {45, key::bm_target},
    {46, key::sm_target},     {47, key::gm_target},         {48, key::bm_complexity},
    {49, key::sm_complexity}, {50, key::gm_complexity},     {57, key::isexpert},
};

struct AccountField {
    int position;
    Key single;
    ListKey list;
    /// Whether it can change while the account is in use.
    bool changes = false;
};

// A row marked true is written back by keepAccountRow. A field that starts to change in use needs
// the mark, or its change is lost when useAccountRow next copies the older value from the list.
constexpr AccountField accountFields[] = {
    {idField, key::stud_id, key::stud_idArr},
    {5, key::signup, key::signupArr},
    {6, key::stud_name, key::stud_nameArr},
    {7, key::class_id, key::class_idArr},
    {coinsField, key::totalcoins, key::totalcoinsArr, true},
    {14, key::feedback_given, key::feedback_givenArr, true},
    {15, key::beltsperday, key::beltsperdayArr, true},
    {17, key::ratethisapp, key::ratethisappArr, true},
    {21, key::googleupdate, key::googleupdateArr},
    {roleField, key::user_type, key::user_typeArr},
    {teacherField, key::teacher_id, key::teacher_idArr},
    {30, key::ishyd, key::ishydArr},
    {32, key::subjectfeedback_given, key::subjectfeedback_givenArr},
    {33, key::teacherid_alphanumeric, key::teacherid_alphanumericArr},
    {34, key::studid_alphanumeric, key::studid_alphanumericArr},
    {36, key::cert_name, key::cert_nameArr, true},
    {37, key::cert_gender, key::cert_genderArr, true},
    {38, key::opened_topics, key::opened_topicsArr},
    {42, key::tutionname, key::tutionnameArr},
    {43, key::tutionlocation, key::tutionlocationArr},
    {44, key::stud_class, key::stud_classArr},
    {51, key::schoolinfo, key::schoolinfoArr, true},
    {52, key::parenttype, key::parenttypeArr},
    {56, key::stud_first_name, key::stud_first_nameArr},
};

Fields listAt(const Fields& record, int position) {
    return Fields::split(record[position], listSeparator);
}

/// The record as the server will hold it once it has taken in the saves that wait: a balance that the child won
/// meanwhile is not read back older, nor are new balances built on an older one.
Fields seenThroughKeptSaves(const Fields& record) {
    QStringList fields = record.texts();
    if (fields.size() <= diamondsField)
        return record;
    const QStringList students = listAt(record, idField).texts();
    QStringList coins = listAt(record, coinsField).texts();
    // The two lists pair up by place, and the walk stops at the shorter. With coins "50-$-70" and
    // a kept 90 for the second student, the field becomes "50-$-90".
    for (qsizetype account = 0; account < students.size() && account < coins.size(); ++account)
        if (const auto kept = kept::coins(students[account]))
            coins[account] = *kept;
    fields[coinsField] = coins.join(listSeparator);
    // Kept coins replace the server's figure, while kept diamonds are added to it, as one field
    // serves all the students. Text that is not a whole number stays as it came.
    if (isWholeNumber(fields[diamondsField]))
        fields[diamondsField] = QString::number(record.whole(diamondsField) + kept::diamonds(students));
    return fields;
}

} // namespace

bool isSoundUserRecord(const Fields& record) {
    if (!record.success() || record.size() < recordLength || !isWholeNumber(record[countField]))
        return false;
    return std::ranges::all_of(accountFields, [&](const AccountField& field) {
        // Longer lists pass: a count of 2 accepts three entries but not one.
        return listAt(record, field.position).size() >= record.whole(countField);
    });
}

void storeUserRecord(const Fields& reply) {
    const Fields record = seenThroughKeptSaves(reply);
    // Stored first, as the loop below reads it to choose between lists and single keys.
    key::numofusers = record[countField];
    storeFields(record, phoneFields);
    for (const AccountField& field : accountFields)
        if (key::numofusers() > 1)
            field.list = listAt(record, field.position);
        else
            field.single.set(record[field.position]);
}

bool storePractisedRecord(const Fields& reply) {
    if (!reply.success() || reply.size() < recordLength)
        return false;
    const Fields record = seenThroughKeptSaves(reply);
    storeFields(record, phoneFields);
    for (const AccountField& field : accountFields)
        if (field.position != roleField && field.position != teacherField)
            field.single.set(record[field.position]);
    // The practised account's role goes to a key of its own, as user_type still holds the
    // signed-in user's.
    key::cur_user_type = record[roleField];
    return true;
}

void clearAccountLists() {
    for (const AccountField& field : accountFields)
        field.list.clear();
}

void useAccountRow(int index) {
    for (const AccountField& field : accountFields)
        field.single.set(field.list[index]);
}

void keepAccountRow() {
    // The row is found by the student id in force, so this has to run before useAccountRow puts
    // another account's id there.
    const int row = key::stud_idArr().indexOf(key::stud_id());
    for (const AccountField& field : accountFields)
        if (field.changes)
            field.list.setAt(row, field.single.text());
}

} // namespace velmora::shell
