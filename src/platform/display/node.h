#pragma once

#include "platform/clock/owner.h"

#include <QGraphicsObject>
#include <QPointer>

namespace velmora {

/// The whole stage, in its own units.
inline constexpr QRectF stageRect{0, 0, 800, 480};

/// A box of the given size around a point.
constexpr QRectF around(QPointF centre, double width, double height) {
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

/// One press of the finger or mouse, in stage units.
struct Pointer {
    QPointF start;
    QPointF position;
    /// Whether the release counts as a tap on the pressed node. A release handler may overrule it.
    bool tap = false;
};

/// Anything on the stage. It has a box in its parent's space, scales and turns about the centre of that box, and owns
/// its children, whose origin is the box's top left corner.
class Node : public QGraphicsObject {
public:
    using PointerHandler = std::function<void(Pointer&)>;

    explicit Node(QRectF box = {});
    ~Node() override;

    // Children. Later ones lie on top of earlier ones.

    template <class T = Node, class... Arguments>
    T& add(Arguments&&... arguments) {
        return adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    template <class T = Node, class... Arguments>
    T& addNamed(const QString& name, Arguments&&... arguments) {
        auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        child->setObjectName(name);
        return adopt(std::move(child));
    }

    template <class T>
    T& adopt(std::unique_ptr<T> child) {
        T& adopted = *child;
        attach(*child.release());
        return adopted;
    }

    /// Takes the node off the stage and ends all that it and its children own. It is destroyed later, so a node may
    /// be removed from within its own handler.
    void remove();
    /// Removes all children.
    void clear();
    /// Puts the node on top of its siblings.
    void raise();

    /// Nodes say so by their type, which is cheaper to ask than a cast.
    enum { Type = UserType + 1 };
    int type() const final { return Type; }
    /// The node that an item is, unless it is no node or has been removed.
    static Node* liveNode(QGraphicsItem* item) {
        Node* node = item && item->type() == Type ? static_cast<Node*>(item) : nullptr;
        return node && node->isAlive() ? node : nullptr;
    }

    Node* parentNode() const;
    /// The children, from the bottom to the top.
    std::vector<Node*> childNodes() const;
    /// Calls `visit` with each child, from the bottom to the top, without gathering them first. A child that an
    /// earlier call removes is passed over.
    template <class Visit>
    void forEachChild(Visit&& visit) const {
        for (QGraphicsItem* item : childItems())
            if (Node* child = liveNode(item))
                visit(*child);
    }
    /// The descendant that a path of names joined by "/" leads to. Unnamed nodes in between do not count.
    Node* find(const QString& path) const;
    QString path() const;

    /// The owner that lasts as long as the node.
    Owner& life() { return life_; }
    bool isAlive() const { return life_.isLive(); }

    // Shape.

    QSizeF size() const { return size_; }
    /// The box in the node's own space.
    QRectF rect() const { return {{}, size_}; }
    void setBox(QRectF box);
    /// Shows, and lets taps reach, only what lies inside the box.
    void maskToBox(double cornerRadius = 0);

    // Input. What is hidden, disabled or at alpha 0 takes none.

    /// Makes the box take taps. An empty action disarms it.
    void onTap(Action action);
    /// As `onTap`, but the first tap disarms the node.
    void onFirstTap(Action action);
    /// Keeps taps from reaching what lies beneath the box.
    void setBlocking(bool blocking = true);
    /// These follow a press on the box, or on any descendant, wherever it then goes.
    void onPress(PointerHandler handler);
    void onMove(PointerHandler handler);
    void onRelease(PointerHandler handler);
    void onHover(std::function<void(bool over)> handler);
    /// The wheel's turn in notches, positive away from the user.
    void onWheel(std::function<void(double notches)> handler);
    /// A two-finger gesture's change in scale (a factor) and in rotation (degrees).
    void onPinch(std::function<void(double scale, double rotation)> handler);
    /// Lets the finger drag the node, keeping its position within `bounds`.
    void setDraggable(QRectF bounds);

    bool takesTaps() const;
    /// Does what a tap on it would, for the keyboard, if it would take a tap now. Says whether it did.
    bool activate();
    /// Makes Enter in a one-line field inside this node tap `control`, unless the field has an Enter action of its own.
    void setEnterControl(Node& control) { enterControl_ = &control; }
    /// The control that Enter taps for a field inside this node: that of the nearest ancestor, or itself, that names
    /// one.
    Node* enterControl();
    bool isBlocking() const { return input_ && input_->blocking; }
    /// The words a person would read on the node itself.
    virtual QString readableText() const { return {}; }

    QRectF boundingRect() const override { return rect(); }
    QPainterPath shape() const override;
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    /// Destroys the nodes that were removed. The event loop does this by itself.
    static void destroyRemoved();
    /// How many nodes have been added to others so far: it changes when a screen gains something new to paint.
    static quint64 additions();
    /// How many times so far a node has been added to another, shown, or begun to grow or to fade in: it changes when
    /// a screen may have something to paint that it has not painted before.
    static quint64 arrivals();
    /// How many nodes have left so far: it changes when what a screen showed may no longer be shown anywhere.
    static quint64 departures();
    /// Tells that the node is about to grow from its scale now to `largest`, so that before the next frame its bitmaps
    /// are made for the sizes it grows through, rather than in the frames where it reaches each.
    void willGrowTo(double largest);
    /// The largest scale the node was about to grow to, once; its scale now when it was not.
    double takeGrowth();
    /// Tells that the node, wholly transparent now, begins to fade in, so that its bitmaps are made before it shows.
    void willFadeIn();
    /// Whether the node is shown, or wholly transparent and about to fade in.
    bool isShownOrFadingIn() const { return opacity() > 0 || fadesIn_; }

    // Covers: nodes that paint part of their box wholly opaque. What lies wholly beneath one that is shown need not
    // be painted.

    /// The part of the box that the node paints wholly opaque, in its own space; empty for most nodes.
    virtual QRectF opaqueBox() const { return {}; }
    /// Whether a shown cover above this node in the stacking order hides all of `area` (in the node's space; its box
    /// when empty).
    bool isHiddenByCover(QRectF area = {}) const;
    /// Whether a shown cover in `scene` hides all of `area` of the stage.
    static bool stageAreaIsCovered(const QGraphicsScene* scene, QRectF area);

protected:
    /// Called once the node is fully made and has a parent.
    virtual void attached() {}
    /// A child that is not accepted is removed at once.
    virtual bool acceptsChildren() const { return isAlive(); }
    /// Called when the node is removed, before its children are.
    virtual void retire();
    /// Lets a control show that the finger is down on it.
    virtual void showPressed(bool /*pressed*/) {}
    /// A node paints nothing unless it says so.
    void setPaints() { setFlag(ItemHasNoContents, false); }
    /// Lets the node's `opaqueBox` hide what lies beneath it.
    void setCover();
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    friend class PointerRouter;

    struct Input {
        Action tap;
        PointerHandler press, move, release;
        std::function<void(bool)> hover;
        std::function<void(double)> wheel;
        std::function<void(double, double)> pinch;
        bool blocking = false;
    };

    void attach(Node& child);
    Input& input();
    /// The part of the stage that this cover hides now; empty when it hides nothing.
    QRectF coveredArea() const;
    /// Whether this node is painted after `other`, over it.
    bool liesAbove(const QGraphicsItem& other) const;

    QSizeF size_;
    double maskRadius_ = 0;
    double topDepth_ = 0;
    double growsTo_ = 0;
    bool fadesIn_ = false;
    std::unique_ptr<Input> input_;
    QPointer<Node> enterControl_;
    Owner life_;
};

/// A pointer to a node that turns empty when the node is removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* node) : node_(node) {}
    Ref(T& node) : node_(&node) {}

    T* get() const { return node_ && node_->isAlive() ? static_cast<T*>(node_.data()) : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        // A removed node stays readable until the handler that removed it has returned.
        if (!node_)
            qFatal("a node was used after it was destroyed");
        return *static_cast<T*>(node_.data());
    }

private:
    QPointer<Node> node_;
};

} // namespace velmora
