/*
 * Picks the native panel that suits the user's role and opens it. The openers write backkeypos
 * before they call the native view, so the back key already belongs to the panel when it shows.
 */
#include "main/services/panel_router.h"

#include "contracts/main_root.h"
#include "contracts/student.h"
#include "registry/keys/navigation.h"

namespace velmora {

PanelRouter::PanelRouter() {
    key::panel_routing = this;
}

void PanelRouter::openteacherorstudentpanel() {
    openPanelOfRole(false);
}

void PanelRouter::opentutionstudentpanel() {
    if (isTeacher() || key::cur_user_type == "TuitionStudent")
        openStudentOrExpertPanel();
}

void PanelRouter::returnToPanel(int neutralState) {
    moveMainRoot(neutralState);
    openPanelOfRole(true);
}

// `teacherSaves` reaches only the teacher's panel; openStudentPanel sets savestuddata to "yes"
// itself.
void PanelRouter::openPanelOfRole(bool teacherSaves) {
    if (isTeacher())
        openTeacherPanel(teacherSaves);
    else if (isTuitionStudent())
        openStudentPanel();
    else
        openStudentOrExpertPanel();
}

void PanelRouter::openTeacherPanel(bool savestuddata) {
    key::backkeypos = "teacher_panel";
    key::savestuddata = savestuddata;
    key::tarvin->viewTeachersPanel();
}

void PanelRouter::openStudentPanel() {
    key::backkeypos = "student_panel";
    key::savestuddata = "yes";
    key::tarvin->viewStudentsPanel();
}

void PanelRouter::openStudentOrExpertPanel() {
    if (!key::isexpert())
        return openStudentPanel();
    // Unlike the student panel, this path leaves savestuddata as it was.
    key::backkeypos = "student_panel";
    key::tarvin->viewExpertPanel();
}

} // namespace velmora
