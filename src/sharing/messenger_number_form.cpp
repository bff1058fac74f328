/*
 * Runs a dialog that takes a ten-digit number, saves it to the server and then opens a support
 * chat. State 2 shows the dialog, and state 3 lays a waiting cover over it while the save runs.
 * Success opens the chat and closes the form; failure returns to state 2 with a message.
 */
#include "sharing/messenger_number_form.h"

#include "platform/device/device.h"
#include "platform/net/net.h"
#include "platform/settings.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "ui/kit.h"

namespace velmora {
namespace {

constexpr int numberLength = 10;

} // namespace

wappnummc_810::wappnummc_810() {
    during(2, 3, [this](Layer& layer) { build(layer); });
    waiting_ = during(3, 3, [](Layer& layer) { layer.add<ui::WaitingCover>(); });
    stopAt(2);
    stopAt(3);
}

void wappnummc_810::build(Layer& layer) {
    auto& dialog = layer.add<ui::Dialog>("mobile-phone", "Get it on WhatsApp");
    dialog.addCloseButton().onTap([this] { jumpTo(1); });
    auto& field = dialog.card.add<ui::TextField>("wappnum_txt", dialog.addRow(56), "WhatsApp number");
    field.input.allowOnlyDigits();
    field.input.onEdit([&field] { key::whatsapp_num = field.text(); });
    msg = dialog.card.addNamed<Text>("msg", "", dialog.addRow(28), ui::body(18, ui::red));
    dialog.addButton("savewappnumbtn", "Save").onTap([this, &field] {
        // The field takes digits alone, so the length is all there is to check: nine digits are
        // refused and the dialog stays open.
        if (field.text().size() == numberLength)
            return save(field.text());
        msg->setText("Enter Your 10 digit whatsapp number!");
        field.refuse();
    });
}

void wappnummc_810::save(const QString& number) {
    key::whatsapp_num = number;
    // The cover belongs to state 3 and `waiting_` is dereferenced below, so the jump comes before
    // the request.
    jumpTo(3);
    const net::Form form("save_whatsappno.php",
                         {{"stud_id", key::stud_id}, {"whatsapp_no", number}, {"updatewhatsapp", "yes"}});
    net::save(*waiting_, form, [this](const net::Reply& reply) {
        if (!reply.fields().success()) {
            // The dialog spans states 2 and 3, so `msg` is still there to write to.
            msg->setText("That could not be saved. Please try again.");
            return jumpTo(2);
        }
        device().openUrl(settings().messengerChatPage() + "?phone=" + settings().supportPhone +
                         "&text=Please%20Send%20Me%20This%20Achievement%20Certificate!");
        jumpTo(1);
    });
}

} // namespace velmora
