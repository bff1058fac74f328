/*
 * Runs the short motions that draw the eye, by handing tweens and step functions to the life of
 * the node that moves. Entrances first put the node in its starting state, then animate it to its
 * resting one. Hops and swells share one arch function, while confetti and thrown pictures create
 * marked nodes of their own and remove them when the motion ends.
 */
#include "ui/motion.h"

#include "platform/display/drawing.h"
#include "platform/display/picture.h"
#include "platform/random.h"
#include "ui/theme.h"

#include <numbers>

namespace velmora::ui {
namespace {

constexpr double pi = std::numbers::pi;

/// The item data slot that marks a flourish.
constexpr int flourishMark = 0x464c;

template <class T>
T& flourish(T& node) {
    node.setData(flourishMark, true);
    return node;
}

/// Calls `step` with the height of an arch that rises from 0 to 1 and falls back, `times` times over.
void arches(Node& node, int times, int msEach, int delay, std::function<void(double)> step) {
    const auto arch = [times, step](double progress) {
        // With three arches the height peaks at progress 1/6, 1/2 and 5/6. The last step is set to
        // 0 outright, because the sine of a rounded multiple of pi is not exactly 0 and would
        // leave the node slightly off.
        step(progress < 1 ? std::abs(std::sin(progress * times * pi)) : 0);
    };
    node.life().animate(times * msEach, ease::linear, arch, {}, delay);
}

} // namespace

void popIn(Node& node, int delay) {
    // Read before shrinking, so a node that rests at a scale of 0.5 starts at 0.3 and returns to
    // 0.5. Call this while the node has its resting scale.
    const double scale = node.scale();
    node.setScale(scale * 0.6);
    node.life().tween(node, {.scale = scale, .ms = 320, .delay = delay, .ease = ease::backOut});
    fadeIn(node, 120, delay);
}

void fadeIn(Node& node, int ms, int delay) {
    // Not quite 0 when it starts at once, so that a cover blocks from its first moment.
    node.setOpacity(delay > 0 ? 0 : 0.01);
    node.life().tween(node, {.alpha = 1, .ms = ms, .delay = delay, .ease = ease::linear});
}

void fadeOut(Node& node, int ms, int delay) {
    node.life().tween(node, {.alpha = 0, .ms = ms, .delay = delay, .ease = ease::linear});
}

void slideIn(Node& node, QPointF offset, int ms, int delay) {
    // The place to come to is where the node stands now, so position it before calling.
    const QPointF home = node.pos();
    node.setPos(home + offset);
    node.life().tween(node, {.x = home.x(), .y = home.y(), .ms = ms, .delay = delay});
    fadeIn(node, ms / 3, delay);
}

void pulse(Node& node, int times, int delay) {
    constexpr double largest = 1.08;
    arches(node, times, 550, delay, [&node, begun = false](double height) mutable {
        // Announces the largest size once, on the first step and before the node is scaled. The
        // scale itself is absolute and ends at 1, whatever it was before.
        if (!std::exchange(begun, true))
            node.willGrowTo(largest);
        node.setScale(std::lerp(1, largest, height));
    });
}

void bob(Node& node, int times, double height) {
    // A transform of its own, so that it adds to whatever else moves the node.
    arches(node, times, 500, 0,
           [&node, height](double up) { node.setTransform(QTransform::fromTranslate(0, -height * up)); });
}

void shake(Node& node) {
    node.life().animate(400, ease::linear, [&node](double progress) {
        // Three full swings whose reach shrinks from 10 to 0, so the node ends exactly in place. A
        // quarter of the way through, the offset is 10 * 0.75 * -1 = -7.5. This sets the same
        // transform as `bob`.
        node.setTransform(QTransform::fromTranslate(10 * (1 - progress) * std::sin(progress * 6 * pi), 0));
    });
}

void countUp(Text& text, int from, int to, int ms, const QString& prefix) {
    const auto show = [&text, from, to, prefix](double progress) {
        text.setText(prefix + QString::number(qRound(std::lerp(from, to, progress))));
    };
    // Shows the starting number at once, so the old text does not stay until the first step.
    show(0);
    text.life().animate(ms, ease::regularOut, show);
}

void confetti(Node& parent, int pieces) {
    struct Piece {
        double x, lag, sway, spin;
        QColor colour;
    };
    std::vector<Piece> paper;
    for (int index = 0; index < pieces; ++index)
        paper.push_back({chance().fraction() * stageRect.width(), chance().fraction(), chance().fraction() * 2 * pi,
                         chance().fraction() * 900 - 450, index % 3 ? accent(index).lighter(135) : gold});

    // Shared by the painting function, which reads it, and the animation, which writes it.
    const auto fallen = std::make_shared<double>(0);
    auto& shower = flourish(parent.add<Drawing>(stageRect, [paper, fallen](QPainter& painter, QRectF area) {
        for (const Piece& piece : paper) {
            // Doubling the progress leaves time for late pieces: with a lag of 0.5, one enters at
            // progress 0.25 and is below the stage at 0.75. Until `way` reaches 0 it waits above
            // the top edge.
            const double way = *fallen * 2 - piece.lag;
            painter.save();
            painter.translate(piece.x + 24 * std::sin(piece.sway + way * 7), way * (area.height() + 40) - 20);
            painter.rotate(piece.spin * way);
            painter.fillRect(QRectF(-7, -4, 14, 8), piece.colour);
            painter.restore();
        }
    }));
    const auto fall = [&shower, fallen](double progress) {
        *fallen = progress;
        shower.update();
    };
    shower.life().animate(3200, ease::linear, fall, [&shower] { shower.remove(); });
}

void burst(Node& parent, const QString& picture, QPointF from, int copies, double reach) {
    constexpr int flightMs = 1100;
    for (int index = 0; index < copies; ++index) {
        // Each copy gets its own slice of the circle and a random angle within it, so the throw
        // looks uneven but leaves no side bare. With 10 copies, the slices are 36 degrees wide.
        const double angle = 2 * pi * (index + chance().fraction()) / copies;
        const double distance = reach * (0.6 + 0.4 * chance().fraction());
        const double side = 28 + 8 * (index % 3);
        auto& copy = flourish(parent.add<Picture>(picture, around(from, side, side)));
        // The fade fills the last 350 ms of the flight, and the copy is removed as the flight
        // ends.
        fadeOut(copy, 350, flightMs - 350);
        copy.life().tween(copy, {.x = copy.x() + distance * std::cos(angle),
                                 .y = copy.y() + distance * std::sin(angle),
                                 .ms = flightMs,
                                 .done = [&copy] { copy.remove(); }});
    }
}

Node& behind(Node& card) {
    Node& layer = card.parentNode()->add();
    // Siblings lie in the order of their depth: the layer takes the card's, and goes just before it.
    layer.setZValue(card.zValue());
    layer.stackBefore(&card);
    // Confetti lasts 3200 ms, so it should start within 800 ms of this call to finish before the
    // layer goes.
    layer.life().after(4000, [&layer] { layer.remove(); });
    return layer;
}

bool isFlourish(const Node& node) {
    return node.data(flourishMark).toBool();
}

} // namespace velmora::ui
