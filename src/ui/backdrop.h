#pragma once

#include "platform/display/node.h"

namespace velmora::ui {

/// Day is for choosing, night for playing.
enum Sky { Day, Night };

void paintBackdrop(QPainter& painter, Sky sky);
/// How many bands a sky of that size, or the beams laid over it, are made in, side by side.
int skyBands(QSize pixels);

class Rays;

/// A landscape over the whole stage. It blocks what lies beneath.
class Backdrop : public Node {
public:
    explicit Backdrop(Sky sky);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

    /// The landscape at a size in pixels, made once for each size.
    const QImage& bitmap(QSize pixels) const;
    /// Has the landscape made at that size before the frame, off the painting thread.
    void prepare(QSize pixels) const;
    /// Whether the landscape at that size is being made for a frame to come.
    bool coming(QSize pixels) const;
    QRectF opaqueBox() const override { return rect(); }
    /// Rays that lie straight over the landscape, as the next sibling, both wholly opaque and shown.
    const Rays* raysOver() const;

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
    /// Whether the beams can be laid down now: no store for them is still being made.
    bool ready() const { return !storeComing_; }

private:
    /// The backdrop straight beneath, which the beams are laid over in one pass.
    const Backdrop* skyBeneath() const;
    /// While the frame is prepared: has a store as large as the beams can need made on the pool.
    void prepareStore(const QPainter& painter);
    void takeStore(QImage&& store);
    void layDown(const QTransform& toBitmap, const QImage* sky, QPoint skyOrigin);

    QColor colour_;
    /// The pixels that the beams are laid down in; it only grows.
    QImage store_;
    /// The beams as last laid down, and where and over what: at rest they are only copied.
    QImage beams_;
    QTransform laidDownAt_;
    qint64 laidOver_ = 0;
    QPoint laidFrom_;
    bool storeComing_ = false;
};

} // namespace velmora::ui
