#pragma once

#include "contracts/navigation.h"

namespace velmora {

/// Opens the native panels and gives them the back key.
class PanelRouter final : public Node, public PanelRouting {
public:
    PanelRouter();

    void openteacherorstudentpanel() override;
    void opentutionstudentpanel() override;
    void openStudentPanel() override;
    void returnToPanel(int neutralState) override;

    void openTeacherPanel(bool savestuddata);
    void openStudentOrExpertPanel();

private:
    void openPanelOfRole(bool teacherSaves);
};

} // namespace velmora
