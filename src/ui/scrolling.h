#pragma once

#include "ui/panels.h"

namespace velmora::ui {

/// A window onto longer content that the finger drags or the wheel turns. Controls on `content` are armed with
/// `onTap` as usual; the list decides whether a press on them was a tap or a drag.
class ScrollList : public Node {
public:
    struct Options {
        Qt::Orientation direction = Qt::Vertical;
        /// How far it can be pulled past either end before it springs back.
        double overshoot = 0;
    };

    explicit ScrollList(QRectF window) : ScrollList(window, Options()) {}
    ScrollList(QRectF window, Options options);

    /// Makes the content as long as its children need, plus a margin. Call it after adding or removing some.
    void fitContent(double margin = 8);
    void setContentLength(double length);

    /// How far it is scrolled from its start, and the most it can be.
    double offset() const;
    double range() const;
    void scrollTo(double offset, int ms = 0);
    /// Called whenever the offset or the range changes.
    void onScroll(Action scrolled) { scrolled_ = std::move(scrolled); }

    /// A slim mark along the far edge shows that there is more, unless it is turned off.
    void hideMark() { mark_.hide(); }

    Node& content;

private:
    double along(QPointF point) const { return options_.direction == Qt::Vertical ? point.y() : point.x(); }
    double windowLength() const { return along(rect().bottomRight()); }
    void place(double offset);
    void release(Pointer& pointer);

    Options options_;
    Panel& mark_;
    double length_ = 0;
    double offsetAtPress_ = 0;
    bool dragged_ = false;
    Job glide_;
    Action scrolled_;
};

/// An upright track with a knob to drag, which follows and moves a list. It hides while the content fits.
class ScrollBar : public Node {
public:
    /// The box should be 48 wide; the track is drawn slimmer.
    ScrollBar(QRectF box, ScrollList& list);
};

/// The box of item `index` in a grid that is filled row by row, from `first` on.
QRectF gridCell(int index, int columns, QRectF first, double gap);

} // namespace velmora::ui
