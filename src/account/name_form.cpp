/*
 * Shows a dialog for a name, writes what was typed into the registry key of the form's kind, and
 * sends it to the server. The kind picks a row of a table, which sets the heading, the key, the
 * gender choice, the back position and the request. Saving moves the form from asking to saving,
 * and finish() takes it back with a message or closes it and runs the owner's action.
 */
#include "account/name_form.h"

#include "contracts/back_key.h"
#include "platform/net/net.h"
#include "registry/keys/shell.h"

namespace velmora {

namespace {

constexpr int asking = 2;
constexpr int saving = 3;
constexpr int longestName = 60;
constexpr const char* prompt = "Click here";

// Sends whatever gender the key holds, also for the kind that shows no gender choice.
net::Request nameAndGenderSave() {
    const net::Pairs pairs{{"stud_id", key::stud_id}, {"cert_name", key::cert_name}, {"cert_gender", key::cert_gender}};
    return net::Form("savestudentnamengender.php", pairs).alsoInQuery().asXml();
}

net::Request firstNameSave() {
    return net::Form("savestudentfirstname.php",
                     {{"stud_id", key::stud_id}, {"stud_name", key::stud_first_name}, {"savefirstname", "yes"}});
}

// What differs between the kinds. The constructor, build(), save() and finish() read it by kind_,
// so the rows must keep the order of the enum.
struct Variant {
    const char* heading;
    TextKey name;
    bool asksGender;
    const char* placeholder;
    const char* backPosition; ///< Null when the form does not take the back key.
    net::Request (*request)();
};

/// In the order of the kinds.
constexpr Variant variants[] = {
    {"What is your name?", key::cert_name, true, prompt, "name_n_gender", nameAndGenderSave},
    {"What is your name?", key::cert_name, false, prompt, "name_n_gender", nameAndGenderSave},
    {"What is your first name?", key::stud_first_name, false, prompt, "", firstNameSave},
    {"Your name on the certificate", key::cert_name, true, "", nullptr, nameAndGenderSave},
};

} // namespace

namengendermc_117::namengendermc_117(Kind kind, Action saved) : Clip(stageRect), kind_(kind), saved_(std::move(saved)) {
    // The dialog spans both states, so it stays in place under the waiting cover.
    during(asking, saving, [this](Layer& layer) { build(layer); });
    waiting_ = during(saving, saving, [this](Layer& layer) {
        layer.add<ui::WaitingCover>("Saving..");
        // With no reply in time, the form goes back to asking instead of staying covered.
        layer.after(ui::replyPatienceMs, [this] { finish(false, ui::noAnswer); });
    });
    // Also runs after a failed save. save() has already put the typed name in the key, so the
    // field is filled with that name again.
    stopAt(asking, [this] {
        const Variant& variant = variants[kind_];
        if (variant.backPosition)
            enterBackPosition(variant.backPosition);
        stname->input.setText(variant.name.isUnset() ? "" : variant.name());
    });
}

void namengendermc_117::build(Layer& layer) {
    const Variant& variant = variants[kind_];
    auto& dialog = layer.add<ui::Dialog>("tiger-face", variant.heading);
    stname = dialog.card.add<ui::TextField>("stname", dialog.addRow(58), variant.placeholder);
    stname->input.setMaximumLength(longestName);
    stname->input.onEnter([this] { save(); });
    if (variant.asksGender)
        addGenderChoice(dialog);
    // The row of 14 grows by 6 above and 10 below, to a height of 30.
    msg_txt =
        dialog.card.addNamed<Text>("msg_txt", "", dialog.addRow(14).adjusted(0, -6, 0, 10), ui::body(18, ui::red));
    // What the message asked for is being done.
    stname->input.onEdit([this] { msg_txt->setText({}); });
    dialog.addButton("savedetails_btnmc", "Save").onTap([this] { save(); });
}

void namengendermc_117::addGenderChoice(ui::Dialog& dialog) {
    auto& gclip = dialog.card.addNamed("gclip", dialog.addRow(60));
    // Two halves with a gap of 12: a width of 400 gives boxes of 194, the second starting at 206.
    const QRectF half(0, 0, gclip.size().width() / 2 - 6, 60);
    auto& male = gclip.add<ui::TickBox>("mck", "Boy", half, "boy");
    auto& female = gclip.add<ui::TickBox>("fck", "Girl", half.translated(half.width() + 12, 0), "girl");
    if (!key::cert_gender.isUnset())
        (key::cert_gender == "male" ? male : female).setTicked(true);
    // The order of the list gives the meaning of `chosen`: 0 is male. The key changes at the tick,
    // before any save.
    ui::TickBox::group({&male, &female}, [](int chosen) { key::cert_gender = chosen == 0 ? "male" : "female"; });
}

void namengendermc_117::save() {
    // Enter and the button both lead here; once the form is saving, a second press does nothing.
    if (!isAt(asking))
        return;
    const QString name = stname->text();
    // The prompt and the word "none" count as no name.
    if (name.isEmpty() || name == prompt || name == "none") {
        msg_txt->setText("Please type your name!");
        return stname->refuse();
    }
    // The key is written first because the request is built from the keys.
    variants[kind_].name = name;
    jumpTo(saving);
    net::save(*waiting_, variants[kind_].request(), [this](const net::Reply& reply) {
        if (reply.serverDiskFull())
            return finish(false, ui::diskFull("Save"));
        finish(reply.fields(",").success());
    });
}

void namengendermc_117::finish(bool accepted, const QString& why) {
    if (!accepted) {
        jumpTo(asking);
        return msg_txt->setText(why);
    }
    // Restores only while the back key still stands at this form's position, so a position set
    // since then is left alone.
    if (const char* position = variants[kind_].backPosition; position && key::backkeypos == position)
        restoreBackPosition();
    jumpTo(1);
    // The owner's action comes last, after the form has closed, and nothing here touches the form
    // afterwards.
    saved_();
}

} // namespace velmora
