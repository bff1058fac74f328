#pragma once

#include "topics/first/shaded_fractions/fraction_figure.h"
#include "topics/host/question_module.h"

namespace velmora::topics::shaded_fractions {

/// Shows a whole of equal parts and asks what fraction of it is coloured.
class ShadedFractionsModule final : public QuestionModule {
public:
    ShadedFractionsModule();

private:
    Question generate() override;
    void present() override;
    void explain() override;

    ShadedFraction fraction_;
    Ref<FractionFigure> curdiag_;
    Ref<Node> heading_;
};

} // namespace velmora::topics::shaded_fractions
