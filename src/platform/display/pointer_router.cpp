/*
 * Finds the frontmost node under a point and leads pointer events to the handlers on it and its
 * ancestors. A press records the chain from the node hit up to the root, and moves and the release
 * go to that chain wherever the pointer is, until the release empties it. With nothing pressed,
 * moves drive hovering instead. Wheel and pinch go to the nearest node with such a handler.
 */
#include "platform/display/pointer_router.h"

namespace velmora {

Node* PointerRouter::hit(Node& node, QPointF point) {
    if (!node.isVisible() || node.opacity() <= 0 || !node.isEnabled())
        return nullptr;
    const auto covers = [&] { return node.rect().contains(node.mapFromScene(point)); };
    if (node.flags().testFlag(Node::ItemClipsChildrenToShape) && !covers())
        return nullptr;

    // Children come in stacking order, so the last is tried first and the topmost wins.
    const QList<QGraphicsItem*> children = node.childItems();
    for (QGraphicsItem* item : children | std::views::reverse)
        if (Node* child = Node::liveNode(item))
            if (Node* found = hit(*child, point))
                return found;

    // A node with only hover, wheel or pinch handlers is not hit itself; nearestWith reaches it
    // only from a hit descendant.
    const Node::Input* input = node.input_.get();
    return input && (input->tap || input->press || input->blocking) && covers() ? &node : nullptr;
}

template <class Handler>
Node* PointerRouter::nearestWith(Handler Node::Input::*handler, QPointF point) const {
    Node* node = nodeAt(point);
    while (node && !(node->input_ && (*node->input_).*handler))
        node = node->parentNode();
    return node;
}

void PointerRouter::tell(Node::PointerHandler Node::Input::*handler) {
    // Loops over a copy, since a handler may change the chain; a Ref whose node has gone is
    // skipped.
    for (const Ref<Node>& node : std::vector(pressed_))
        if (node && node->input_)
            if (const auto call = (*node->input_).*handler)
                call(pointer_);
}

bool PointerRouter::isOverTarget() const {
    return pressed_.front() && nodeAt(pointer_.position) == pressed_.front().get();
}

void PointerRouter::press(QPointF point) {
    pointer_ = {point, point};
    pressed_.clear();
    for (Node* node = nodeAt(point); node; node = node->parentNode())
        pressed_.emplace_back(node);
    if (pressed_.empty())
        return;
    pressed_.front()->showPressed(true);
    tell(&Node::Input::press);
}

void PointerRouter::move(QPointF point) {
    if (pressed_.empty())
        return hover(point);
    pointer_.position = point;
    tell(&Node::Input::move);
    if (pressed_.front())
        pressed_.front()->showPressed(isOverTarget());
}

void PointerRouter::release(QPointF point) {
    if (pressed_.empty())
        return;
    pointer_.position = point;
    // Set before the release handlers run, so they see it: a press that slid off its node gives
    // false.
    pointer_.tap = isOverTarget();
    tell(&Node::Input::release);

    // The chain is emptied before the tap runs, so the tap finds no press still held.
    const Ref<Node> target = std::exchange(pressed_, {}).front();
    if (!target)
        return;
    target->showPressed(false);
    if (pointer_.tap && target->takesTaps())
        Action(target->input_->tap)();
}

void PointerRouter::hover(QPointF point) {
    Node* node = nearestWith(&Node::Input::hover, point);
    if (node == hovered_.get())
        return;
    // The old node hears false before the new one hears true, each through a copy that outlives a
    // handler replaced during the call.
    if (hovered_ && hovered_->input_->hover)
        std::function(hovered_->input_->hover)(false);
    hovered_ = node;
    if (hovered_)
        std::function(node->input_->hover)(true);
}

void PointerRouter::wheel(QPointF point, double notches) {
    if (Node* node = nearestWith(&Node::Input::wheel, point))
        std::function(node->input_->wheel)(notches);
}

void PointerRouter::pinch(QPointF point, double scale, double rotation) {
    if (Node* node = nearestWith(&Node::Input::pinch, point))
        std::function(node->input_->pinch)(scale, rotation);
}

} // namespace velmora
