#pragma once

#include "platform/display/node.h"

namespace velmora::ui {

/// Day is for choosing, night for playing.
enum Sky { Day, Night };

void paintBackdrop(QPainter& painter, Sky sky);

/// A landscape over the whole stage. It blocks what lies beneath.
class Backdrop : public Node {
public:
    explicit Backdrop(Sky sky);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    Sky sky_;
};

/// Dims the whole stage and blocks what lies beneath.
class Scrim : public Node {
public:
    Scrim();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
};

/// Beams of light from a point, for a celebration. They turn for a few seconds and then rest.
class Rays : public Node {
public:
    explicit Rays(QPointF centre = stageRect.center(), QColor colour = {255, 255, 255, 26}, double radius = 560);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    void layDown(const QTransform& toBitmap);

    QColor colour_;
    /// The beams as last laid down, and where: at rest they are only copied.
    QImage beams_;
    QTransform laidDownAt_;
};

} // namespace velmora::ui
