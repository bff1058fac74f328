#pragma once

#include "contracts/level_play.h"
#include "navigation/main_module.h"

namespace velmora {

/// Loads the dice topic under the main root and starts score play on it, as the belts-or-score choice does once the
/// topic has loaded. Waits for the first question. The level loop's ways out of the topic stay the app's own. `keys`
/// are set first, as in "stud_myscore=0".
void enterScorePlay(MainModule& journey, const QString& keys = {});

/// From a run's first question at a Bronze target of 50: fifty right earn the certificate, uploaded for the topic,
/// whose share button puts it in the outbox; twenty more and a slip end the run at 20 aiming at Silver, and a replay
/// starts again from nothing. `onCertificate` runs while the certificate is shown.
void playToBronzeAndReplay(MainModule& journey, const QString& topicId, const std::function<void()>& onCertificate);

} // namespace velmora
