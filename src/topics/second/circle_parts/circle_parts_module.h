#pragma once

#include "topics/host/question_module.h"
#include "topics/second/circle_parts/circle_figure.h"

namespace velmora::topics::circle_parts {

/// Shows a lettered circle and asks which letters name one of its parts.
class CirclePartsModule final : public QuestionModule {
public:
    CirclePartsModule();

    void init(QuestionHost& host) override;

private:
    Question generate() override;
    void present() override;
    void explain() override;

    CirclePart part_ = circleParts[0];
    Ref<diagram1> curdiag_;
    Ref<Text> qt_;
};

} // namespace velmora::topics::circle_parts
