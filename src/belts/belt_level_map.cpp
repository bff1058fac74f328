/*
 * Builds the trail, the buttons for the other maps and a run of states for each possible count of
 * cleared levels. The clip plays from state 1 to the decision state, where it stops and jumps to
 * the run for its count; that run adds the stars as it starts and stops at its end.
 */
#include "belts/belt_level_map.h"

#include "contracts/belts.h"
#include "ui/kit.h"

namespace velmora {
namespace {

/// The state at which a map reads its count, and where each of its runs ends.
struct Timing {
    int decision;
    // One entry for each level, so its size is also the number of marks on the trail.
    std::vector<int> runEnds;
};

// Gives three levels for belt 0, four for belt 1 and five for the rest. These are the map's own
// numbers, not those of the belt bar, which counts one, two and three.
Timing timingOf(int belt) {
    if (belt == 0)
        return {37, {60, 83, 107}};
    if (belt == 1)
        return {50, {73, 101, 131, 170}};
    return {61, {84, 112, 142, 181, 226}};
}

constexpr double trailEnds = 80;
constexpr int stepMs = 260;
constexpr QColor trailColour{0xFB, 0xE9, 0xBE};

} // namespace

whitebelt_levels_647::whitebelt_levels_647(QRectF box, int belt, std::optional<int> cleared,
                                           std::function<void(int)> showMap)
    : Clip(box) {
    const Timing timing = timingOf(belt);
    const int marks = static_cast<int>(timing.runEnds.size());
    add<ui::Panel>(rect());
    addTrail(belt, marks);
    for (int other = 0; other < beltCount; ++other) {
        auto& button =
            add<ui::Slab>(QString(beltAt(other).code) + "_btn", ui::gridCell(other, beltCount, {16, 180, 73, 56}, 8),
                          other == belt ? ui::gold : ui::tint, 14);
        button.face.add<ui::Belt>(QColor(beltAt(other).colour), button.face.rect().adjusted(6, 6, -6, -6));
        // The callback is copied into each button, since it is called long after the constructor
        // has returned.
        button.onTap([showMap, other] { showMap(other); });
    }

    // Each run starts one state after the one before it ends. For belt 0, "l1" has states 38 to
    // 60, "l2" 61 to 83 and "l3" 84 to 107.
    for (int run = 1, start = timing.decision + 1; run <= marks; start = timing.runEnds[run++ - 1] + 1) {
        label(QString("l%1").arg(run), start);
        at(start, [this, run] { addStars(run); });
        stopAt(timing.runEnds[run - 1]);
    }
    // No value, or a negative one, counts as all levels cleared, and a larger one is cut to the
    // marks there are: 5 becomes 3 on belt 0.
    const int count = cleared && *cleared >= 0 ? std::min(*cleared, marks) : marks;
    at(1, [this] { play(); });
    stopAt(timing.decision, [this, count] {
        // There is no "l0", so with nothing cleared the clip rests at the decision state without
        // stars.
        if (count > 0)
            playFrom(QString("l%1").arg(count));
    });
}

void whitebelt_levels_647::addTrail(int belt, int marks) {
    // The trail runs from the first level to the belt it wins, and grows a stretch as each level comes up on it.
    const double stretch = (size().width() - 2 * trailEnds) / marks;
    // At a width of 752 with three marks the stretch is about 197, which puts them at x 80, 277
    // and 475, by turns low and high, and the prize at 672.
    for (int mark = 0; mark < marks; ++mark)
        places_.emplace_back(trailEnds + stretch * mark, mark % 2 ? 62 : 118);
    const QPointF goal(size().width() - trailEnds, 90);
    const QColor colour(beltAt(belt).colour);
    for (int mark = 0; mark < marks; ++mark) {
        const QPointF from = places_[mark];
        // The last piece has no next mark and leads to the prize.
        const QPointF to = mark + 1 < marks ? places_[mark + 1] : goal;
        auto& piece = add<Drawing>(rect(), [from, to](QPainter& painter, QRectF) {
            painter.setPen(ui::roundPen(trailColour, 28));
            painter.drawLine(from, to);
        });
        ui::fadeIn(piece, 250, stepMs * mark + 120);
    }
    // A loop of its own, after all the pieces, so that the discs lie over the trail's ends.
    for (int mark = 0; mark < marks; ++mark) {
        auto& disc = add<ui::Panel>(around(places_[mark], 68, 68), colour, 34);
        disc.setOutline(ui::ink, 3);
        disc.add<Text>(QString::number(mark + 1), disc.rect(), ui::title(28, ui::textOn(colour)));
        ui::popIn(disc, stepMs * mark);
    }
    auto& prize = add<ui::Panel>(around(goal, 104, 104), ui::tint, 52);
    prize.setOutline(ui::gold, 6);
    prize.add<ui::Belt>(colour, around(prize.rect().center(), 84, 56));
    ui::popIn(prize, stepMs * marks);
}

// Adds the stars from the first level on, because the jump to a run skips those before it. The
// count must not exceed the number of marks, which the places are indexed by.
void whitebelt_levels_647::addStars(int count) {
    for (int mark = 0; mark < count; ++mark)
        ui::popIn(addNamed<Picture>("cleared", "star", around(places_[mark] + QPointF(28, -28), 42, 42)), 250 * mark);
}

} // namespace velmora
