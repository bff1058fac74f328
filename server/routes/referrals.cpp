// Referral codes, which bring diamonds to both their owner and the student who enters them.
#include "model/phones.h"
#include "routes/routes.h"

#include <QRandomGenerator>

namespace velmora::server {
namespace {

using separator::comma;

// Each side gets this amount, so one accepted code hands out 20 diamonds. It is also written into
// the referral's row, so a later change leaves the amounts of earlier referrals as they were.
constexpr int reward = 10;
constexpr int codeLength = 6;

// The 32 symbols in six places give 32^6, about 1.07 billion codes. They are capitals and digits
// only, which is why enterCode can raise what was typed to upper case before it looks for the
// owner.
QString randomCode() {
    // Without the letters and digits that a child could take for one another.
    static const QString symbols = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString code;
    while (code.size() < codeLength)
        code += symbols[QRandomGenerator::system()->bounded(symbols.size())];
    return code;
}

Reply ownCode(const Call& call) {
    // OR IGNORE leaves the row as it was when the code breaks a uniqueness rule, and the next turn
    // draws another. The loop ends because the student is read again after each update.
    while (call.student().referralCode.isEmpty())
        call.database.run("UPDATE OR IGNORE students SET referral_code = ? WHERE id = ?",
                          {randomCode(), call.student().id});
    return success(separator::dash, {call.student().referralCode});
}

Reply enterCode(const Call& call) {
    const Student student = call.student();
    const auto owner = call.database.row("SELECT id, phone FROM students WHERE referral_code = ?",
                                         {call.form.detail("refcode").toUpper()});
    if (!owner)
        throw Refusal{"This code is not known. Please check it."};
    if (owner->number("id") == student.id)
        throw Refusal{"This is your own code. Share it with a friend!"};
    // The insert comes before the diamonds are added, so an ignored row ends in the refusal with
    // nothing paid to either side.
    if (!call.database.run("INSERT OR IGNORE INTO referrals (student, owner, diamonds, entered) VALUES (?, ?, ?, ?)",
                           {student.id, owner->number("id"), reward, call.now.toSecsSinceEpoch()}))
        throw Refusal{"You have used a referral code already."};
    addDiamonds(call.database, owner->number("phone"), reward);
    return success(separator::dash, {QString("You have earned %1 diamonds!").arg(reward),
                                     addDiamonds(call.database, student.phone, reward)});
}

Reply ownReferrals(const Call& call) {
    const Rows rows =
        call.database.rows("SELECT shown_name, entered, diamonds FROM referrals JOIN students ON id = student"
                           " WHERE owner = ? ORDER BY entered DESC",
                           {call.student().id});
    return success(separator::dash,
                   {rows.size(), listOf(comma, rows, column("shown_name")), listOf(comma, rows, dateColumn("entered")),
                    listOf(comma, rows, column("diamonds"))});
}

} // namespace

Routes referralRoutes() {
    return {
        {"getreferralcode.php", ownCode},
        {"activaterefcode.php", enterCode},
        {"getmyreferrals.php", ownReferrals},
    };
}

} // namespace velmora::server
