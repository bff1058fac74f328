/*
 * Keeps the tree of nodes: attaching, finding, stacking, covering, input and removal. A node
 * leaves in two steps: `remove` hides it and ends its life and that of its children at once, and
 * the objects are deleted later from the event loop. Covers and removed nodes sit in shared lists
 * of weak pointers, which turn null when a node is destroyed by other means. Running counters
 * record what was attached, shown, about to change or retired.
 */
#include "platform/display/node.h"

#include <QCoreApplication>
#include <QGraphicsScene>

namespace velmora {
namespace {

std::vector<QPointer<Node>>& removedNodes() {
    static std::vector<QPointer<Node>> nodes;
    return nodes;
}

Node* findFrom(const Node& parent, const QStringList& names, qsizetype depth) {
    const QList<QGraphicsItem*> children = parent.childItems();
    // Children come in stacking order, so going backwards finds the topmost match first.
    for (QGraphicsItem* item : children | std::views::reverse) {
        Node* child = Node::liveNode(item);
        if (!child)
            continue;
        Node* found = nullptr;
        if (child->objectName().isEmpty())
            found = findFrom(*child, names, depth);
        else if (child->objectName() == names[depth])
            found = depth + 1 == names.size() ? child : findFrom(*child, names, depth + 1);
        if (found)
            return found;
    }
    return nullptr;
}

} // namespace

Node::Node(QRectF box) {
    setFlag(ItemHasNoContents);
    setAcceptedMouseButtons(Qt::NoButton);
    setBox(box);
}

namespace {

std::vector<QPointer<Node>>& covers() {
    static std::vector<QPointer<Node>> nodes;
    return nodes;
}

/// The item and its ancestors, from the top of the tree down to it.
std::vector<const QGraphicsItem*> lineOf(const QGraphicsItem& item) {
    std::vector<const QGraphicsItem*> line;
    for (const QGraphicsItem* each = &item; each; each = each->parentItem())
        line.push_back(each);
    std::ranges::reverse(line);
    return line;
}

} // namespace

Node::~Node() = default;

void Node::setCover() {
    // Forgets covers that have been destroyed, so the list does not grow for good; the check below
    // keeps a node from being listed twice.
    std::erase_if(covers(), [](const QPointer<Node>& cover) { return cover.isNull(); });
    if (std::ranges::none_of(covers(), [this](const QPointer<Node>& cover) { return cover == this; }))
        covers().emplace_back(this);
}

QRectF Node::coveredArea() const {
    // An empty area means that nothing is surely covered. A see-through node hides nothing, and
    // for a rotated one `mapRect` would give a bounding box larger than what it covers.
    if (!isAlive() || !scene() || !isVisible() || effectiveOpacity() < 1 ||
        sceneTransform().type() > QTransform::TxScale)
        return {};
    QRectF area = sceneTransform().mapRect(opaqueBox());
    // A mask on the way up cuts the cover down to its box; a rounded one leaves its corners open.
    for (const QGraphicsItem* above = parentItem(); above; above = above->parentItem())
        if (above->flags() & ItemClipsChildrenToShape) {
            const auto* node = dynamic_cast<const Node*>(above);
            // An item that is not a `Node` may clip to an outline unknown here, so the cover
            // counts for nothing.
            if (!node || node->maskRadius_ > 0 || above->sceneTransform().type() > QTransform::TxScale)
                return {};
            area &= above->sceneTransform().mapRect(above->boundingRect());
        }
    return area;
}

bool Node::liesAbove(const QGraphicsItem& other) const {
    const std::vector<const QGraphicsItem*> mine = lineOf(*this);
    const std::vector<const QGraphicsItem*> theirs = lineOf(other);
    // Items under different top-level items are not compared, and the answer is no. Past this
    // point the lines share at least their first item, so `split - 1` below is a valid index.
    if (mine.front() != theirs.front())
        return false;
    std::size_t split = 0;
    while (split < mine.size() && split < theirs.size() && mine[split] == theirs[split])
        ++split;
    // A node lies over its ancestors and beneath its descendants.
    if (split == mine.size() || split == theirs.size())
        return split == theirs.size() && split < mine.size();
    // Where the two lines part, the siblings' stacking order decides for everything beneath them.
    const QList<QGraphicsItem*> siblings = mine[split - 1]->childItems();
    return siblings.indexOf(mine[split]) > siblings.indexOf(theirs[split]);
}

bool Node::isHiddenByCover(QRectF area) const {
    // An empty `area` stands for the whole box. What lies off the stage needs no cover.
    const QRectF onStage = sceneTransform().mapRect(area.isEmpty() ? rect() : area) & stageRect;
    if (onStage.isEmpty())
        return false;
    return std::ranges::any_of(covers(), [&](const QPointer<Node>& cover) {
        // One cover must contain the whole area; two that each hide half of it do not count.
        return cover && cover != this && cover->coveredArea().contains(onStage) && cover->liesAbove(*this);
    });
}

bool Node::stageAreaIsCovered(const QGraphicsScene* scene, QRectF area) {
    return std::ranges::any_of(covers(), [&](const QPointer<Node>& cover) {
        // Unlike `isHiddenByCover`, this does not look at stacking: a cover counts wherever it
        // lies in the scene.
        return cover && cover->scene() == scene && cover->coveredArea().contains(area);
    });
}

namespace {
// These counters never go down, so two readings that differ show that something happened in
// between.
quint64 attachedSoFar = 0;
quint64 cameIntoSightSoFar = 0;
quint64 beganToChangeSoFar = 0;
quint64 leftSoFar = 0;
} // namespace

quint64 Node::departures() {
    return leftSoFar;
}

quint64 Node::additions() {
    return attachedSoFar;
}

quint64 Node::arrivals() {
    return attachedSoFar + cameIntoSightSoFar + beganToChangeSoFar;
}

void Node::willGrowTo(double largest) {
    // Growth is noted only beyond the present scale and what is already announced: at scale 1 with
    // 1.5 announced, 1.2 changes nothing.
    if (largest <= std::max(scale(), growsTo_))
        return;
    growsTo_ = largest;
    ++beganToChangeSoFar;
}

void Node::willFadeIn() {
    fadesIn_ = true;
    ++beganToChangeSoFar;
}

double Node::takeGrowth() {
    // Reading uses the announcement up: the first call gives 1.5 in that case, the next the plain
    // scale again.
    return std::max(scale(), std::exchange(growsTo_, 0));
}

QVariant Node::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemVisibleHasChanged && value.toBool())
        ++cameIntoSightSoFar;
    // The first opacity above zero fulfils what `willFadeIn` announced.
    if (change == ItemOpacityHasChanged && value.toDouble() > 0)
        fadesIn_ = false;
    return QGraphicsObject::itemChange(change, value);
}

void Node::attach(Node& child) {
    ++attachedSoFar;
    child.setParentItem(this);
    // Needs the parent already set, since the depth is counted there. `attached` comes last, so
    // that a clip entering state 1 finds itself in place.
    child.raise();
    if (acceptsChildren())
        child.attached();
    else
        child.remove();
}

void Node::retire() {
    // Counts one for each node retired, so removing a node with two childless children adds 3.
    ++leftSoFar;
    life_.end();
    for (Node* child : childNodes())
        child->retire();
}

void Node::remove() {
    // A second call, or one on a child of a removed node, ends here, so no node is listed twice.
    if (!isAlive())
        return;
    hide();
    retire();
    // The first node of a batch queues the deletion and later ones join it. Waiting for the event
    // loop lets a node be removed from within its own action.
    if (removedNodes().empty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &Node::destroyRemoved, Qt::QueuedConnection);
    removedNodes().emplace_back(this);
}

void Node::destroyRemoved() {
    // The list is emptied before anything is deleted, so a removal set off by a destructor starts
    // a new batch. Deleting a parent also destroys its children; their pointers are then null, and
    // deleting null does nothing.
    for (const QPointer<Node>& node : std::exchange(removedNodes(), {}))
        delete node.data();
}

void Node::clear() {
    for (Node* child : childNodes())
        child->remove();
}

void Node::raise() {
    if (Node* parent = parentNode())
        setZValue(++parent->topDepth_);
}

Node* Node::parentNode() const {
    QGraphicsItem* parent = parentItem();
    return parent && parent->type() == Type ? static_cast<Node*>(parent) : nullptr;
}

std::vector<Node*> Node::childNodes() const {
    // Gives a list of its own, so callers can remove children while going through it.
    std::vector<Node*> nodes;
    forEachChild([&nodes](Node& child) { nodes.push_back(&child); });
    return nodes;
}

Node* Node::find(const QString& path) const {
    // The path begins below this node, whose own name is not part of it. An empty path finds
    // nothing, as unnamed nodes never match.
    return findFrom(*this, path.split('/'), 0);
}

QString Node::path() const {
    QStringList names;
    for (const Node* node = this; node; node = node->parentNode())
        if (!node->objectName().isEmpty())
            names.prepend(node->objectName());
    return names.join('/');
}

void Node::setBox(QRectF box) {
    // Qt requires this call before the bounds change, or the scene would go on using the old ones.
    prepareGeometryChange();
    size_ = box.size();
    setPos(box.topLeft());
    // Scaling and rotation go around the middle of the box, which moves whenever the size does.
    setTransformOriginPoint(rect().center());
}

void Node::maskToBox(double cornerRadius) {
    maskRadius_ = cornerRadius;
    setFlag(ItemClipsChildrenToShape);
}

QPainterPath Node::shape() const {
    QPainterPath outline;
    outline.addRoundedRect(rect(), maskRadius_, maskRadius_);
    return outline;
}

Node::Input& Node::input() {
    if (!input_)
        input_ = std::make_unique<Input>();
    return *input_;
}

void Node::onTap(Action action) {
    input().tap = std::move(action);
}

void Node::onFirstTap(Action action) {
    onTap([this, action = std::move(action)] {
        // Cleared before the action runs, so that a tap handler set by the action stays in place.
        onTap({});
        action();
    });
}

void Node::setBlocking(bool blocking) {
    input().blocking = blocking;
}

void Node::onPress(PointerHandler handler) {
    input().press = std::move(handler);
}

void Node::onMove(PointerHandler handler) {
    input().move = std::move(handler);
}

void Node::onRelease(PointerHandler handler) {
    input().release = std::move(handler);
}

void Node::onHover(std::function<void(bool)> handler) {
    input().hover = std::move(handler);
}

void Node::onWheel(std::function<void(double)> handler) {
    input().wheel = std::move(handler);
}

void Node::onPinch(std::function<void(double, double)> handler) {
    input().pinch = std::move(handler);
}

void Node::setDraggable(QRectF bounds) {
    // The grip is the distance from the pointer to the node's position, shared by both handlers.
    // Pressing at 130 on a node at 100 stores -30, so moving to 150 puts the node at 120.
    const auto grip = std::make_shared<QPointF>();
    onPress([this, grip](Pointer& pointer) { *grip = pos() - parentItem()->mapFromScene(pointer.start); });
    // Normalized because `std::clamp` needs its lower limit first. The bounds hold the node's
    // position, not its whole box, and are in the parent's space, so the node must have a parent
    // while dragged.
    onMove([this, grip, bounds = bounds.normalized()](Pointer& pointer) {
        const QPointF wanted = *grip + parentItem()->mapFromScene(pointer.position);
        setPos(std::clamp(wanted.x(), bounds.left(), bounds.right()),
               std::clamp(wanted.y(), bounds.top(), bounds.bottom()));
    });
}

bool Node::takesTaps() const {
    return input_ && input_->tap;
}

bool Node::activate() {
    // A node that is hidden, disabled or fully transparent refuses, and the caller learns that
    // nothing ran.
    if (!takesTaps() || !isVisible() || !isEnabled() || effectiveOpacity() <= 0)
        return false;
    showPressed(false);
    // Runs a copy: an action may replace the tap handler, as `onFirstTap` does, and would
    // otherwise destroy the function while it runs.
    Action(input_->tap)();
    return true;
}

Node* Node::enterControl() {
    // The nearest setting wins, starting with the node itself; null means that no one up the tree
    // has one.
    for (Node* node = this; node; node = node->parentNode())
        if (node->enterControl_)
            return node->enterControl_;
    return nullptr;
}

} // namespace velmora
