#pragma once

#include "ui/kit.h"

namespace velmora {

/// The lists of the details form, and the class list. They differ only as the table in the source says.
enum class DropDown {
    dd_listmc_state_796,
    dd_listmc_city_792,
    dd_listmc_grademc_800,
    dd_listmc_olympiadmc_799,
    dd_listmc_class_62,
};

/// A closed field that shows the choice, and opens into rows to pick from. The owner fills `stitle`, `sstr` and, for
/// the state and class lists, `sidstr`, then moves it to state 2; state 3 is open. A pick closes it.
class dd_listmc : public Clip {
public:
    dd_listmc(DropDown kind, QRectF box);

    /// The choice, or whatever the owner put there before one was made.
    QString stitle;
    /// The entries, joined by ",", and their ids in the same order.
    QString sstr;
    QString sidstr;
    /// The id of the entry picked.
    QString sid;

    /// Called after each pick.
    void onPick(Action picked) { picked_ = std::move(picked); }
    /// Whether the closed field opens; it shows its title either way.
    void setOpenable(bool openable);

private:
    void buildClosed(Layer& layer);
    void buildOpen(Layer& layer);
    void pick(const QString& entry, const QString& id);

    DropDown kind_;
    Action picked_;
    bool openable_ = true;
    Ref<ui::Button> btn;
};

} // namespace velmora
