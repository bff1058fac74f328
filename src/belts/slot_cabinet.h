#pragma once

#include "platform/display/clip.h"

// The slot machine's moving parts other than its reels.
namespace velmora {

/// The casing, with its bulbs and its lever.
class SlotCabinet : public Node {
public:
    static constexpr QRectF casing{150, 108, 500, 270};
    /// The casing and its lever, on the stage, before the machine is moved.
    static constexpr QRectF outline{150, 108, 556, 270};

    /// Where a reel shows, on the stage.
    static constexpr QRectF window(int reel) { return {178.0 + reel * 150, 148, 144, 186}; }

    SlotCabinet();

    /// Pulls the lever, and lets the bulbs chase each other until `spin` ends.
    void run(Owner& spin);

private:
    void paintBulbs(QPainter& painter, QRectF row) const;
    void paintLever(QPainter& painter, QRectF box) const;

    int litBulb_ = 0;
    double pull_ = 0;
    std::vector<Node*> bulbRows_;
    Node* lever_;
};

/// The frame that lights up around a paying symbol: "en" brings it in and "ex" takes it out.
class spbox_841 : public Clip {
public:
    explicit spbox_841(QRectF window);
};

/// Sparks that race around a reel which may still complete a big win, from state 2 on.
class ReelSparks : public Clip {
public:
    explicit ReelSparks(QRectF window);
};

/// Cakes that float up behind the machine, from state 2 on.
class FloatingCakes : public Clip {
public:
    FloatingCakes();
};

/// A glint that sweeps across the reels when the last one has stopped.
class dmd_847 : public Clip {
public:
    dmd_847();
};

} // namespace velmora
