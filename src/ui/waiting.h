#pragma once

#include "ui/theme.h"

namespace velmora::ui {

/// A ring of coloured dots that turns for as long as it is shown.
class Spinner : public Node {
public:
    explicit Spinner(QRectF box);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
};

/// How long a screen that waits for a reply covers the stage before it offers a way on: a reply that has not come by
/// then may never come.
inline constexpr int replyPatienceMs = 8000;
/// What such a screen then says.
inline constexpr const char* noAnswer = "The server did not answer. Please try again!";
/// What a screen says when the server answered that the computer's disk is full, so that nothing could be kept:
/// what a parent can do about it, and `button`, the screen's own way to try again.
inline QString diskFull(const QString& button) {
    return "The computer's disk is full. Free some space on it, then tap " + button + ".";
}

/// Dims and blocks the whole stage while a reply is awaited.
class WaitingCover : public Node {
public:
    explicit WaitingCover(const QString& words = "Please wait..");
};

} // namespace velmora::ui
