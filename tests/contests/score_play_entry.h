#pragma once

#include "contracts/level_play.h"
#include "navigation/main_module.h"

namespace velmora {

/// Stands in for the level loop's ways out of a topic.
struct RecordingExits final : Node, TopicExits {
    void back_mClickedFn() override { calls << __func__; }
    void clearcurrenttopicngototopics() override { calls << __func__; }
    void taskreached() override { calls << __func__; }
    QStringList calls;
};

/// Loads the dice topic under the main root and starts score play on it, as the belts-or-score choice does once the
/// topic has loaded. Waits for the first question. `keys` are set first, as in "stud_myscore=0".
RecordingExits& enterScorePlay(MainModule& journey, const QString& keys = {});

/// From a run's first question at a Bronze target of 50: fifty right earn the certificate, uploaded for the topic,
/// whose share button asks the shell; twenty more and a slip end the run at 20 aiming at Silver, and a replay starts
/// again from nothing. `onCertificate` runs while the certificate is shown.
void playToBronzeAndReplay(MainModule& journey, const QString& topicId, const std::function<void()>& onCertificate);

} // namespace velmora
