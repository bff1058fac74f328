#pragma once

#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "navigation/recording_shell.h"
#include "support/journey.h"

namespace velmora {

/// The real main module and the real server, under a shell that only listens.
class MainModule : public Journey {
public:
    /// Loads the module for a returning student of class 5. `settings` changes keys, as in "signup=true class_id=0".
    void load(const QString& settings = {});
    /// Loads it, makes the start call and lets the routing finish.
    void start(const QString& settings = {});
    void openTopicList(const QString& settings = {});
    void pressBack();

    static void set(const QString& settings);
    static QString get(const char* name) { return Key(name).text(); }
    static int rootState() { return key::main_base.clip()->state(); }

    Ref<RecordingShell> shell;
};

} // namespace velmora
