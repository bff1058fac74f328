#pragma once

#include "ui/kit.h"

namespace velmora {

/// What can keep the app from starting, which a parent can mend.
enum class Trouble { UnwritableFolder, DamagedDatabase, ServerCannotStart, AlreadyOpen };

/// What stands in the way of starting, in a child's words and in a parent's, over the day backdrop, with the ways on:
/// Quit, and the one that may work now (Try again, or Start afresh for a damaged database).
class TroubleWindow : public Node {
public:
    /// `folder` is the data folder; `said` what the local server said of the trouble.
    TroubleWindow(Trouble trouble, const QString& folder, const QString& said, Action quit, Action onward);
};

} // namespace velmora
