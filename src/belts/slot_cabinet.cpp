/*
 * Draws the slot machine's body and the light effects around its reels. The cabinet paints its
 * bulbs and lever from `litBulb_` and `pull_`, which `run` changes through an animation and a
 * timer that belong to the caller's spin. The effects are separate clips that build their pictures
 * in a layer from state 2, so the machine lights them by playing them and puts them out by jumping
 * to state 1.
 */
#include "belts/slot_cabinet.h"

#include "belts/slot_rules.h"
#include "ui/kit.h"

namespace velmora {

SlotCabinet::SlotCabinet() : Node(stageRect) {
    // The lever goes in before the casing because later children paint over earlier ones: the
    // casing then covers its first 4 px.
    lever_ = &add<Drawing>(QRectF(casing.right() - 4, 136, 60, 220), std::bind_front(&SlotCabinet::paintLever, this));
    add<ui::Panel>(casing, ui::red, 38, 8);
    add<ui::Panel>(window(0).united(window(2)).adjusted(-10, -10, 10, 10), ui::gold, 22);
    for (const double top : {casing.top() + 7, casing.bottom() - 30})
        bulbRows_.push_back(&add<Drawing>(QRectF(casing.left() + 24, top, casing.width() - 48, 18),
                                          std::bind_front(&SlotCabinet::paintBulbs, this)));
}

void SlotCabinet::run(Owner& spin) {
    spin.animate(1000, ease::smooth, [this](double progress) {
        // Half a sine wave takes the pull from 0 to 1 at mid-animation and back to 0, so the lever
        // ends where it began.
        pull_ = std::sin(progress * std::numbers::pi);
        lever_->update();
    });
    spin.every(160, [this] {
        ++litBulb_;
        for (Node* row : bulbRows_)
            row->update();
    });
}

void SlotCabinet::paintBulbs(QPainter& painter, QRectF row) const {
    constexpr int bulbs = 12;
    for (int bulb = 0; bulb < bulbs; ++bulb) {
        // Four of the 12 bulbs are lit at a time: a step of `litBulb_` from 0 to 1 moves the light
        // from bulbs 0, 3, 6, 9 to 1, 4, 7, 10.
        const bool lit = bulb % 3 == litBulb_ % 3;
        painter.setBrush(lit ? ui::white : ui::gold);
        painter.drawEllipse(
            around({row.width() * (bulb + 0.5) / bulbs, row.center().y()}, lit ? 16 : 11, lit ? 16 : 11));
    }
}

void SlotCabinet::paintLever(QPainter& painter, QRectF box) const {
    const QPointF hinge(34, box.center().y());
    const QPointF knob(hinge.x(), std::lerp(22, box.height() - 22, pull_));
    ui::paintSlab(painter, {0, hinge.y() - 22, 46, 44}, ui::lipOf(ui::red), 10);
    painter.setPen(ui::roundPen(ui::tint, 10));
    painter.drawLine(hinge, knob);
    ui::paintSlab(painter, around(knob, 40, 42), ui::gold, 20, 4);
}

spbox_841::spbox_841(QRectF window) : Clip(window) {
    constexpr int gone = 12;
    label("en", 2);
    // This stop keeps the frame lit until "ex" is played; the layer lasts beyond that label so the
    // 200 ms fade can be seen.
    stopAt(3);
    label("ex", 4);
    during(2, gone, [this](Layer& layer) {
        auto& frame = layer.add<ui::Panel>(rect().adjusted(-3, -3, 3, 3), QColor(255, 197, 51, 40), 16);
        frame.setOutline(ui::violet, 7);
        ui::popIn(frame);
        at("ex", [&frame] { ui::fadeOut(frame, 200); });
    });
}

ReelSparks::ReelSparks(QRectF window) : Clip(window) {
    stopAt(2);
    during(2, 2, [this](Layer& layer) {
        constexpr int sparks = 8;
        QPainterPath track;
        track.addRoundedRect(rect(), 14, 14);
        for (int index = 0; index < sparks; ++index) {
            auto& spark = layer.add<Picture>("sparkles", QRectF(0, 0, 40, 40));
            const auto race = [&spark, track, index] {
                // A lap takes 1600 ms and the sparks run an eighth apart: 800 ms into a lap, spark
                // 2 is at 0.5 + 0.25 = 0.75 of the track.
                const double lap = std::fmod(static_cast<double>(appClock().now()) / 1600 + 1.0 * index / sparks, 1);
                spark.setPos(track.pointAtPercent(lap) - spark.rect().center());
            };
            race();
            layer.onBeat(statesPerSecond, race);
        }
    });
}

FloatingCakes::FloatingCakes() {
    stopAt(2);
    during(2, 2, [](Layer& layer) {
        for (int index = 0; index < 22; ++index) {
            const QRectF box(index * 271 % 750, stageRect.bottom(), 56, 56);
            auto& cake = layer.add<Picture>(slots::plainSymbols[index % slots::plainSymbols.size()].picture, box);
            layer.tween(cake, {.y = -70, .ms = 2200, .delay = index * 110, .ease = ease::linear});
        }
    });
}

dmd_847::dmd_847() : Clip(SlotCabinet::window(0).united(SlotCabinet::window(2))) {
    maskToBox();
    during(2, 60, [this](Layer& layer) {
        auto& glint = layer.add<ui::Panel>(QRectF(-120, -40, 56, size().height() + 80), QColor(255, 255, 255, 170), 0);
        glint.setRotation(20);
        layer.tween(glint, {.x = size().width() + 60, .ms = 700, .ease = ease::smooth});
    });
}

} // namespace velmora
