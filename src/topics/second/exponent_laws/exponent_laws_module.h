#pragma once

#include "topics/host/question_module.h"
#include "topics/second/exponent_laws/power_expression.h"

namespace velmora::topics::exponent_laws {

/// Asks to simplify an expression of powers by one of four laws.
class ExponentLawsModule final : public QuestionModule {
public:
    ExponentLawsModule();

private:
    Question generate() override;
    void present() override;
    void explain() override;

    PowerExpression expression_;
    Ref<Node> heading_;
    Ref<Clip> formulas_;
};

} // namespace velmora::topics::exponent_laws
