/*
 * Draws the question on a plate above two angles and opens each angle to its size. Played through,
 * the clip brings in the question, turns one arm after the other by timer and then slides in the
 * numbers. With atOnce it builds the same end result in state 1 and does not play on. Both ways
 * meet in finishAngle, which sets the exact size and adds the shading and the arc.
 */
#include "topics/second/angle_pairs/angle_drawing.h"

#include "platform/display/drawing.h"
#include "registry/keys/topics.h"
#include "topics/host/angle_curve.h"
#include "topics/host/worked_answer.h"
#include "ui/painting.h"

namespace velmora::topics::angle_pairs {
namespace {

constexpr int armLength = 150;
constexpr int verticesApart = 225;
/// Drawn at their full length, a narrow first angle and a wide second one would cross.
constexpr double drawnLength = 116;

QRectF aroundVertex(int angle) {
    // The square is 2 * 116 + 8 = 240 wide, which holds the arm at any turn with 4 to spare for
    // the pen.
    return around(QPoint(angle * verticesApart, 0), 2 * drawnLength + 8, 2 * drawnLength + 8);
}

/// An arrow that points to the right until it is turned.
Node& addArm(Node& drawing, const QString& name, int angle) {
    return drawing.addNamed<Drawing>(name, aroundVertex(angle), [angle](QPainter& painter, QRectF box) {
        painter.translate(box.center());
        painter.setPen(ui::roundPen(angleColours[angle], 4));
        painter.drawLine(QPointF(), QPointF(drawnLength, 0));
        painter.drawPolyline(QPolygonF({{drawnLength - 10, -6}, {drawnLength, 0}, {drawnLength - 10, 6}}));
    });
}

} // namespace

question_mc_1::question_mc_1(const QString& question, const AnglePair& pair, bool atOnce)
    : pair_(pair), c1_(addNamed("c1", QRectF(-145, 176, 0, 0))) {
    for (const int angle : {0, 1}) {
        // This unnamed arm stays level as the angle's base; the named one after it is kept in
        // arms_ and turned.
        addArm(c1_, {}, angle);
        arms_[angle] = &addArm(c1_, QString("a%1").arg(angle + 1), angle);
    }
    at(1, [=, this] {
        if (!atOnce)
            return play();
        addQuestion(question);
        for (const int angle : {0, 1}) {
            finishAngle(angle);
            addDegrees(angle);
        }
    });
    at(2, [this, question] { addQuestion(question); });
    at(7, [this] { turnArm(0); });
    at(19, [this] { turnArm(1); });
    for (const int angle : {0, 1})
        at(35 + 10 * angle, [this, angle] {
            // The number is made at its final place, which is noted as the goal, and then put off
            // to the right to slide back: the first from 650, the second from 750.
            Node& degrees = addDegrees(angle);
            const double home = degrees.x();
            degrees.setX(650 + 100 * angle);
            life().tween(degrees, {.x = home, .ms = 500});
        });
    stopAt(48);
}

void question_mc_1::addQuestion(const QString& question) {
    auto& plate = add<ui::Panel>(QRectF(700, 0, 406, 46), ui::shade, 17);
    key::question_words = &plate;
    plate.addNamed<Text>("question", question, plate.rect().adjusted(0, 0, 0, -3), sentence(26));
    // The plate is 406 wide, so an x of -203 centres it on the origin.
    life().tween(plate, {.x = -203, .ms = 1000});
}

void question_mc_1::turnArm(int angle) {
    turns_[angle] = life().every(20, [this, angle] {
        // A negative rotation turns the arm upwards. Steps of 4 can overshoot: an angle of 50 is
        // reached at 52, after 13 ticks, and finishAngle then sets it back to 50.
        arms_[angle]->setRotation(arms_[angle]->rotation() - 4);
        if (-arms_[angle]->rotation() >= pair_.degrees[angle])
            finishAngle(angle);
    });
}

void question_mc_1::finishAngle(int angle) {
    const int degrees = pair_.degrees[angle];
    // The timer must end here, or the arm would go on turning and add another arc at each tick.
    // With atOnce no timer was started.
    turns_[angle].cancel();
    arms_[angle]->setRotation(-degrees);
    c1_.addNamed<Drawing>("arc", aroundVertex(angle), [angle, degrees](QPainter& painter, QRectF box) {
        painter.translate(box.center());
        QColor shading = angleColours[angle];
        shading.setAlpha(60);
        painter.fillPath(wedge(72, 0, -degrees), shading);
        const QPainterPath arc = angle_curve({}, towards(-degrees, armLength).toPoint(), {armLength, 0});
        painter.strokePath(arc, ui::roundPen(ui::white, 4));
    });
}

Node& question_mc_1::addDegrees(int angle) {
    return addNamed<Text>(QString("deg_0%1").arg(angle + 1), degreesText(pair_.degrees[angle]),
                          QRectF(angle == 0 ? -125 : 105, 182, 70, 36), figure(26).coloured(angleColours[angle]));
}

} // namespace velmora::topics::angle_pairs
