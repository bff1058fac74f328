#include "native/desk.h"

#include "platform/display/drawing.h"
#include "platform/display/picture.h"
#include "platform/media/sound.h"
#include "platform/net/net.h"
#include "platform/settings.h"
#include "ui/kit.h"

#include <QFontMetricsF>
#include <QJsonDocument>
#include <QVariant>

namespace velmora::native {
namespace {

constexpr int announcementMs = 8000;

net::Request requestFor(const QString& endpoint, const net::Pairs& pairs) {
    return net::Form(settings().host + "/native/" + endpoint, pairs);
}

net::Handler answering(AnswerHandler handler) {
    return [handler = std::move(handler)](const net::Reply& reply) {
        const QJsonObject body = QJsonDocument::fromJson(reply.bytes).object();
        if (reply.serverDiskFull())
            return handler({false, ui::diskFull("Save"), body});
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

namespace {

constexpr double bannerWidth = 620, wordsWidth = 520, wordsLine = 24;
constexpr QSizeF bellSize{64, 64};
constexpr double margin = 8, searchStep = 8;
/// How long a notice waits for room, before the platform keeps it to itself.
constexpr int noticePatienceMs = 60'000;
constexpr int lookEveryMs = 250;
constexpr double swipeDistance = 24;

Node& stageRoot(Node& node) {
    Node* root = &node;
    while (Node* parent = root->parentNode())
        root = parent;
    return *root;
}

/// What a child reads, taps or looks at to answer: controls, words, pictures and drawings, on the stage, from the
/// bottom up. What fills most of it is a background, and a cover of the whole stage hides what lies beneath it.
void collectContent(Node& node, const Node* left, std::vector<QRectF>& content) {
    if (&node == left || !node.isVisible() || node.effectiveOpacity() <= 0)
        return;
    const QRectF area = node.mapRectToScene(node.rect()).intersected(stageRect);
    if (node.isBlocking() && area == stageRect)
        content.clear();
    const auto* words = dynamic_cast<const Text*>(&node);
    const bool figure = dynamic_cast<const Picture*>(&node) || dynamic_cast<const Drawing*>(&node);
    const bool background = area.width() * area.height() > stageRect.width() * stageRect.height() / 2;
    if (!area.isEmpty() && !background && (node.takesTaps() || (words && !words->text().trimmed().isEmpty()) || figure))
        content.push_back(area);
    for (Node* child : node.childNodes())
        collectContent(*child, left, content);
}

/// The banner grows a line for words that do not fit on one.
QSizeF bannerSizeFor(const QString& words) {
    const TextStyle style = ui::body(18);
    QFont font(style.face);
    font.setPixelSize(style.size);
    const int lines = QFontMetricsF(font).horizontalAdvance(words) > wordsWidth ? 2 : 1;
    return {bannerWidth, 58 + lines * wordsLine};
}

/// Free, and not too near to anything either, so that a finger tells the notice from what lies beside it.
bool isFree(const QRectF& box, const std::vector<QRectF>& content) {
    const QRectF apart = box.adjusted(-ui::controlGap, -ui::controlGap, ui::controlGap, ui::controlGap);
    return std::ranges::none_of(content, [&](const QRectF& area) { return area.intersects(apart); });
}

/// A place of that size where the notice covers nothing: along the top or the bottom first, then anywhere.
std::optional<QRectF> roomFor(QSizeF size, const std::vector<QRectF>& content) {
    const double centredX = (stageRect.width() - size.width()) / 2;
    for (const double y : {margin, stageRect.height() - size.height() - margin})
        if (const QRectF box(QPointF(centredX, y), size); isFree(box, content))
            return box;
    for (double y = margin; y + size.height() <= stageRect.height() - margin; y += searchStep)
        for (double x = margin; x + size.width() <= stageRect.width() - margin; x += searchStep)
            if (const QRectF box(QPointF(x, y), size); isFree(box, content))
                return box;
    return std::nullopt;
}

} // namespace

void Desk::announce(const QString& heading, const QString& words, Action gone) {
    notices_.push_back({heading, words, std::move(gone), appClock().now()});
    showNextNotice();
}

bool Desk::coversContent(const Node& notice, QRectF box) {
    std::vector<QRectF> content;
    collectContent(stageRoot(*this), &notice, content);
    return !isFree(box, content);
}

void Desk::showNextNotice() {
    if (notice_ || notices_.empty() || lookingForRoom_.isRunning())
        return;
    // A notice covers no control, no words and no figure: it stands where there is room for it, or else as a bell
    // that opens it on a tap; where there is room for neither, it waits a while.
    std::vector<QRectF> content;
    collectContent(stageRoot(*this), nullptr, content);
    const std::optional<QRectF> banner = roomFor(bannerSizeFor(notices_.front().words), content);
    const std::optional<QRectF> bell = banner ? std::nullopt : roomFor(bellSize, content);
    const Notice next = notices_.front();
    if (!banner && !bell) {
        if (appClock().now() - next.since < noticePatienceMs) {
            lookingForRoom_ = life().after(lookEveryMs, [this] {
                lookingForRoom_ = {};
                showNextNotice();
            });
            return;
        }
        notices_.pop_front();
        if (next.gone)
            next.gone();
        return showNextNotice();
    }
    notices_.pop_front();

    const QRectF box = banner ? *banner : *bell;
    Node& notice = banner ? showBanner(box, next) : showBell(box, next);
    notice_ = notice;
    sound::play("notice");
    const auto putAway = [this, &notice, gone = next.gone] {
        if (notice_.get() != &notice || notice.property("leaving").toBool())
            return;
        notice.setProperty("leaving", true);
        notice.onTap({});
        ui::fadeOut(notice, 250);
        notice.life().after(250, [this, &notice, gone] {
            notice.remove();
            if (gone)
                gone();
            life().after(0, [this] { showNextNotice(); });
        });
    };
    // A swipe puts it away, as on a phone; so does a tap on the banner, while a tap on the bell opens the notice.
    notice.onTap(banner ? Action(putAway) : Action([this, &notice, next, putAway] {
        tell("bell", next.heading, next.words);
        putAway();
    }));
    notice.onRelease([putAway](Pointer& pointer) {
        if ((pointer.position - pointer.start).manhattanLength() >= swipeDistance)
            putAway();
    });
    notice.life().after(announcementMs, putAway);
    // Whatever comes beneath it later, such as the next question, is not covered either.
    notice.life().every(lookEveryMs, [this, &notice, box, putAway] {
        if (!notice.property("leaving").toBool() && coversContent(notice, box))
            putAway();
    });
}

Node& Desk::showBanner(QRectF box, const Notice& notice) {
    auto& banner = addNamed<ui::Panel>("announcement", box, ui::paper, 24, 5);
    banner.setOutline(ui::violet);
    banner.add<ui::Badge>("bell", QRectF(14, (box.height() - 54) / 2, 54, 54), ui::tint);
    banner.add<Text>(notice.heading, QRectF(82, 9, 520, 28), ui::title(22).left());
    banner.add<Text>(notice.words, QRectF(82, 38, wordsWidth, box.height() - 50), ui::body(18, ui::muted).left());
    ui::fadeIn(banner, 250);
    return banner;
}

Node& Desk::showBell(QRectF box, const Notice&) {
    auto& bell = add<ui::RoundButton>("announcement", "bell", box, ui::violet);
    ui::popIn(bell);
    ui::pulse(bell, 3, 600);
    return bell;
}

void ask(Owner& owner, const QString& endpoint, const net::Pairs& pairs, AnswerHandler handler) {
    net::ask(owner, requestFor(endpoint, pairs), answering(std::move(handler)));
}

void save(Owner& owner, const QString& endpoint, const net::Pairs& pairs, AnswerHandler handler) {
    net::save(owner, requestFor(endpoint, pairs), answering(std::move(handler)));
}

} // namespace velmora::native
