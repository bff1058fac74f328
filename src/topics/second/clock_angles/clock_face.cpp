/*
 * Builds a clock in layers, from the dial up through a layer for marks, the two hands and the cap
 * over their pivot. Unless the angle is wanted at once, the hour hand starts on the minute hand
 * and a repeating job turns it clockwise, degree by degree, to its place. Either way the red arc
 * is drawn once the hour hand stands at the asked angle.
 */
#include "topics/second/clock_angles/clock_face.h"

#include "platform/display/drawing.h"
#include "topics/host/angle_curve.h"
#include "ui/painting.h"

namespace velmora::topics::clock_angles {
namespace {

constexpr double radius = ClockFace::radius;
constexpr QRectF dialBox = around({}, 2 * radius + 16, 2 * radius + 16);

void paintDial(QPainter& painter, QRectF box) {
    painter.translate(box.center());
    painter.setBrush(ui::paper);
    painter.setPen(QPen(ui::gold, 9));
    painter.drawEllipse(QPointF(), radius + 2, radius + 2);
    for (int minute = 0; minute < 60; ++minute) {
        const bool hour = minute % 5 == 0;
        painter.setPen(ui::roundPen(hour ? ui::ink : ui::muted, hour ? 2 : 0.8));
        // Marks share an outer end 5 inside the radius; those of the hours start 11 inside and the
        // others 8, so hour marks are longer as well as darker and thicker.
        painter.drawLine(towards(6 * minute, radius - (hour ? 11 : 8)), towards(6 * minute, radius - 5));
    }
}

/// Adds the dial, and gives the layer above it.
Node& addDial(Node& clock) {
    clock.add<Drawing>(dialBox, paintDial).keepAsPixels();
    // Directions count from 3 o'clock, hence the -90: hour 3 gives 0, to the right, and hour 12
    // gives 270, straight up.
    for (int hour = 1; hour <= 12; ++hour)
        clock.add<Text>(QString::number(hour), around(towards(30 * hour - 90, radius - 23), 26, 22), ui::title(16));
    return clock.addNamed("my_mc");
}

/// A hand that points to 3 o'clock until it is turned.
Node& addHand(Node& clock, const QString& name, double length, double width, QColor colour) {
    return clock.addNamed<Drawing>(name, dialBox, [=](QPainter& painter, QRectF box) {
        painter.setPen(ui::roundPen(colour, width));
        painter.drawLine(box.center(), box.center() + QPointF(length, 0));
    });
}

} // namespace

// The initialiser adds the dial and my_mc before the body adds the hands, which keeps marks placed
// in my_mc beneath the hands.
ClockFace::ClockFace(const ClockAngle& angle, bool atOnce) : my_mc(addDial(*this)), angle_(angle) {
    addHand(*this, "m_mc", 66, 4, ui::blue).setRotation(angle.minuteHand);
    Node& h_mc = addHand(*this, "h_mc", 48, 5.5, ui::ink);
    addNamed<Drawing>("cursor_mc56621", around({}, 9, 9),
                      [](QPainter& painter, QRectF box) { ui::paintSlab(painter, box, ui::ink, box.width()); });

    h_mc.setRotation(atOnce ? angle.hourHand() : angle.minuteHand);
    if (atOnce) {
        drawArc();
        return;
    }
    // The hand moves 1 degree a step, so an angle of 150 takes 150 steps.
    turning_ = life().every(10, [this, &h_mc] {
        h_mc.setRotation(h_mc.rotation() + 1);
        if (h_mc.rotation() < angle_.hourHand())
            return;
        // Cancelling before the arc is drawn ends the job, so that later steps neither turn the
        // hand further nor add another arc.
        turning_.cancel();
        drawArc();
    });
}

void ClockFace::drawArc() {
    my_mc.addNamed<Drawing>("arc", dialBox, [angle = angle_](QPainter& painter, QRectF box) {
        painter.translate(box.center());
        painter.fillPath(wedge(46, angle.minuteHand, angle.degrees), QColor(255, 0, 0, 40));
        const QPainterPath arc =
            angle_curve({}, towards(angle.minuteHand, 50).toPoint(), towards(angle.hourHand(), 50).toPoint());
        painter.strokePath(arc, ui::roundPen(Qt::red, 4));
    });
}

} // namespace velmora::topics::clock_angles
