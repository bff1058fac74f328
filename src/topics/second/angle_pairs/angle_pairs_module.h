#pragma once

#include "topics/host/question_module.h"
#include "topics/second/angle_pairs/angle_pair.h"

namespace velmora::topics::angle_pairs {

/// Draws two angles and asks whether they are complementary, or whether they are supplementary.
class AnglePairsModule final : public QuestionModule {
public:
    explicit AnglePairsModule(const Pairing& pairing);

private:
    Question generate() override;
    void present() override;
    void explain() override;

    AnglePair pair_;
};

} // namespace velmora::topics::angle_pairs
