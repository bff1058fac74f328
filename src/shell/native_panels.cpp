/*
 * Opens native panels, forms and lists through the one QZShare instance, reading the account and
 * most other arguments from the registry at the moment of each call. The methods return nothing
 * and add no fields of their own, so the registry must already hold the right account when one is
 * called. viewstudpanel does more than open a panel: it first moves the main root, then picks the
 * teacher or the student opener by role.
 */
#include "shell/native_panels.h"

#include "ane/AirQZShare/qz_share.h"
#include "contracts/main_root.h"
#include "contracts/student.h"
#include "registry/keys/navigation.h"
#include "shell/shell_keys.h"

namespace velmora::shell {
namespace {

QZShare& native() {
    return QZShare::getInstance();
}

void showStudentPanel(const QString& page, const QVariantList& extras = {}) {
    native().showStudentPanel(key::cert_name(), key::stud_id.number(), key::studid_alphanumeric(), key::stud_class(),
                              page, key::schoolinfo(), key::nsignup(), extras);
}

} // namespace

void NativePanels::viewStudentsPanel() {
    showStudentPanel(key::showstudent());
}

void NativePanels::viewStudentsPanelVoice() {
    // The page is fixed here, so key::showstudent is neither read nor changed. The extras go by
    // position: subject id first, then subject.
    showStudentPanel("schoolwork", {key::learnsubjectid.number(), key::learnsubject()});
}

void NativePanels::viewTeachersPanel() {
    native().showTeacherPanel(key::teacher_id(), key::teacherid_alphanumeric(), key::teacher_stud_id(),
                              key::showteacher());
    // The requested page is used for one opening only. This reset must stay after the call above,
    // which still needs the old value; the next opening then gets "teacher_panel" unless another
    // page is set before it.
    key::showteacher = "teacher_panel";
}

void NativePanels::viewExpertPanel() {
    native().showTeacherZone(key::cert_name(), key::stud_id.number(), key::studid_alphanumeric(), key::stud_class(),
                             key::schoolinfo(), key::nsignup(), key::versionvar());
}

void NativePanels::viewstudpanel() {
    if (key::main_base)
        key::main_base->setbaseFn();
    moveMainRoot(root::levs);
    // Set before the panel opens, and by the same role test as the opener below, so that the two
    // agree.
    key::backkeypos = isTeacher() ? "teacher_panel" : "student_panel";
    key::savestuddata = true;
    isTeacher() ? viewTeachersPanel() : viewStudentsPanel();
}

void NativePanels::selectboard() {
    native().selectBoard(key::stud_id.number());
}

void NativePanels::getschoolinfo() {
    native().getSchoolInfo(key::stud_id.number());
}

void NativePanels::getOlympiadStudentInfo() {
    native().showOlympiadStudentInfo(key::stud_id.number());
}

void NativePanels::openTarvin3DPanel() {
    native().openTarvin3d(key::stud_id.number());
}

void NativePanels::getScoreToppers(const QString& filter) {
    native().showTopicToppers(key::stud_id.number(), key::curtopicid.number(), filter);
}

void NativePanels::getFunzoneToppers(const QString& gameId) {
    native().showFunzoneToppers(key::stud_id.number(), gameId);
}

void NativePanels::getWCToppers(const QString& contestId) {
    native().showWeeklyOlympiadToppers(key::stud_id.number(), contestId);
}

void NativePanels::getOlympaidToppers(const QString& filter) {
    native().showToppers(key::stud_id.number(), filter);
}

void NativePanels::onClick_teacher_signup(const QString& url) {
    native().showTeacherSignup(url);
}

void NativePanels::onClick_expert_signup(const QString& parameter) {
    native().showExpertSignup(parameter);
}

void NativePanels::editWsText(const QString& text) {
    native().editMultiLineText(text);
}

void NativePanels::viewURL(const QString& url) {
    native().webClient(url);
}

} // namespace velmora::shell
