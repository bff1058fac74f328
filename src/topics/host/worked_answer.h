#pragma once

#include "platform/display/clip.h"
#include "ui/panels.h"

namespace velmora::topics {

/// The words of a worked answer, and the numbers that matter in it.
inline TextStyle sentence(int size = 24) {
    return ui::body(size, ui::white).emboldened();
}
inline TextStyle figure(int size = 40) {
    return ui::body(size, ui::gold).emboldened();
}

/// A clip that explains a question step by step. It waits unseen on state 1 and is played from state 2.
class WorkedAnswer : public Clip {
public:
    static constexpr QRectF cornerButton{620, 406, 150, 56};
    static constexpr QRectF middleButton{325, 406, 150, 56};

protected:
    /// Adds a dark plate for the steps that follow.
    void board(int state, QRectF box);
    /// Lets a text pop in at a state. It may hold exponents, but no other markup.
    void write(int state, const QString& name, const QString& text, QRectF box, const TextStyle& style = sentence());
    void playsnd(int state, const QString& sound);
    /// Brings in the button that asks the host for the next question.
    void offerGotIt(int state, QRectF box = cornerButton);
    /// Stops for good, and offers the button.
    void finishAt(int state, QRectF box = cornerButton);

    /// Holds all that the steps have shown so far.
    Layer& sheet = during(2, onward);
};

/// The library sound that says a number from 1 to 18.
inline QString numberVoice(int number) {
    return "sd" + QString::number(number);
}

} // namespace velmora::topics
