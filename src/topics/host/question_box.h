#pragma once

#include "platform/display/text.h"
#include "topics/host/question_style.h"

namespace velmora::topics {

/// How one module's question box differs from the others.
struct BoxForm {
    /// Whether the text carries the style set's shadow and glow, and whether it is set in its font.
    bool filters = false;
    bool styleFont = false;
    bool plate = true;
    /// The size of a text that needs no wrapping, where that is not `qTextSize`.
    int ownSize = 0;
    /// Otherwise a wrapped text shows its markup as written.
    bool richWhenWrapped = false;
    /// A fraction such as "3/4" to stand after the words.
    QString fraction;
};

/// The question's text, in a box as wide as `qWidth` and as high as it needs.
class QuestionBox : public Node {
public:
    QuestionBox(const QString& question, const QuestionStyle& style, const BoxForm& form = {});

    /// Where the words begin, in the box's own space.
    double wordsLeft() const { return wordsLeft_; }

private:
    double wordsLeft_ = 0;
};

} // namespace velmora::topics
