/*
 * Asks a teacher, or a student in a task, how to go on. State 2 holds the teacher's dialog and
 * state 3 the student's, and stopping on either also sets the back-key position for that panel.
 * The panel buttons turn savestuddata on and open a panel, while the practice buttons turn it off
 * and jump to state 1, which takes the dialog away.
 */
#include "funzone/tasks/teacher_overlay.h"

#include "contracts/main_root.h"
#include "contracts/teacher_tasks.h"
#include "registry/keys/navigation.h"
#include "registry/keys/shell.h"
#include "ui/kit.h"

namespace velmora {

teacherviews_mc_151::teacherviews_mc_151() : Clip(stageRect) {
    stopAt(teacher, [] { key::backkeypos = "teacher_panel"; });
    stopAt(student, [] { key::backkeypos = "student_panel"; });

    during(teacher, teacher, [this](Layer& layer) {
        auto& dialog = layer.add<ui::Dialog>("teacher", "Your teacher code");
        auto& code = dialog.card.addNamed<Text>("code_txt", key::teacher_id(), dialog.addRow(52), ui::title(34));
        code.setStyle(ui::title(34, ui::violet));
        dialog.addMessage("Students join your class with this code.");
        dialog.addButton("ssp_btn", "Teacher panel").onTap([] {
            key::savestuddata = true;
            key::tarvin->viewTeachersPanel();
        });
        dialog.addButton("hmp_btn", "My practice", ui::Quiet).onTap([this] {
            key::savestuddata = false;
            jumpTo(1);
            // From here the teacher practises under a student id of their own, so stud_id and the
            // data asked for next must name the same student.
            key::stud_id = key::teacher_stud_id();
            key::tarvin->get_teacher_studentdata(key::teacher_stud_id());
        });
    });

    during(student, student, [this](Layer& layer) {
        auto& dialog = layer.add<ui::Dialog>("clipboard", "You are doing a task");
        dialog.addMessage("Go back to your tasks, or leave the task and practise what you like.");
        dialog.addButton("ssp_btn1", "My tasks").onTap([] {
            key::tarvin->viewStudentsPanel();
            key::savestuddata = true;
        });
        dialog.addButton("hmp_btn1", "Free practice", ui::Quiet).onTap([this] {
            endTaskMode();
            key::savestuddata = false;
            jumpTo(1);
            moveMainRoot(root::chc);
        });
    });
}

} // namespace velmora
