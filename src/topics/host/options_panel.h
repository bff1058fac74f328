#pragma once

#include "platform/display/clip.h"
#include "topics/host/option_button.h"

namespace velmora::topics {

/// How one module's options panel differs from the others. `panel_forms.h` has the table.
struct PanelForm {
    enum Entrance { Still, Slide, Fade };
    using MakeButton = std::unique_ptr<OptionButton> (*)(const QString& entry, int position);

    int buttons;
    int columns;
    /// From one column to the next, and from one row to the next.
    QPoint (*pitch)();
    Entrance entrance;
    MakeButton makeButton;
};

/// Shows one question's options in a random order, takes one tap and reports it to the question host.
class OptionsPanel final : public Clip {
public:
    OptionsPanel(const QString& optionList, const PanelForm& form);

    const std::vector<OptionButton*>& buttons() const { return buttons_; }

    QString curanswer;

private:
    void addButtons(const PanelForm& form);
    void listen();
    void onClick(OptionButton& tapped);

    QStringList entries_;
    std::vector<OptionButton*> buttons_;
};

} // namespace velmora::topics
