#pragma once

#include "platform/net/net.h"
#include "ui/kit.h"

namespace velmora {

/// A short word at the top of the stage about saves that wait for the server, and about their being saved at last.
/// It takes no taps, and goes by itself.
class SaveNotice : public Node {
public:
    static constexpr int shownMs = 5000;

    SaveNotice();

    void tell(const net::KeptSaves& saves);
    /// Shows other words about saving, as good news or as bad.
    void say(const QString& words, bool isGood);

    /// What the child reads.
    static QString wordsFor(const net::KeptSaves& saves);
};

} // namespace velmora
