#pragma once

#include <QFunctionPointer>
#include <QString>

#include <functional>

namespace velmora {

/// Opens a library that lies beside the platform library, wherever the program that loaded it is, and keeps it open
/// for the rest of the run. Null, and a critical message, when it cannot be opened or lacks `entry`.
QFunctionPointer openBeside(const QString& fileName, const char* entry);

/// Maps such a library, and all it needs, on a thread of its own, so that `openBeside` later finds it mapped. It runs
/// nothing of its own: its objects are made at `openBeside`. `done` runs on the main thread afterwards.
void mapBeside(const QString& fileName, std::function<void()> done);

/// Runs `work` on a thread of its own, then `done` on the main thread. Before Qt ends, it waits for `work` to end.
void runAside(std::function<void()> work, std::function<void()> done);

} // namespace velmora
