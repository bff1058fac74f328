#pragma once

#include "platform/display/clip.h"
#include "registry/key.h"

namespace velmora {

class Text;

/// A face-down card that turns to show how many questions the practice level asks.
class quetsion_card_89 : public Clip {
public:
    quetsion_card_89(QRectF box, Action turned);

    /// The second design of the back, for the middle card.
    void useSecondFace() { cmc->jumpTo(2); }

private:
    void turn();

    Clip* cmc;
    Node* back_;
    Node* front_;
};

/// Points at the cards, or brings in the qualifier's play button, whose first tap starts the level.
class selctcardarrow_mc_83 : public Clip {
public:
    explicit selctcardarrow_mc_83(Action play);
};

/// The belt's bar: the full width is the belt, each segment one of its levels.
class BeltChart : public Node {
public:
    BeltChart(QRectF box);

    /// The widths of a segment from "b_1", "b_2_1", "b_2_2" or "b_3_1" to "b_3_3".
    static std::pair<double, double> widthsOf(const QString& segment);
    static const QStringList& segments();

    void paintIn(const QString& colour);
    void setWidth(double width);
    double width() const { return width_; }

private:
    Node* bar_;
    QColor colour_;
    double width_ = 5;
};

/// The belt chart with the segment of the level to play running over and over.
class chart_blinkanim_77 : public Clip {
public:
    explicit chart_blinkanim_77(QRectF box);

    /// Lets the running pass finish and starts no other, so the bar rests at the segment's end.
    void kill(const QString& segment);

private:
    void pass(const QString& segment);

    BeltChart& chart_;
    QString running_;
    int passes_ = 0;
};

/// The belt chart that grows over the segment of the level just cleared.
class chart_fillanim_742 : public Clip {
public:
    explicit chart_fillanim_742(QRectF box);

private:
    BeltChart& chart_;
};

/// Three, two, one, go, over what lies beneath. A qualifier's count plays as soon as it is shown; a practice level's
/// count rests until it is played from state 2.
class countdownstart_clip : public Clip {
public:
    enum Start { AtOnce, WhenPlayed };

    countdownstart_clip(Start start, Action done);
};

/// Offers to show how the question on screen is solved, or to play on without asking again.
class solvenplaybtnsmc_901 : public Clip {
public:
    solvenplaybtnsmc_901();
};

/// Counts a level's answers up, then all of them that were right, and hands on to its result video.
class questins_attmpt_corrct_mc : public Clip {
public:
    questins_attmpt_corrct_mc(NumberKey total, NumberKey right, Action done);

private:
    void countUp(Text& text, int to, Action then);

    Owner counting_;
};

} // namespace velmora
