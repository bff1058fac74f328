#pragma once

#include "platform/display/pointer_router.h"

#include <QGraphicsView>

#include <functional>

namespace velmora {

/// The window's picture of the stage: scaled to fit, with the pointer and the keys led to the nodes.
class Stage final : public QGraphicsView {
public:
    Stage();
    ~Stage() override;

    Node& root() { return *root_; }
    const PointerRouter& pointer() const { return pointer_; }

    /// The stage as it looks now, at `scale` pixels a unit.
    QImage picture(double scale = 1);

    /// Runs `then` once the window has painted its first frame, from the event loop; at once if it has, or if the
    /// window is hidden or paints nothing. A window that is shown but not painted within a while does not hold it.
    void afterFirstFrame(std::function<void()> then);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    QPointF toStage(QPointF viewPoint) const { return viewportTransform().inverted().map(viewPoint); }
    /// Makes the bitmaps that the coming frame lacks, side by side on the thread pool.
    void prepareFrame();
    /// A moment after nodes have left, lets the picture cache go of the bitmaps that nothing on the stage draws.
    void letGoOfWhatLeft();

    QGraphicsScene scene_;
    Node* root_;
    PointerRouter pointer_;
    /// The nodes added or shown so far when the last frame was prepared.
    quint64 preparedAt_ = 0;
    bool painted_ = false;
    std::function<void()> afterFirstFrame_;
    /// The nodes that had left when the picture cache last let go of what they drew.
    quint64 letGoAt_ = 0;
    Job lettingGo_;
};

} // namespace velmora
