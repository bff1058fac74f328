#pragma once

#include "contracts/main_states.h"
#include "contracts/question_host.h"
#include "contracts/shell_root.h"

namespace velmora {

/// The root of the main module. Whatever else it does belongs to one of its components, each under a key of its own.
class MainRoot {
public:
    virtual ~MainRoot() = default;

    virtual void init(ShellRoot& shell) = 0;
    /// The start call after a sign-up.
    virtual void showTarvin() = 0;
    /// The start call for everybody else.
    virtual void checkforlock() = 0;
    /// Makes the main root the question host again.
    virtual void setbaseFn() = 0;
};

namespace key {
inline constexpr ServiceKey<MainRoot> main_base{"main_base"};
} // namespace key

/// Sends the main root to one of the `root` states. It rests there, or plays on, as that state is meant to.
void moveMainRoot(int state);

/// False before the main module has loaded and while the weekly contest hosts the questions.
bool mainRootIsHost();

} // namespace velmora
