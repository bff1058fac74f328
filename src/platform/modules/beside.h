#pragma once

#include <QFunctionPointer>
#include <QString>

namespace velmora {

/// Opens a library that lies beside the platform library, wherever the program that loaded it is, and keeps it open
/// for the rest of the run. Null, and a critical message, when it cannot be opened or lacks `entry`.
QFunctionPointer openBeside(const QString& fileName, const char* entry);

} // namespace velmora
