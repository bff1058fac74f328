#include "native/desk.h"

#include "platform/media/sound.h"
#include "platform/net/net.h"
#include "platform/settings.h"
#include "ui/kit.h"

#include <QJsonDocument>

namespace velmora::native {
namespace {

constexpr int announcementMs = 8000;

net::Request requestFor(const QString& endpoint, const net::Pairs& pairs) {
    return net::Form(settings().host + "/native/" + endpoint, pairs);
}

net::Handler answering(AnswerHandler handler) {
    return [handler = std::move(handler)](const net::Reply& reply) {
        const QJsonObject body = QJsonDocument::fromJson(reply.bytes).object();
        handler({body["ok"].toBool(), body["error"].toString("The server did not answer. Please try again."), body});
    };
}

} // namespace

void Desk::report(const QString& code, const QString& level) {
    life().after(0, [this, code, level] { context_.status(code, level); });
}

void Desk::leaveWith(const QString& code, const QString& level) {
    panel_.clear();
    screens_.clear();
    report(code, level);
}

bool Desk::takeBackKey() {
    for (Node* holder : {&screens_, &panel_})
        if (const std::vector<Node*> open = holder->childNodes(); !open.empty()) {
            static_cast<NativeScreen*>(open.back())->back();
            return true;
        }
    return false;
}

void Desk::tell(const QString& picture, const QString& heading, const QString& words) {
    auto& notice = open<NativeScreen>("notice");
    auto& dialog = notice.add<ui::Dialog>(picture, heading, 600);
    dialog.addMessage(words);
    dialog.addButton("ok_btn", "OK").onTap([&notice] { notice.remove(); });
}

void Desk::announce(const QString& heading, const QString& words, Action gone) {
    auto& banner = addNamed<ui::Panel>("announcement", QRectF(90, 8, 620, 104), ui::paper, 24, 5);
    banner.setOutline(ui::violet);
    // A tap on the banner stays on it, rather than pressing what it covers.
    banner.setBlocking();
    banner.add<ui::Badge>("bell", QRectF(16, 16, 66, 66), ui::tint);
    banner.add<Text>(heading, QRectF(96, 8, 508, 30), ui::title(22).left());
    banner.add<Text>(words, QRectF(96, 38, 508, 54), ui::body(18, ui::muted).left());
    ui::slideIn(banner, {0, -120});
    sound::play("notice");
    banner.life().tween(banner, {.y = -120, .delay = announcementMs, .done = [&banner, gone] {
                                     banner.remove();
                                     if (gone)
                                         gone();
                                 }});
}

void ask(Owner& owner, const QString& endpoint, const net::Pairs& pairs, AnswerHandler handler) {
    net::ask(owner, requestFor(endpoint, pairs), answering(std::move(handler)));
}

void save(Owner& owner, const QString& endpoint, const net::Pairs& pairs, AnswerHandler handler) {
    net::save(owner, requestFor(endpoint, pairs), answering(std::move(handler)));
}

} // namespace velmora::native
