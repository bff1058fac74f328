/*
 * Offers a chat with an expert, sends the request and confirms it. One layer holds both dialogs,
 * from state 2 up to "msg"; a tap on the green button runs `askForChat`, and a reply that went
 * through moves the clip on to "msg".
 */
#include "funzone/chat_offer.h"

#include "platform/media/sound.h"
#include "platform/net/net.h"
#include "registry/keys/shell.h"

namespace velmora {

// The pop-up offers on state 2 and confirms on 3; the window offers on 4 and confirms on 5.
ChatOffer::ChatOffer(Kind kind) : Clip(stageRect), kind_(kind), offering_(kind == PopUp ? 2 : 4) {
    label("msg", offering_ + 1);
    during(2, offering_ + 1, [this](Layer& layer) { build(layer); });
    if (kind_ == Window) {
        at(3, [this] {
            if (!key::showchatwindow())
                jumpTo(1);
        });
    }
    stopAt(offering_);
    stopAt("msg");
}

void ChatOffer::build(Layer& layer) {
    auto& offer = layer.add<ui::Dialog>("woman-technologist", "Stuck on a sum?", 480);
    offer.addMessage("Chat with one of our maths experts. They will answer you soon.");
    auto& ask = offer.addButton("echat_btnmc", "Chat with an expert", ui::green);
    offer.addCloseButton("ecclose_btnmc").onTap([this] { jumpTo(1); });
    ask.onTap([this] { askForChat(); });

    at("msg", [this, &layer, &offer] {
        offer.hide();
        auto& done = layer.add<ui::Dialog>("check-mark-button", "We got your request", 480);
        done.addMessage("An expert will start a chat with you soon.");
        done.addCloseButton("ecclose_btnmc1").onTap([this] { jumpTo(1); });
        ui::confetti(ui::behind(done.card), 30);
    });
}

void ChatOffer::askForChat() {
    if (!isAt(offering_))
        return;
    sound::play("tap");
    // The confirmation follows only once the request has gone through; its words are not read.
    net::save(
        life(), net::Form("requestchat.php", {{"stud_id", key::stud_id}, {"requestchat", "yes"}}),
        [this](const net::Reply& reply) {
            // The user may have closed the offer while the request was under way; the state check
            // keeps a late reply from opening it again.
            if (reply.ok && isAt(offering_))
                jumpTo("msg");
        },
        [](const net::Reply& reply) {
            // Uses no member of the clip, only the key, which makes the window close itself on
            // state 3 from now on.
            if (reply.ok)
                key::showchatwindow = false;
        });
}

} // namespace velmora
