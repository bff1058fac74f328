#pragma once

// The messages of a gift purchase: the confirm dialog with its list of recipients, not enough coins, and the outcome.
#include "platform/display/clip.h"
#include "ui/kit.h"

namespace velmora {

/// Who a gift is for: the chosen one, and the fourteen to choose from while it is open.
class dd_listmc_237 : public Clip {
public:
    explicit dd_listmc_237(QRectF box);

    void openDD() { jumpTo(3); }
    void listSelected(const QString& title);

    QString stitle = "Myself";

private:
    Ref<Text> selected_;
};

/// Asks whether to buy the gift, for whom, and whether to share it.
class confirmbuymsg_234 : public Clip {
public:
    explicit confirmbuymsg_234(Action confirmed);

    QString oname, opath, oprice;
    QString sharestatus = "yes";
    QString recipient() const;

private:
    Ref<dd_listmc_237> dd_;
};

/// Says that the balance is short of the price.
class notenoughcoinsmsg_239 : public Clip {
public:
    notenoughcoinsmsg_239();

    QString price;
};

/// Waits for the purchase at state 5, then says it was bought at 3, or at "no" that it was not.
class buysuccessmsg_240 : public Clip {
public:
    buysuccessmsg_240();

    Layer& waiting;
    QString refusal;

private:
    /// The purchase was not answered in time, which is not to say that it was refused.
    bool unanswered_ = false;
};

} // namespace velmora
