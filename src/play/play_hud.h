#pragma once

#include "platform/display/text.h"

namespace velmora {

/// The level's figures over the question: how far the practice level is, and the qualifier's target and answers.
class PlayHud final : public Node {
public:
    PlayHud();

    /// Shows a figure, or hides its plate when there are no words.
    static void write(Text& figure, const QString& words);
    /// Empties the qualifier's answer figures.
    void clearQualifierTexts();

    Text& numoftotq_txt;
    Text& target_q;
    Text& answered_q;
    Text& ansbytot;
    Text& accuracy;
};

} // namespace velmora
