/*
 * Asks for a mobile number or a one-time code in a shared form. State 2 is the entry and state 3
 * the wait for the server; a refusal goes back from 3 to 2 with a message. NumberForm checks the
 * length, then lets the derived form judge the number and submit it. The phone form may first save
 * the number on the server before it signs in, while the code form counts its open requests, since
 * an earlier one can still succeed after a later one fails.
 */
#include "shell/screens/number_forms.h"

#include "platform/net/net.h"
#include "shell/rules/markers.h"
#include "shell/shell_keys.h"
#include "ui/kit.h"

namespace velmora::shell {

NumberForm::NumberForm(Look look) : look_(look) {
    during(2, 3, [](Layer& layer) { layer.add<ui::Backdrop>(ui::Day); });
    // buildEntry calls virtual methods of the derived form, so it has to run from a layer and not
    // straight from this constructor, where the derived part does not exist yet.
    during(2, 2, [this](Layer& layer) { buildEntry(layer); });
    waiting_ = &during(3, 3, [](Layer& layer) { layer.add<ui::WaitingCover>(); });
    stopAt(2);
    stopAt(3);
}

void NumberForm::buildEntry(Layer& layer) {
    auto& dialog = layer.add<ui::Dialog>(look_.picture, look_.heading, 540);
    auto& field = dialog.card.add<ui::TextField>("number_txt", dialog.addRow(58), look_.placeholder);
    field.input.allowOnlyDigits();
    field.input.setMaximumLength(10);
    field.input.takeKeyboard();
    addRows(dialog);
    auto& message = dialog.card.addNamed<Text>("msg_txt", "", dialog.addRow(24), ui::body(18, ui::red));
    // Takes the stored refusal and clears it in one step, so it shows once and not again when the
    // entry is next built.
    if (const auto refusal = std::exchange(refusal_, std::nullopt)) {
        message.setText(*refusal);
        field.refuse();
    }

    const auto save = [this, &field, &message] {
        // The length is checked first, so problemWith can rely on it. For a phone number, nine
        // digits give the wrong-length text and stay in the field to be completed, while ten
        // digits with a leading 0 are cleared.
        const QString problem = field.text().size() == look_.digits ? problemWith(field.text()) : look_.wrongLength;
        if (problem.isEmpty())
            return submit(field.text());
        message.setText(problem);
        // A number of the right length that cannot be used is typed afresh.
        if (problem != look_.wrongLength)
            field.input.setText({});
        field.refuse();
    };
    dialog.addButton("savedetails_btnmc", "Save").onTap(save);
    field.input.onEnter(save);
    field.input.onEdit([this, &field] { typed(field.text()); });
}

void NumberForm::refuse(const QString& message) {
    // Stored before the jump because the entry is built anew on state 2 and reads it then.
    refusal_ = message;
    jumpTo(2);
}

namengendermc_27::namengendermc_27(std::function<void(const QString&)> signIn, Action typing)
    : NumberForm({"tiger-face", "Hello! What is your mobile number?", "10 digit mobile number", 10,
                  "Please Provide Your 10 digit Mobile Number"}),
      signIn_(std::move(signIn)), typing_(std::move(typing)) {}

void namengendermc_27::typed(const QString& number) {
    // Reports the first digit and the complete number, not each key press. The callback may be
    // empty.
    if (typing_ && (number.size() == 1 || number.size() == 10))
        typing_();
}

void namengendermc_27::addRows(ui::Dialog& dialog) {
    const QRectF row = dialog.addRow(58);
    // Half the row less 6 on each side of a gap of 12: a row 500 wide gives two boxes of 244. The
    // choice goes to the registry when it is made, not on Save.
    const QRectF half(row.topLeft(), QSizeF(row.width() / 2 - 6, row.height()));
    ui::TickBox::group({&dialog.card.add<ui::TickBox>("mck", "Boy", half, "boy"),
                        &dialog.card.add<ui::TickBox>("fck", "Girl", ui::gridCell(1, 2, half, 12), "girl")},
                       [](int chosen) { key::cert_gender = chosen == 0 ? "male" : "female"; });
}

QString namengendermc_27::problemWith(const QString& number) const {
    // The field takes only digits and the length is already checked, so a leading 0 is the one
    // cause left for the message to name.
    return isMobileNumber(number) ? QString() : "A mobile number never starts with 0.";
}

void namengendermc_27::submit(const QString& number) {
    // With no phone number to update on the server, sign-in starts at once and the waiting state
    // is skipped.
    if (!key::updatephonetofb())
        return signIn_(number);

    jumpTo(3);
    const net::Pairs pairs{{"fb_userid", key::fb_userid}, {"paytmphone", number}, {"update_phone", "yes"}};
    net::save(waiting(), net::Form("update_fbphone.php", pairs).alsoInQuery().asXml(),
              [this, number](const net::Reply& reply) {
                  // On failure, field 1 of the reply is shown to the user as the reason.
                  reply.fields().success() ? signIn_(number) : refuse(reply.fields()[1]);
              });
}

otpcheckmc_39::otpcheckmc_39(Action accepted, Action changeNumber)
    : NumberForm({"locked-with-key", "Enter your code", "4 digit code", 4, "Please Provide Your 4 digit OTP Number"}),
      accepted_(std::move(accepted)), changeNumber_(std::move(changeNumber)) {
    // The asks of a code end when the form closes, and only then.
    asking_ = &during(2, 3, [this](Layer&) { asksUnderWay_ = 0; });
}

void otpcheckmc_39::addRows(ui::Dialog& dialog) {
    dialog.addMessage("This number is new on this device. A code for it shows that it is really you. A number is "
                      "sent at most three codes in ten minutes, and the latest one works.");
    dialog.addButton("change_btn", "Change number", ui::Quiet).onTap([this] {
        // Closes the form before calling out, which also ends any code check still open.
        jumpTo(1);
        changeNumber_();
    });
}

void otpcheckmc_39::submit(const QString& code) {
    key::otp = code;
    jumpTo(3);
    constexpr int patienceMs = 10'000;
    // Belongs to the waiting layer, not to the request: the user can type again after ten seconds
    // while the request stays open.
    waiting().after(patienceMs, [this] { refuse("The server did not answer this time. Please try again!"); });
    // The server uses a code up when it accepts it, so an ask asked again is refused: the first one is still
    // listened to, and whichever is accepted first lets the child in.
    ++asksUnderWay_;
    const net::Pairs pairs{
        {"stud_id", key::stud_id}, {"device_id", key::udevice_id}, {"OTP", code}, {"verifyotp", "yes"}};
    // Tied to asking_, which spans entry and wait, so a late acceptance still counts after the
    // form has gone back to state 2.
    net::ask(*asking_, net::Form("verifyOTP.php", pairs).alsoInQuery().asXml(), [this](const net::Reply& reply) {
        --asksUnderWay_;
        if (reply.fields().success()) {
            // Closing first ends the other requests, so accepted_ is not called a second time by
            // one of them.
            jumpTo(1);
            return accepted_();
        }
        // Refuses only when no request is left. If a first ask is slow and a second is sent, the
        // count is 2; a refusal of one makes it 1 and the form goes on waiting, and the other
        // reply then decides.
        if (asksUnderWay_ == 0)
            refuse("That code did not work. Please try again!");
    });
}

} // namespace velmora::shell
