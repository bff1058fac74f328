#include "app/save_notice.h"

#include "platform/display/text.h"
#include "ui/backdrop.h"
#include "ui/buttons.h"
#include "ui/panels.h"

namespace velmora {
namespace {

/// Pixels that two boxes may share before they count as meeting: the painter rounds to them.
constexpr double slack = 0.5;
/// Room kept between the plate and the stage's edges.
constexpr double edge = 8;
/// How far apart the places along the top are that the plate tries.
constexpr double step = 8;
/// How often the plate looks whether the screen beneath has changed.
constexpr int lookEveryMs = 200;

bool meets(QRectF one, QRectF other) {
    const QRectF shared = one & other;
    return shared.width() > slack && shared.height() > slack;
}

/// Whether the plate there hides no control, and no words in part: words it hides whole are its to stand in for,
/// with the plate they stand on. A title banner it covers whole or not at all, so that no end of it sticks out.
bool isClear(QRectF place, const SaveNotice::Beneath& beneath) {
    const QRectF whole = place.adjusted(-slack, -slack, slack, slack);
    const auto cut = [&](const SaveNotice::Words& words) {
        return meets(place, words.area) &&
               (!whole.contains(words.area) || (words.plate && !whole.contains(*words.plate)));
    };
    return std::ranges::none_of(beneath.controls, [&](QRectF control) { return meets(place, control); }) &&
           std::ranges::none_of(beneath.words, cut) &&
           (!beneath.title || !meets(place, *beneath.title) || whole.contains(*beneath.title));
}

/// The plate that a node's words stand on: the nearest panel, or slab's face, that holds them.
std::optional<QRectF> plateBeneath(const Node& node, QRectF window) {
    for (const Node* outer = node.parentNode(); outer; outer = outer->parentNode()) {
        const Node* plate = dynamic_cast<const ui::Panel*>(outer) ? outer : nullptr;
        if (const auto* slab = dynamic_cast<const ui::Slab*>(outer))
            plate = &slab->face;
        if (plate)
            return plate->mapRectToScene(plate->rect()) & window;
    }
    return std::nullopt;
}

/// The plate's size about the same middle, kept on the stage.
QRectF widened(QRectF box, double width) {
    QRectF wide(0, box.top(), std::max(box.width(), width), box.height());
    wide.moveCenter({box.center().x(), box.center().y()});
    if (wide.left() < edge)
        wide.moveLeft(edge);
    if (wide.right() > stageRect.right() - edge)
        wide.moveRight(stageRect.right() - edge);
    return wide;
}

void visitShown(const Node& node, QRectF window, const std::function<void(const Node&, QRectF)>& visit) {
    if (!node.isVisible() || node.opacity() <= 0)
        return;
    visit(node, window);
    if (node.flags().testFlag(Node::ItemClipsChildrenToShape))
        window &= node.mapRectToScene(node.rect());
    node.forEachChild([&](const Node& child) { visitShown(child, window, visit); });
}

/// Whether nothing beneath the node is in plain sight: a scrim, a backdrop, or a painted box over the whole stage.
bool hidesTheStage(const Node& node, QRectF area) {
    return dynamic_cast<const ui::Scrim*>(&node) || dynamic_cast<const ui::Backdrop*>(&node) ||
           (!node.flags().testFlag(Node::ItemHasNoContents) && node.readableText().isEmpty() && !ui::isFlourish(node) &&
            area.adjusted(-slack, -slack, slack, slack).contains(stageRect));
}

} // namespace

SaveNotice::SaveNotice() : Node(slot) {
    setVisible(false);
}

QString SaveNotice::wordsFor(const net::KeptSaves& saves) {
    if (saves.news == net::KeptSaves::News::Saved)
        return "All your progress is saved now!";
    if (saves.news == net::KeptSaves::News::DiskFull)
        return "This computer's disk is full. Ask a grown-up to free some space.";
    if (saves.news == net::KeptSaves::News::Damaged)
        return "Some of your progress could not be read. Velmora kept the file aside.";
    if (!saves.onDisk)
        return "Your progress cannot be saved just now. Please keep Velmora open.";
    return "Your progress is waiting to be saved. Keep playing!";
}

std::optional<QRectF> SaveNotice::placeOver(const Beneath& beneath) {
    // Over a title, the plate keeps its place and height, so that it reads as the title's message.
    QRectF along = slot;
    std::vector<QRectF> places;
    if (beneath.title) {
        along = QRectF(slot.left(), beneath.title->top(), slot.width(), beneath.title->height());
        places.push_back(widened(*beneath.title, slot.width()));
    }
    places.push_back(along);
    // Along the top, the nearest places to the slot first.
    for (double shift = step; along.left() - shift >= edge || along.right() + shift <= stageRect.right() - edge;
         shift += step)
        for (const double by : {-shift, shift})
            if (const QRectF moved = along.translated(by, 0);
                moved.left() >= edge && moved.right() <= stageRect.right() - edge)
                places.push_back(moved);
    // A title boxed in by controls is taken over at its own size.
    if (beneath.title)
        places.push_back(*beneath.title);
    const auto clear = std::ranges::find_if(places, [&](QRectF place) { return isClear(place, beneath); });
    if (clear == places.end())
        return std::nullopt;
    return *clear;
}

SaveNotice::Beneath SaveNotice::beneath() const {
    Beneath beneath;
    const Node* root = parentNode();
    if (!root)
        return beneath;
    root->forEachChild([&](const Node& screen) {
        if (&screen == this)
            return;
        visitShown(screen, stageRect, [&](const Node& node, QRectF window) {
            const QRectF area = node.mapRectToScene(node.rect()) & window;
            if (hidesTheStage(node, area)) {
                beneath = {};
                return;
            }
            if (node.takesTaps() && !area.isEmpty())
                beneath.controls.push_back(area);
            if (!node.readableText().isEmpty()) {
                const auto* text = dynamic_cast<const Text*>(&node);
                if (const QRectF words = (text ? node.mapRectToScene(text->wordsRect()) : area) & window;
                    !words.isEmpty())
                    beneath.words.push_back({words, plateBeneath(node, window)});
            }
            // A banner at the top that spans the stage's middle is the screen's title.
            if (dynamic_cast<const ui::Ribbon*>(&node) && area.top() < slot.bottom() - slot.height() / 2 &&
                area.left() < stageRect.center().x() && area.right() > stageRect.center().x() &&
                !node.isHiddenByCover())
                beneath.title = area;
        });
    });
    return beneath;
}

void SaveNotice::tell(const net::KeptSaves& saves) {
    say(wordsFor(saves), saves.news == net::KeptSaves::News::Saved);
}

void SaveNotice::say(const QString& words, bool isGood) {
    words_ = words;
    isGood_ = isGood;
    life().restart();
    looking_ = life().every(lookEveryMs, [this] { follow(); });
    appear();
}

void SaveNotice::appear() {
    const Beneath now = beneath();
    const std::optional<QRectF> place = placeOver(now);
    waiting_ = !place;
    if (waiting_)
        return setVisible(false);
    placedBy_ = now.title;
    setBox(*place);
    build();
    setVisible(true);
    setOpacity(1);
    raise();
    // Its few seconds count from when the child can read it.
    fading_ = life().after(shownMs, [this] { ui::fadeOut(*this, 400); });
    hiding_ = life().after(shownMs + 400, [this] {
        setVisible(false);
        looking_.cancel();
    });
}

void SaveNotice::build() {
    clear();
    const QRectF box = rect();
    auto& plate = addNamed<ui::Panel>("save_notice", box, isGood_ ? ui::green : ui::blue, 20, 4);
    plate.add<Picture>(isGood_ ? "check-mark-button" : "floppy-disk", QRectF(10, (box.height() - 40) / 2, 40, 40));
    plate.addNamed<Text>("words", words_, QRectF(58, 4, box.width() - 68, box.height() - 8),
                         ui::body(17, ui::white).left());
}

void SaveNotice::follow() {
    // While it waits, what stood in its way may go at any time, or move aside, so it looks at every turn.
    if (waiting_)
        return appear();
    // Another screen came up beneath, the one there gained something, or words slid in under it: where a title came
    // or went, or the plate is now in the way, it stands clear again. Else it stays put rather than hop about.
    const Beneath now = beneath();
    const QRectF here(pos(), size());
    if (now.title == placedBy_ && isClear(here, now))
        return;
    placedBy_ = now.title;
    const std::optional<QRectF> place = placeOver(now);
    if (!place) {
        // Nowhere clear now: it goes, and comes back once there is room, for its few seconds again.
        waiting_ = true;
        fading_.cancel();
        hiding_.cancel();
        return setVisible(false);
    }
    if (*place != here) {
        setBox(*place);
        build();
    }
}

} // namespace velmora
