#pragma once

#include "topics/host/question_module.h"
#include "topics/second/clock_angles/clock_face.h"

namespace velmora::topics::clock_angles {

/// Turns a clock's hands apart and asks whether their angle is acute or obtuse.
class ClockAnglesModule final : public QuestionModule {
public:
    ClockAnglesModule();

private:
    Question generate() override;
    void present() override;
    void explain() override;

    ClockAngle angle_;
    Ref<ClockFace> diagram_;
    Ref<Node> heading_;
};

} // namespace velmora::topics::clock_angles
