#pragma once

#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "shell/shell.h"
#include "support/journey.h"

namespace velmora {

/// The real app on the real server, started as a returning student of class 5, whose main module is then loaded
/// anew with the keys that a test wants it to find.
class MainModule : public Journey {
public:
    /// Starts the app, waits for the student panel and loads the main module again under the shell.
    /// `settings` changes keys, as in "signup=true class_id=0".
    void load(const QString& settings = {});
    /// Loads it, makes the start call and lets the routing finish.
    void start(const QString& settings = {});
    /// Leaves the student or teacher panel that the start call opened by its practice button.
    void practise();
    /// Starts, practises and opens the first chapter's topics.
    void openTopicList(const QString& settings = {});
    /// The device's back key.
    void pressBack();

    static void set(const QString& settings);
    static QString get(const char* name) { return Key(name).text(); }
    static int rootState() { return key::main_base.clip()->state(); }

    shell::Shell& shell();
    /// Runs after the start-up and before the main module is loaded again, for a test that sets a file or a reply
    /// for the module to find.
    std::function<void()> beforeMainModule;
    /// The native panels, pages, forms and notices that are open, from the bottom up, by name.
    QStringList nativeScreens();
    /// Takes the native screens away without a word to the app, to tidy up between the rows of a table.
    void closeNativeScreens();
    /// What the app has tracked, by either of its trackers, since the module was loaded or `forgetEvents()`.
    QStringList events();
    void forgetEvents();
    QStringList takeEvents() {
        QStringList taken = events();
        forgetEvents();
        return taken;
    }

private:
    qsizetype eventsForgotten_ = 0;
};

} // namespace velmora
