#include "main/services/question_difficulty.h"

#include "registry/keys/play.h"
#include "registry/keys/topics.h"

namespace velmora {

namespace {

constexpr int ordinary = 1;
constexpr int harder = 2;

} // namespace

QuestionDifficulty::QuestionDifficulty() {
    key::question_types = this;
}

// Belts grow harder by their targets and times, so every question of every level is an ordinary one.
void QuestionDifficulty::getqtype(int /*counter*/) {
    if (key::clevel() >= 1)
        key::f = ordinary;
}

void QuestionDifficulty::getqtypeolympiad() {
    // The count can be past the step already, since the step shortens from medal to medal.
    const int step = key::scplay_complexity();
    const bool isDue = step > 0 && scplayqc >= step;
    if (isDue)
        scplayqc = 0;
    key::f = isDue ? harder : ordinary;
}

} // namespace velmora
