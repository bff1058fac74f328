#pragma once

#include "contracts/debug_log.h"

namespace velmora::shell {

/// Tells the server what the user does. No reply is read, and nothing is kept or tried again.
class Tracking {
public:
    void attrack(const QString& event);
    void vxtrack(const QString& event);
    /// Sends only once the social network's user id is known.
    void fbtrack(const QString& event);
    void updateEventCounts(const QString& trackcode);

private:
    int eventTurn_ = 0;
    int socialTurn_ = 0;
    DebugLog etlog;
};

} // namespace velmora::shell
