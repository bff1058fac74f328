#pragma once

#include "contracts/learning.h"
#include "ui/kit.h"

namespace velmora::addons {

/// A sample voice module: a word is spoken, and the player picks its spelling before the rival does.
class VoiceSpelling final : public Clip, public VoiceModule {
public:
    VoiceSpelling();

    void init(ShellRoot* tarvin, QuestionHost* base, const QString& stud_id, const QString& learnchapterid,
              double totalcoins, const QString& vtype) override;

    struct Round {
        const char* word;
        const char* spellings[3]; ///< The first is right.
    };
    static std::span<const Round> rounds();

private:
    void ask();
    void answer(bool right);

    int round_ = 0;
    int score_ = 0;
    int rival_ = 0;
    bool battle_ = false;
};

} // namespace velmora::addons
