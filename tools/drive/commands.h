#pragma once

#include "drive/driver.h"

#include <QJsonObject>

namespace velmora::drive {

/// Carries out one line of the driver's language and gives its answer.
QJsonObject execute(Driver& driver, const QString& line);

} // namespace velmora::drive
