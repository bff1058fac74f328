#pragma once

#include "platform/random.h"

#include <QStringList>

namespace velmora::topics {

/// Draws a row of the order table for a panel of two, three or four buttons.
int drawOrderRow(int buttons, Random& random);

/// The entries that the buttons show, first button first.
QStringList getRandomOptions(const QStringList& entries, int buttons, int row);

} // namespace velmora::topics
