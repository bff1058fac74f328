#pragma once

#include "topics/host/worked_answer.h"
#include "topics/second/exponent_laws/power_expression.h"

namespace velmora::topics::exponent_laws {

/// One section for each law: its words, its formula, and an example with a tile for every factor.
class LawPictures final : public WorkedAnswer {
public:
    /// `showAnswerMain` is called at the end of the section that was played.
    explicit LawPictures(const Action& showAnswerMain);

    /// The label of a law's section.
    static QString labelOf(Law law);
};

} // namespace velmora::topics::exponent_laws
