#include "drive/stage_survey.h"

#include "platform/display/text.h"
#include "sharing/certificate_body.h"
#include "ui/backdrop.h"
#include "ui/dialog.h"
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

std::vector<Remark> remarksOn(Stage& stage) {
    const std::vector<Sighting> controls = controlsOn(stage);
    const std::vector<Sighting> texts = textsOn(stage);
    std::vector<Remark> remarks = smallThings(controls, texts);
    for (std::vector<Remark> more : {crowdedControls(controls), overlappingTexts(texts, controls),
                                     controlsOffStage(controls), undimmedDialogs(stage)})
        std::ranges::move(more, std::back_inserter(remarks));
    return remarks;
}

bool isAllowed(const Remark& remark) {
    return remark.path == "shell/bmc/hit_btn";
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
