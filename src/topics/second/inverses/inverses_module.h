#pragma once

#include "topics/host/question_module.h"
#include "topics/second/inverses/fraction_inverse.h"

namespace velmora::topics::inverses {

/// Shows a fraction and asks for its additive inverse, or for its multiplicative inverse.
class InversesModule final : public QuestionModule {
public:
    explicit InversesModule(Inverse kind);

private:
    Question generate() override;
    void present() override;
    void explain() override;

    Inverse kind_;
    Fraction given_;
    Ref<Node> heading_;
    Ref<Clip> ques_;
};

} // namespace velmora::topics::inverses
