#pragma once

#include "topics/host/question_module.h"

namespace velmora::topics::picture_addition {

/// Shows a sum and three rows of pictures, of which one fits it.
class PictureAdditionModule final : public QuestionModule {
public:
    PictureAdditionModule();

private:
    Question generate() override;
    void present() override;
    void explain() override;
};

} // namespace velmora::topics::picture_addition
