/*
 * Moves a strip of content behind a masked window and keeps a knob in step with it. The position
 * of `content` is the record of the offset: pulls, wheel turns, glides and the bar end in `place`,
 * which moves the content, redraws the mark and tells the listener. `scrollTo` keeps to the ends,
 * whereas `place` takes what it is given, so that a pull can go past them until the release
 * springs it back.
 */
#include "ui/scrolling.h"

#include "platform/display/drawing.h"
#include "ui/painting.h"

namespace velmora::ui {
namespace {

constexpr double dragDistance = 30;
constexpr double tapDistance = 20;
constexpr int springMs = 300;
constexpr double wheelStep = 60;
constexpr double markWidth = 5;
constexpr double knobHeight = 64;

} // namespace

ScrollList::ScrollList(QRectF window, Options options)
    : Node(window), content(add(rect())), options_(options),
      mark_(add<Panel>(QRectF(), QColor(0x71, 0x46, 0xD6, 150))) {
    maskToBox();
    onPress([this](Pointer&) {
        glide_.cancel();
        offsetAtPress_ = offset();
        dragged_ = false;
    });
    onMove([this](Pointer& pointer) {
        const double pulled = along(mapFromScene(pointer.start) - mapFromScene(pointer.position));
        place(std::clamp(offsetAtPress_ + pulled, -options_.overshoot, range() + options_.overshoot));
        // Once past the distance it stays a drag, so pulling 40 away and back again is still no
        // tap.
        dragged_ = dragged_ || std::abs(offset() - offsetAtPress_) > dragDistance;
    });
    onRelease([this](Pointer& pointer) { release(pointer); });
    onWheel([this](double notches) { scrollTo(offset() - notches * wheelStep); });
}

// The finger's own travel is checked as well as the list's, since a list that fits its window may
// not move at all. Travel of 25 is too short for a drag and too long for a tap.
void ScrollList::release(Pointer& pointer) {
    const auto isNear = [](double distance) { return std::abs(std::round(distance)) < tapDistance; };
    pointer.tap = !dragged_ && isNear(offset() - offsetAtPress_) && isNear(along(pointer.position - pointer.start));
    if (offset() < 0 || offset() > range())
        scrollTo(offset(), springMs);
}

void ScrollList::fitContent(double margin) {
    double length = 0;
    for (const Node* child : content.childNodes())
        length = std::max(length, along(child->pos() + child->rect().bottomRight()));
    setContentLength(length + margin);
}

// Going through `scrollTo` brings the offset back within a range that has shrunk, and redraws the
// mark.
void ScrollList::setContentLength(double length) {
    length_ = length;
    scrollTo(offset());
}

double ScrollList::offset() const {
    return -along(content.pos());
}

double ScrollList::range() const {
    return std::max(0.0, length_ - windowLength());
}

void ScrollList::scrollTo(double wanted, int ms) {
    const double to = std::clamp(wanted, 0.0, range());
    glide_.cancel();
    if (ms == 0)
        return place(to);
    glide_ = life().animate(ms, ease::strongOut,
                            [this, from = offset(), to](double progress) { place(std::lerp(from, to, progress)); });
}

void ScrollList::place(double offset) {
    const bool upright = options_.direction == Qt::Vertical;
    content.setPos(upright ? QPointF(0, -offset) : QPointF(-offset, 0));

    // With a window of 300 over 900 of content the mark is 100 long, and at offset 300 of 600 it
    // starts at 100. Content that fits has no range to divide by, so its mark gets no length.
    const double length = range() > 0 ? std::max(30.0, windowLength() * windowLength() / length_) : 0;
    const double start = range() > 0 ? (windowLength() - length) * std::clamp(offset / range(), 0.0, 1.0) : 0;
    mark_.setBox(upright ? QRectF(size().width() - markWidth, start, markWidth, length)
                         : QRectF(start, size().height() - markWidth, length, markWidth));
    if (scrolled_)
        scrolled_();
}

ScrollBar::ScrollBar(QRectF box, ScrollList& list) : Node(box) {
    add<Panel>(around(rect().center(), 10, box.height()), QColor(0x9C, 0x94, 0xCC, 130));
    auto& knob = addNamed<Drawing>("knob", QRectF(0, 0, box.width(), knobHeight), [](QPainter& painter, QRectF area) {
        paintSlab(painter, around(area.center(), 28, area.height()), gold, 14, 4);
        paintGlyph(painter, Glyph::Menu, around(area.center() - QPointF(0, 2), 14, 14), ink);
    });
    const double travel = std::max(1.0, box.height() - knobHeight);
    const auto follow = [this, &knob, &list, travel] {
        setVisible(list.range() > 0);
        knob.setY(list.range() > 0 ? travel * std::clamp(list.offset() / list.range(), 0.0, 1.0) : 0);
    };
    list.hideMark();
    // The list holds one listener, so a second bar on it would take this one's place.
    list.onScroll(life().guard(follow));
    follow();

    const auto grip = std::make_shared<double>();
    const auto drag = list.life().guard([this, &list, grip, travel](Pointer& pointer) {
        // In a bar 364 high the knob travels 300: a finger at 182 with a grip of 32 scrolls a
        // range of 600 to 300.
        list.scrollTo((mapFromScene(pointer.position).y() - *grip) / travel * list.range());
    });
    onPress([this, &knob, grip, drag](Pointer& pointer) {
        // On the knob the finger keeps its grip; on the track the knob comes to it.
        const double fromTop = mapFromScene(pointer.start).y() - knob.y();
        *grip = fromTop >= 0 && fromTop <= knobHeight ? fromTop : knobHeight / 2;
        drag(pointer);
    });
    onMove(drag);
}

// Item 5 in 3 columns lands in row 1, column 2, both counted from 0. `columns` must not be zero.
QRectF gridCell(int index, int columns, QRectF first, double gap) {
    const int row = index / columns;
    return first.translated(index % columns * (first.width() + gap), row * (first.height() + gap));
}

} // namespace velmora::ui
