// Diamonds and their redemption. A payout is a file in the outbox; no money moves.
#include "content/offers.h"
#include "model/devices.h"
#include "model/phones.h"
#include "routes/routes.h"

namespace velmora::server {
namespace {

using separator::comma;

// The upper bound given for the diamonds of one award; the lower is 1, so that an award cannot
// take any away.
constexpr qint64 largestAward = 100'000;

/// A teacher who plays as her student wins the family its diamonds, but is not told their balance.
Reply awardDiamonds(const Call& call) {
    const Student student = call.student();
    const qint64 balance = addDiamonds(call.database, student.phone, call.form.number("diamonds", 1, largestAward));
    // A key that does not open the phone gets a bare success, though the diamonds were added all
    // the same.
    return opensPhone(call.database, call.key, student.phone) ? success(comma, {balance}) : success();
}

Reply savePayoutNumber(const Call& call) {
    // The number is kept in the phone's row, so accounts that share the phone share it too.
    call.database.run("UPDATE phones SET payout_number = ? WHERE id = ?",
                      {call.form.phoneNumber("phonevar"), call.ownStudent().phone});
    return success();
}

// The checks come before the first write, so a refused request changes neither the balance nor the
// orders.
Reply redeem(const Call& call) {
    const Phone phone = loadPhone(call.database, call.ownStudent().phone);
    const QString payee = phone.payoutNumber.isEmpty() ? phone.number : phone.payoutNumber;
    // The request names only the diamonds, which must equal a tier's exactly; the amount to pay
    // comes from the tier.
    const auto tier = std::ranges::find(walletTiers(), call.form.number("diamonds"), &WalletTier::diamonds);
    if (tier == walletTiers().end())
        throw Refusal{"That is not on offer."};
    // A balance equal to the tier is enough: 500 against a tier of 500 passes and leaves 0, while
    // 499 is refused.
    if (phone.diamonds < tier->diamonds)
        throw Refusal{"You need more diamonds."};
    if (payee.isEmpty())
        throw Refusal{"Please give a number for the payout."};

    const qint64 balance = addDiamonds(call.database, phone.id, -tier->diamonds);
    const qint64 order =
        call.database.insert("INSERT INTO redemptions (phone, diamonds, amount, ordered) VALUES (?, ?, ?, ?)",
                             {phone.id, tier->diamonds, tier->amount, call.now.toSecsSinceEpoch()});
    // Needs the order's id, so it follows the insert. If the file cannot be written this throws,
    // and Service::run never commits the deduction and the order.
    call.outbox.send("payout",
                     {{"order", order}, {"to", payee}, {"diamonds", tier->diamonds}, {"amount", tier->amount}});
    return success(comma, {balance});
}

Reply history(const Call& call) {
    // Newest first. The lists below come from the same rows, so their entries match by position.
    const Rows rows =
        call.database.rows("SELECT * FROM redemptions WHERE phone = ? ORDER BY id DESC", {call.ownStudent().phone});
    if (rows.empty())
        return record(separator::dash, 4, {});
    return success(separator::dash,
                   {listOf(comma, rows, column("diamonds")), listOf(comma, rows, dateColumn("ordered")),
                    listOf(comma, rows, [](const Row&) { return "Ordered"; })});
}

} // namespace

Routes walletRoutes() {
    return {
        {"update_diamonds.php", awardDiamonds},
        {"update_paytmphone.php", savePayoutNumber},
        {"redeemdiamonds.php", redeem},
        {"get_diamondsredeeminfo.php", history},
    };
}

} // namespace velmora::server
