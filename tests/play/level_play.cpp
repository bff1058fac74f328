#include "play/level_play.h"

#include "platform/net/request.h"
#include "registry/keys/shell.h"

namespace velmora {

void LevelPlay::openTopics(int finishedLevels, const QString& settings) {
    openTopicList(settings);
    topicId = key::topicIdArray[0];
    if (finishedLevels > 0)
        askServer(net::Form("update_streaks.php",
                            {{"stud_id", key::stud_id()}, {"content_id", topicId}, {"clevel", finishedLevels}}));
}

void LevelPlay::chooseBelts() {
    tap("topicbtnmc0");
    waitFor("achieve_belts_btnmc");
    tap("achieve_belts_btnmc");
}

void LevelPlay::playCurrentLevel() {
    waitFor("stgplay_msg");
    tap("stgplay_msg");
}

void LevelPlay::pickCard(const QString& card) {
    waitFor(card);
    tap(card);
}

void LevelPlay::runOutTheClock() {
    waitUntil([] { return key::timerstarted(); }, "the clock to start");
    waitUntil([] { return !key::timerstarted(); }, "the clock to run out", 120'000);
}

} // namespace velmora
