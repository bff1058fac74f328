#pragma once

#include "topics/first/euclid_hcf/number_pair.h"
#include "topics/host/question_module.h"

namespace velmora::topics::euclid_hcf {

/// Asks for the highest common factor of two numbers.
class EuclidHcfModule final : public QuestionModule {
public:
    EuclidHcfModule();

private:
    Question generate() override;
    void present() override;
    void explain() override;

    NumberPair pair_;
};

} // namespace velmora::topics::euclid_hcf
