#pragma once

#include "support/journey.h"

// Steps through the questions of any topic, under any question host.
namespace velmora {

/// Whether a question stands on screen and would take an answer now.
bool canAnswer(Journey& journey);

/// Waits for a question and taps its right option, or a wrong one.
void answerRightly(Journey& journey);
void answerWrongly(Journey& journey);

/// Whether the options of the question just answered show the tap alone: the tapped one pressed, and none of them
/// marked right or wrong with a tick, a cross or any other badge. Empty when they do; else what they show.
QString answeredOptionsShow();

/// Waits for the end of the worked answer and taps its got-it button.
void finishWorkedAnswer(Journey& journey);

} // namespace velmora
