#pragma once

#include "platform/display/node.h"

namespace velmora {

/// Finds what a pointer meets and hands it the press, the moves, the release and the tap. Points are in stage units.
class PointerRouter {
public:
    explicit PointerRouter(Node& root) : root_(root) {}

    /// The topmost node that takes or blocks input at a point.
    Node* nodeAt(QPointF point) const { return hit(root_, point); }

    void press(QPointF point);
    void move(QPointF point);
    void release(QPointF point);
    void wheel(QPointF point, double notches);
    void pinch(QPointF point, double scale, double rotation);

private:
    static Node* hit(Node& node, QPointF point);
    /// The nearest node, from the one at a point upwards, that has the given handler.
    template <class Handler>
    Node* nearestWith(Handler Node::Input::*handler, QPointF point) const;
    void tell(Node::PointerHandler Node::Input::*handler);
    void hover(QPointF point);
    bool isOverTarget() const;

    Node& root_;
    Pointer pointer_;
    /// The pressed node and then its ancestors.
    std::vector<Ref<Node>> pressed_;
    Ref<Node> hovered_;
};

} // namespace velmora
