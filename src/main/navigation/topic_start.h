#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// The states between a chosen topic and its play, or its lesson.
void addTopicStart(Clip& mainRoot);

/// Starts the topic at this place in the registry's lists, and counts the opening.
void pickTopic(int index);

/// Starts the topic whose id is in `curtopicid`.
void settopicprop();

} // namespace velmora
