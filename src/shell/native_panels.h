#pragma once

#include "contracts/shell_root.h"

namespace velmora::shell {

/// The shell's operations that open a native panel, form or list for the account in force.
class NativePanels : public virtual ShellRoot {
public:
    void viewStudentsPanel() final;
    void viewStudentsPanelVoice() final;
    void viewTeachersPanel() final;
    void viewExpertPanel() final;
    /// Leaves whatever is being played for the teacher panel or, for any other role, the student panel.
    void viewstudpanel();

    void selectboard() final;
    void getschoolinfo() final;
    void getOlympiadStudentInfo() final;
    void openTarvin3DPanel() final;
    void getScoreToppers(const QString& filter) final;
    void getFunzoneToppers(const QString& gameId) final;
    void getWCToppers(const QString& contestId) final;
    void getOlympaidToppers(const QString& filter);

    void onClick_teacher_signup(const QString& url);
    void onClick_expert_signup(const QString& parameter);
    void editWsText(const QString& text) final;
    void viewURL(const QString& url);
};

} // namespace velmora::shell
