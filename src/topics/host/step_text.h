#pragma once

#include "topics/host/worked_answer.h"
#include "ui/scrolling.h"

// A step text's lines are joined by "-$-" and the pieces of a line by "-$^$-". A piece with a "/" is a fraction.
// The keys `sTextSize`, `sTextColor` and `sTextWidth` give its look.
namespace velmora::topics {

/// One piece of a line: words, or a stacked fraction.
class txtnd final : public Node {
public:
    explicit txtnd(const QString& str);
};

/// One line of a step, whose pieces come in one after another.
class txt final : public Node {
public:
    explicit txt(const QString& str);
};

/// A numbered step, whose lines come in one after another. It is played from state 2.
class smc final : public Clip {
public:
    /// `counter` is the step's index from 0; `setScroll` is called once the last line is in.
    smc(const QString& hinttxt, int counter, Action setScroll);

private:
    void addLine();
    void setbgsize(double linesHeight);

    QStringList waiting_;
    ui::Panel& bgd_;
    Node& lines_;
    double nextLineTop_ = 0;
    Job timer_;
};

/// A worked answer that is one step text in a scrolling window.
class ansmc_10 final : public WorkedAnswer {
public:
    explicit ansmc_10(const QString& step1txt);
};

} // namespace velmora::topics
