#pragma once

#include "contracts/level_play.h"
#include "platform/net/request.h"

namespace velmora {

/// Sends each piece of level progress as it happens. A passed qualifier's level and belt saves are owed from the pass,
/// so that leaving before the level message still keeps the belt.
class LevelProgressSaves final : public Node, public LevelSaves {
public:
    LevelProgressSaves();

    void savecoins() override;
    void beltcomplete() override;
    void updateDiamonds(const QString& achtype) override;

    void savestreak();
    void saveBeltleveltarget();
    void saveBeltlevelinfo();
    void savelevelfailed();

    /// Takes the level and belt saves of the pass just made, to be sent by the level message or else on leaving.
    void owePassedQualifier();
    /// Sends what a pass still owes, once.
    void sendOwed();

private:
    std::optional<net::Request> owedLevel_;
    std::optional<net::Request> owedBelt_;
};

} // namespace velmora
