#include "drive/stage_survey.h"

#include "platform/display/text.h"
#include "sharing/certificate_body.h"
#include "ui/backdrop.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/motion.h"
#include "ui/scrolling.h"
#include "ui/theme.h"

namespace velmora::drive {
namespace {

/// Visits all that is shown, from the bottom to the top, with the part of the stage that its masks leave it.
void visitShown(Node& node, QRectF window, const std::function<void(Node&, QRectF)>& visit) {
    if (!node.isVisible() || node.opacity() <= 0)
        return;
    visit(node, window);
    if (node.flags().testFlag(Node::ItemClipsChildrenToShape))
        window &= node.mapRectToScene(node.rect());
    node.forEachChild([&](Node& child) { visitShown(child, window, visit); });
}

QString wordsOn(Node& control) {
    QStringList words;
    visitShown(control, stageRect, [&](Node& node, QRectF) { words.append(node.readableText()); });
    words.removeAll(QString());
    return words.join(' ');
}

std::optional<QPointF> spotOf(Stage& stage, const Node& control, QRectF area) {
    for (const double across : {0.5, 0.3, 0.7, 0.1, 0.9})
        for (const double down : {0.5, 0.3, 0.7, 0.1, 0.9}) {
            const QPointF spot = area.topLeft() + QPointF(area.width() * across, area.height() * down);
            if (stage.pointer().nodeAt(spot) == &control)
                return spot;
        }
    return std::nullopt;
}

/// Pixels that two boxes may share, or lack, before a rule counts it: the painter rounds to them.
constexpr double slack = 0.5;

QRectF boxOf(const Node& node) {
    return node.mapRectToScene(node.rect());
}

/// The room between two boxes: 0 where they touch or overlap.
double roomBetween(QRectF one, QRectF other) {
    const double across = std::max({0.0, other.left() - one.right(), one.left() - other.right()});
    const double down = std::max({0.0, other.top() - one.bottom(), one.top() - other.bottom()});
    return std::hypot(across, down);
}

/// The node's box, cut to the masks it lies in but the stage's own: a scrolling list shows part of a row at its edge.
QRectF maskedBox(const Node& node) {
    QRectF box = boxOf(node);
    for (const Node* outer = node.parentNode(); outer && outer->parentNode(); outer = outer->parentNode())
        if (outer->flags().testFlag(Node::ItemClipsChildrenToShape))
            box &= boxOf(*outer);
    return box;
}

bool overlap(QRectF one, QRectF other) {
    const QRectF shared = one & other;
    return shared.width() > slack && shared.height() > slack;
}

bool isWithin(const Sighting& inner, const Sighting& outer) {
    return outer.node->isAncestorOf(inner.node.get());
}

/// Where the letters of a text stand: the line's spacing above and below them is left out, so two lines set close
/// do not count as running into each other.
QRectF inkOf(const Sighting& words) {
    const auto* text = dynamic_cast<const Text*>(words.node.get());
    if (!text)
        return words.area;
    const double spacing = text->sceneTransform().map(QLineF(0, 0, 0, text->fittedSize())).length() * 0.15;
    return words.area.adjusted(0, spacing, 0, -spacing);
}

/// Whether one node lies on top of another that is not its ancestor nor its descendant.
bool isAbove(const Node& upper, const Node& lower) {
    const QGraphicsItem* common = upper.commonAncestorItem(&lower);
    if (!common || common == &upper || common == &lower)
        return false;
    // The children of the common ancestor that lead to each: the higher, or else the later, lies on top.
    const auto branchTo = [common](const QGraphicsItem* item) {
        while (item->parentItem() != common)
            item = item->parentItem();
        return item;
    };
    const QGraphicsItem* above = branchTo(&upper);
    const QGraphicsItem* below = branchTo(&lower);
    if (above->zValue() != below->zValue())
        return above->zValue() > below->zValue();
    const QList<QGraphicsItem*> siblings = common->childItems();
    return siblings.indexOf(above) > siblings.indexOf(below);
}

/// Whether the words lie on a plate that blocks and hides the control where they meet it.
bool isOnCoverOf(const Sighting& words, const Sighting& control) {
    const QRectF meeting = inkOf(words) & control.area;
    for (const Node* plate = words.node->parentNode(); plate; plate = plate->parentNode())
        if (plate->isBlocking() && !plate->isAncestorOf(control.node.get()))
            return boxOf(*plate).contains(meeting) && isAbove(*plate, *control.node);
    return false;
}

/// Whether the words are those of the control: the field itself, words within it, or words of the same item that
/// lie wholly on it.
bool isLabelOf(const Sighting& words, const Sighting& control) {
    if (words.node.get() == control.node.get() || isWithin(words, control))
        return true;
    const Node* item = control.node->parentNode();
    return item && item->isAncestorOf(words.node.get()) &&
           control.area.adjusted(-slack, -slack, slack, slack).contains(words.area);
}

Remark remarkOn(const Sighting& seen, const QString& what) {
    return {what, seen.path, seen.text.left(40)};
}

bool isDialog(const Node& node) {
    return dynamic_cast<const ui::Dialog*>(&node) || dynamic_cast<const certmc_786*>(&node);
}

/// Whether nothing beneath the node can be seen plainly, nor tapped: a scrim, a backdrop, or another cover that
/// blocks the whole stage and is painted. A blocking box that paints nothing leaves what is beneath in plain sight.
bool coversTheStage(const Node& node) {
    return dynamic_cast<const ui::Scrim*>(&node) || dynamic_cast<const ui::Backdrop*>(&node) ||
           (node.isBlocking() && !node.flags().testFlag(Node::ItemHasNoContents) &&
            boxOf(node).adjusted(-slack, -slack, slack, slack).contains(stageRect));
}

/// Plates thinner than this are lines, such as a fraction's bar or a stroke that crosses a letter out.
constexpr double thinnestPlate = 6;

/// A plate that things stand on: a panel, or a slab's face.
const Node* plateOf(const Node& node) {
    if (const auto* slab = dynamic_cast<const ui::Slab*>(&node))
        return &slab->face;
    return dynamic_cast<const ui::Panel*>(&node) ? &node : nullptr;
}

/// Where a node's words stand on the stage, cut to the part of it that its masks leave: a text's letters without the
/// spacing of its lines, or else its box.
QRectF wordsArea(const Node& node, QRectF window) {
    const auto* text = dynamic_cast<const Text*>(&node);
    if (!text)
        return boxOf(node) & window;
    const double spacing = text->sceneTransform().map(QLineF(0, 0, 0, text->fittedSize())).length() * 0.15;
    return node.mapRectToScene(text->wordsRect()).adjusted(0, spacing, 0, -spacing) & window;
}

struct PlainWords {
    const Node* node;
    QRectF area;
};

/// Visits what is shown, from the bottom to the top, each node with the words beneath it that lie in plain sight: not
/// dimmed by a cover of the whole stage since they were drawn. The remarks it makes stand unless such a cover comes
/// later and hides the lot.
std::vector<Remark>
visitOverWords(Stage& stage,
               const std::function<void(Node&, QRectF, const std::vector<PlainWords>&, std::vector<Remark>&)>& visit) {
    std::vector<PlainWords> plain;
    std::vector<Remark> remarks;
    visitShown(stage.root(), stageRect, [&](Node& node, QRectF window) {
        if (coversTheStage(node)) {
            plain.clear();
            remarks.clear();
            return;
        }
        // Whatever paints the whole stage, such as a scene's own backdrop, hides what is beneath from sight.
        if (!node.flags().testFlag(Node::ItemHasNoContents) && !ui::isFlourish(node) && node.readableText().isEmpty() &&
            (boxOf(node) & window).adjusted(-slack, -slack, slack, slack).contains(stageRect)) {
            plain.clear();
            remarks.clear();
        }
        visit(node, window, plain, remarks);
        if (!node.readableText().isEmpty())
            if (const QRectF area = wordsArea(node, window); !area.isEmpty())
                plain.push_back({&node, area});
    });
    return remarks;
}

/// The first of the words that the box lies over, of those that are not the node's own; with `cutOnly`, only words
/// that the box cuts, leaving part of them in sight.
const PlainWords* wordsUnder(const Node& node, QRectF box, const std::vector<PlainWords>& plain, bool cutOnly = false) {
    const auto under = std::ranges::find_if(plain, [&](const PlainWords& words) {
        return !words.node->isAncestorOf(&node) && !node.isAncestorOf(words.node) && overlap(words.area, box) &&
               !(cutOnly && box.adjusted(-slack, -slack, slack, slack).contains(words.area));
    });
    return under == plain.end() ? nullptr : &*under;
}

/// Whether what lies beneath shows through the plate.
bool isSeeThrough(const Node& plate) {
    const auto* panel = dynamic_cast<const ui::Panel*>(&plate);
    return plate.effectiveOpacity() < 1 || (panel && panel->colour().alpha() < 255);
}

} // namespace

std::vector<Sighting> controlsOn(Stage& stage) {
    return controlsOn(stage, [](const Node&) { return true; });
}

std::vector<Sighting> controlsOn(Stage& stage, const std::function<bool(const Node&)>& may) {
    std::vector<Sighting> controls;
    visitShown(stage.root(), stageRect, [&](Node& node, QRectF window) {
        if (!node.takesTaps() || !may(node))
            return;
        const QRectF area = node.mapRectToScene(node.rect()) & window;
        if (const auto spot = area.isEmpty() ? std::nullopt : spotOf(stage, node, area))
            controls.push_back({node, node.path(), wordsOn(node), area, *spot});
    });
    return controls;
}

std::vector<Sighting> controlsAt(Stage& stage, const QString& wanted) {
    // A path ends in the name of the node itself or, for an unnamed one, of its nearest named ancestor.
    const QString last = wanted.section('/', -1);
    return controlsOn(stage, [&](const Node& node) {
        const Node* named = &node;
        while (named && named->objectName().isEmpty())
            named = named->parentNode();
        return (named ? named->objectName() : QString()) == last && pathMatches(node.path(), wanted);
    });
}

std::vector<Sighting> textsOn(Stage& stage) {
    std::vector<Sighting> texts;
    visitShown(stage.root(), stageRect, [&](Node& node, QRectF window) {
        if (node.isBlocking()) {
            const QRectF cover = node.mapRectToScene(node.rect()) & window;
            std::erase_if(texts, [&](const Sighting& text) { return cover.contains(text.area.center()); });
        }
        // Words that an opaque plate above them hides whole cannot be read; those of a control that taps still
        // reach are in its way all the same.
        if (const Node* plate = plateOf(node); plate && !isSeeThrough(node)) {
            const QRectF cover = (boxOf(*plate) & window).adjusted(-slack, -slack, slack, slack);
            std::erase_if(texts, [&](const Sighting& text) {
                for (const Node* owner = text.node.get(); owner; owner = owner->parentNode())
                    if (owner->takesTaps())
                        return false;
                return cover.contains(text.area);
            });
        }
        const QString words = node.readableText();
        if (words.isEmpty())
            return;
        const auto* text = dynamic_cast<Text*>(&node);
        if (const QRectF area = node.mapRectToScene(text ? text->wordsRect() : node.rect()) & window; !area.isEmpty())
            texts.push_back({node, node.path(), words, area, area.center()});
    });
    return texts;
}

std::vector<Remark> smallThings(const std::vector<Sighting>& controls, const std::vector<Sighting>& texts) {
    std::vector<Remark> remarks;
    for (const Sighting& control : controls)
        if (const QRectF area = boxOf(*control.node); std::min(area.width(), area.height()) < ui::tapSize - slack)
            remarks.push_back(remarkOn(control, "small control"));
    for (const Sighting& words : texts)
        if (const auto* text = dynamic_cast<Text*>(words.node.get()))
            if (text->sceneTransform().map(QLineF(0, 0, 0, text->fittedSize())).length() < ui::smallestType - slack)
                remarks.push_back(remarkOn(words, "small text"));
    return remarks;
}

std::vector<Remark> crowdedControls(const std::vector<Sighting>& controls) {
    std::vector<Remark> remarks;
    for (auto upper = controls.begin(); upper != controls.end(); ++upper)
        for (auto lower = controls.begin(); lower != upper; ++lower)
            if (const double room = roomBetween(upper->area, lower->area);
                room < ui::controlGap - slack && !isWithin(*upper, *lower) && !isWithin(*lower, *upper))
                remarks.push_back(
                    remarkOn(*upper, QString("control %1 px from %2 at").arg(qRound(room)).arg(lower->path)));
    return remarks;
}

std::vector<Remark> overlappingTexts(const std::vector<Sighting>& texts, const std::vector<Sighting>& controls) {
    std::vector<Remark> remarks;
    for (auto upper = texts.begin(); upper != texts.end(); ++upper)
        for (auto lower = texts.begin(); lower != upper; ++lower)
            if (overlap(inkOf(*upper), inkOf(*lower)))
                remarks.push_back(remarkOn(*upper, "text over the text " + lower->path + " at"));
    for (const Sighting& words : texts)
        for (const Sighting& control : controls)
            if (!isLabelOf(words, control) && !isOnCoverOf(words, control) && overlap(inkOf(words), control.area))
                remarks.push_back(remarkOn(words, "text over the control " + control.path + " at"));
    return remarks;
}

std::vector<Remark> controlsOffStage(const std::vector<Sighting>& controls) {
    std::vector<Remark> remarks;
    for (const Sighting& control : controls)
        if (!stageRect.adjusted(-slack, -slack, slack, slack).contains(maskedBox(*control.node)))
            remarks.push_back(remarkOn(control, "control partly off the stage"));
    return remarks;
}

std::vector<Remark> undimmedDialogs(Stage& stage) {
    std::vector<Remark> remarks;
    // Words and controls shown plainly: no cover of the whole stage has dimmed them since.
    std::vector<std::pair<QString, QRectF>> plain;
    Node* dialog = nullptr;
    visitShown(stage.root(), stageRect, [&](Node& node, QRectF window) {
        if (coversTheStage(node)) {
            plain.clear();
            return;
        }
        if (isDialog(node) && !dialog) {
            dialog = &node;
            return;
        }
        const QRectF area = boxOf(node) & window;
        if ((node.readableText().isEmpty() && !node.takesTaps()) || area.isEmpty())
            return;
        if (!dialog || !dialog->isAncestorOf(&node)) {
            plain.emplace_back(node.path(), area);
            return;
        }
        // The dialog's first words or control: what it lies over shows through around its edges.
        const auto* card = dynamic_cast<ui::Dialog*>(dialog);
        const QRectF over = boxOf(card ? card->card : *dialog);
        if (const auto beneath =
                std::ranges::find_if(plain, [&](const auto& seen) { return overlap(seen.second, over); });
            beneath != plain.end())
            remarks.push_back({"dialog over the undimmed " + beneath->first + " at", dialog->path(), {}});
        dialog = nullptr;
    });
    return remarks;
}

std::vector<Remark> platesOverWords(Stage& stage) {
    return visitOverWords(
        stage, [](Node& node, QRectF window, const std::vector<PlainWords>& plain, std::vector<Remark>& remarks) {
            // A list's scroll mark is drawn over its rows on purpose, slim and see-through.
            const bool mark = dynamic_cast<const ui::ScrollList*>(node.parentNode());
            const bool line = std::min(node.size().width(), node.size().height()) < thinnestPlate;
            // An opaque plate that hides words whole is a page laid over them; one that cuts them, or lets them show
            // through, is in their way.
            const Node* plate = plateOf(node);
            if (!plate || mark || line || isDialog(node))
                return;
            const QRectF box = boxOf(*plate) & window;
            if (const PlainWords* under = wordsUnder(node, box, plain, !isSeeThrough(node))) {
                remarks.push_back({"plate over the undimmed words " + under->node->path() + " at", node.path(),
                                   under->node->readableText().left(40)});
                return;
            }
            // Words hidden whole on a plate of their own that still shows around this one: the plate they stand on
            // is cut, as a banner whose end sticks out.
            for (const PlainWords& words : plain) {
                if (words.node->isAncestorOf(&node) || node.isAncestorOf(words.node) || !overlap(words.area, box))
                    continue;
                const Node* bearer = nullptr;
                for (const Node* outer = words.node->parentNode(); outer && !bearer; outer = outer->parentNode())
                    bearer = plateOf(*outer);
                if (bearer && !bearer->isAncestorOf(&node) && !node.isAncestorOf(bearer) &&
                    !box.adjusted(-slack, -slack, slack, slack).contains(boxOf(*bearer) & stageRect)) {
                    remarks.push_back({"plate over part of the plate " + bearer->path() + " at", node.path(),
                                       words.node->readableText().left(40)});
                    return;
                }
            }
        });
}

std::vector<Remark> motionOverWords(Stage& stage) {
    return visitOverWords(
        stage, [](Node& node, QRectF window, const std::vector<PlainWords>& plain, std::vector<Remark>& remarks) {
            if (!ui::isFlourish(node))
                return;
            const PlainWords* under = wordsUnder(node, boxOf(node) & window, plain);
            // A burst throws many copies: one remark for all that fly over the same words.
            if (under && std::ranges::none_of(remarks, [&](const Remark& remark) {
                    return remark.path == node.path() && remark.text == under->node->readableText().left(40);
                }))
                remarks.push_back({"motion over the words " + under->node->path() + " at", node.path(),
                                   under->node->readableText().left(40)});
        });
}

std::vector<Remark> wordsAtEdges(const std::vector<Sighting>& texts) {
    std::vector<Remark> remarks;
    for (const Sighting& words : texts) {
        const auto* text = dynamic_cast<const Text*>(words.node.get());
        if (!text)
            continue;
        const Node* plate = nullptr;
        for (const Node* outer = text->parentNode(); outer && !plate; outer = outer->parentNode())
            plate = plateOf(*outer);
        if (!plate)
            continue;
        const QRectF whole = wordsArea(*text, stageRect);
        const QRectF ink = inkOf(words);
        const QRectF box = boxOf(*plate);
        // Words beside the plate rather than on it, such as a caption beneath a tile, stand on something else.
        if (!overlap(ink, box))
            continue;
        // Where a list's window cuts the words, they scroll on past that side.
        const auto roomAt = [](double inside, double wholeSide, double room) {
            return std::abs(inside - wholeSide) > slack ? ui::plateMargin : room;
        };
        const double room = std::min({roomAt(ink.left(), whole.left(), ink.left() - box.left()),
                                      roomAt(ink.right(), whole.right(), box.right() - ink.right()),
                                      roomAt(ink.top(), whole.top(), ink.top() - box.top()),
                                      roomAt(ink.bottom(), whole.bottom(), box.bottom() - ink.bottom())});
        if (room < ui::plateMargin - slack)
            remarks.push_back(remarkOn(
                words,
                QString("words %1 px from the edge of %2 at").arg(qRound(std::max(room, 0.0))).arg(plate->path())));
    }
    return remarks;
}

std::vector<Remark> cutRows(Stage& stage) {
    std::vector<std::pair<Remark, QRectF>> cut;
    visitShown(stage.root(), stageRect, [&](Node& node, QRectF window) {
        // What a cover hides is not cut in anyone's sight.
        if (coversTheStage(node) || node.isBlocking())
            std::erase_if(cut, [&](const auto& row) { return (boxOf(node) & window).contains(row.second); });
        const auto* list = dynamic_cast<const ui::ScrollList*>(&node);
        if (!list || list->offset() != 0)
            return;
        const QRectF shown = boxOf(*list) & window;
        // An edge of the window at the stage's own edge lets the rows run on out of sight, which says there is more.
        const auto withinStage = [](double edge, double stageEdge) { return std::abs(edge - stageEdge) > slack; };
        for (const Node* row : list->content.childNodes()) {
            if (!row->isVisible() || row->opacity() <= 0)
                continue;
            const QRectF box = boxOf(*row);
            // A row longer than the window, such as a page of text, is read by scrolling it.
            if (!overlap(box, shown) || box.height() > shown.height() + slack || box.width() > shown.width() + slack)
                continue;
            const bool cutAbove = box.top() < shown.top() - slack && withinStage(shown.top(), stageRect.top());
            const bool cutBelow =
                box.bottom() > shown.bottom() + slack && withinStage(shown.bottom(), stageRect.bottom());
            const bool cutLeft = box.left() < shown.left() - slack && withinStage(shown.left(), stageRect.left());
            const bool cutRight = box.right() > shown.right() + slack && withinStage(shown.right(), stageRect.right());
            if (cutAbove || cutBelow || cutLeft || cutRight)
                cut.emplace_back(Remark{"row cut by the window of " + list->path() + " at", row->path(),
                                        wordsOn(const_cast<Node&>(*row)).left(40)},
                                 box & shown);
        }
    });
    std::vector<Remark> remarks;
    for (auto& [remark, area] : cut)
        remarks.push_back(std::move(remark));
    return remarks;
}

std::vector<Remark> remarksOn(Stage& stage) {
    const std::vector<Sighting> controls = controlsOn(stage);
    const std::vector<Sighting> texts = textsOn(stage);
    std::vector<Remark> remarks = smallThings(controls, texts);
    for (std::vector<Remark> more :
         {crowdedControls(controls), overlappingTexts(texts, controls), controlsOffStage(controls),
          undimmedDialogs(stage), platesOverWords(stage), motionOverWords(stage), wordsAtEdges(texts), cutRows(stage)})
        std::ranges::move(more, std::back_inserter(remarks));
    return remarks;
}

bool isAllowed(const Remark& remark) {
    // The button, and the log that it opens over whatever is on the stage, which nothing closes.
    return remark.path == "shell/bmc/hit_btn" || (remark.path == "shell/bmc" && remark.what.startsWith("plate over"));
}

bool pathMatches(const QString& path, const QString& wanted) {
    const QStringList names = path.split('/');
    const QStringList wantedNames = wanted.split('/');
    qsizetype matched = 0;
    for (const QString& name : names)
        if (matched < wantedNames.size() && name == wantedNames[matched])
            ++matched;
    return matched == wantedNames.size() && names.last() == wantedNames.last();
}

std::vector<Node*> nodesAt(Node& root, const QString& wanted) {
    std::vector<Node*> found;
    if (!root.objectName().isEmpty() && wanted.endsWith(root.objectName()) && pathMatches(root.path(), wanted))
        found.push_back(&root);
    root.forEachChild([&](Node& child) { std::ranges::copy(nodesAt(child, wanted), std::back_inserter(found)); });
    return found;
}

} // namespace velmora::drive
