/*
 * Adds the parts of level play in order of need: the saves go to the loop, and the loop to the
 * topic play, so each must exist first.
 */
#include "play/assembly.h"

#include "play/level_loop.h"
#include "play/play_choice.h"
#include "play/score_record.h"
#include "play/screens/assembly.h"
#include "play/topic_play.h"

namespace velmora {

void assemblePlay(Clip& mainRoot) {
    mainRoot.add<ScoreRecord>();
    auto& saves = mainRoot.add<LevelProgressSaves>();
    auto& loop = mainRoot.add<LevelLoop>(mainRoot, saves);
    mainRoot.add<PlayChoice>(mainRoot);
    mainRoot.add<TopicPlay>(mainRoot, loop);
    assembleLevelScreens(mainRoot);
}

} // namespace velmora
