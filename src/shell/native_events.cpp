/*
 * Turns events from the native side into changes of registry keys and calls to the shell or the
 * main screens. Handlers that need the main root are registered so that their event is dropped
 * while it is not the host. Most practice events set keys that say where they came from, then ask
 * the server for the student's record; the reply stores it and picks the next screen. A refusal,
 * or ten seconds without a reply, leads back to the panel.
 */
#include "shell/native_events.h"

#include "ane/AirQZShare/qz_share.h"
#include "contracts/learning.h"
#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "contracts/navigation.h"
#include "contracts/sharing.h"
#include "contracts/student.h"
#include "contracts/teacher_tasks.h"
#include "registry/keys/navigation.h"
#include "shell/shell.h"
#include "shell/user_record.h"

namespace velmora::shell {
namespace {

// Expects chapter id, subject id and subject name in that order: "12-$-3-$-maths" gives
// learnchapterid 12, learnsubjectid 3 and learnsubject maths. A live battle has no chapter and
// passes "none" for all three.
void openVoiceModule(const QString& kind, const Fields& chapter) {
    key::vtype = kind;
    key::learnchapterid = chapter[0];
    key::learnsubjectid = chapter[1];
    key::learnsubject = chapter[2];
    key::native_entries->loadvoicespell();
}

/// How long a student's record may take before the teacher is led back to her panel.
constexpr int recordPatienceMs = 10'000;

} // namespace

void NativeEvents::listen() {
    listening_.restart();
    listenToPractice();
    listenToEntries();
    listenToAccounts();
    listenToForms();
    on("tts_hindi_support", [](const QString& supported) {
        key::hindi_supports = supported;
        if (supported == "true")
            QZShare::getInstance().TTS_prepareHindiVoice();
    });
    on("begin_locking_mode", [](const QString&) { key::pinning = true; });
    on("end_locking_mode", [](const QString&) { key::pinning = false; });
    for (const char* type : {"capture_started", "capture_error"})
        on(type, [this, type](const QString& data) { vtlog(data + " : " + type); });
}

void NativeEvents::on(const char* type, Handler handler) {
    QZShare::getInstance().addEventListener(
        listening_, type, [handler = std::move(handler)](const QZShareEvent& event) { handler(event.data); });
}

void NativeEvents::onMainRoot(const char* type, Handler handler) {
    on(type, [handler = std::move(handler)](const QString& data) {
        // Tested when the event arrives, not when the handler is registered, so the same handler
        // works again once the main root is the host.
        if (mainRootIsHost())
            handler(data);
    });
}

// The keys are written before the record is asked for, since updateTSD reads callfrom to choose
// the screen.
void NativeEvents::listenToPractice() {
    on("student_practice", [this](const QString& id) {
        key::savestuddata = true;
        key::showteacher = "student_practice";
        key::callfrom = "teacher_panel";
        get_teacher_studentdata(id);
    });
    on("student_self_practice", [this](const QString& id) {
        key::savestuddata = false;
        key::showstudent = "student_panel";
        key::callfrom = "student_panel";
        get_teacher_studentdata(id);
    });
    on("teacher_practice", [this](const QString& id) {
        key::showteacher = "teacher_panel";
        key::savestuddata = false;
        get_teacher_studentdata(id);
    });
    onMainRoot("normal_student_practice", [](const QString&) {
        endTaskMode();
        key::nsignup = false;
        moveMainRoot(root::chc);
    });
    // Not tied to the main root: playTopic notes the subject and topic even when the main root is
    // not the host, and makes that test itself before starting the task.
    on("play_topic", [this](const QString& data) { playTopic(Fields::split(data, "-$-")); });
}

void NativeEvents::listenToEntries() {
    const std::pair<const char*, void (NativeEntries::*)()> entries[] = {
        {"my_gifts", &NativeEntries::myGiftsFromane},    {"certificates", &NativeEntries::certificatesFromane},
        {"shopping_mall", &NativeEntries::storeFromane}, {"my_profile", &NativeEntries::profileFromane},
        {"show_greetings", &NativeEntries::grClickedFn},
    };
    // open is copied into the handler, as the table ends with this method while the handler lives
    // on.
    for (const auto& [type, open] : entries)
        onMainRoot(type, [open = open](const QString&) { std::invoke(open, key::native_entries()); });

    onMainRoot("learn_chapter", [](const QString& data) { openVoiceModule("learnnplay", Fields::split(data, "-$-")); });
    onMainRoot("live_battle", [](const QString&) { openVoiceModule("battle", {"none", "none", "none"}); });
    onMainRoot("on_create_worksheet", [](const QString& chapterId) {
        key::ws_chapter_id = chapterId;
        key::native_entries->loadworksheetmaker();
    });
    onMainRoot("on_multi_line_edit_done", [](const QString& text) {
        if (key::addon_host)
            key::addon_host->catchReturnText(text);
    });
}

void NativeEvents::listenToAccounts() {
    const auto noteCount = [this](const QString& count) { shell_.signIn.totusers = toWhole(toNumber(count)); };
    on("account_added", noteCount);
    on("switch_user", [this, noteCount](const QString& count) {
        noteCount(count);
        shell_.reloadaccounts();
    });
    on("teacher_panel_exit", [this](const QString&) { leavePanel(); });
    // A teacher who leaves a student panel goes back through the panel routing, not out of the
    // app; while the main root is not the host, nothing happens.
    on("student_panel_exit", [this](const QString&) {
        if (!isTeacher())
            leavePanel();
        else if (mainRootIsHost())
            key::panel_routing->openteacherorstudentpanel();
    });
    for (const char* type : {"signup_completed", "on_expert_signup"})
        on(type, [this](const QString& number) { shell_.signIn.signInWith(number); });
}

void NativeEvents::listenToForms() {
    on("schoolinfo_completed", [this](const QString&) { schoolInfoCompleted(); });
    on("on_olympiad_student_info", [](const QString& data) {
        const Fields student = Fields::split(data, "-$-");
        key::stud_name = student[0];
        key::cert_name = student[0];
        setCurrentClass(student[1]);
        key::wcschool_name = student[2];
        ScreenHandle(key::wcbase.node()).playFrom("p");
    });
}

// The timer is started before the request so that the reply handler can hold it. Whichever comes
// first, the reply or the ten seconds, decides; the other then has no effect.
void NativeEvents::get_teacher_studentdata(const QString& studentId) {
    endTaskMode();
    keepAccountRow();
    recordRequest_.restart();
    const auto request = net::Form("getteacherstudent_data.php", {{"stud_id", studentId}})
                             .withQuery({{"stud_id", studentId}, {"getstuddata", "yes"}})
                             .asXml();
    // The panel has closed: a record that does not come in time leads back to it, as a refusal does.
    Job patience = recordRequest_.after(recordPatienceMs, [] {
        if (mainRootIsHost())
            key::panel_routing->openteacherorstudentpanel();
    });
    net::ask(recordRequest_, request, [this, patience](const net::Reply& reply) mutable {
        // The wait has run out and its way back has been taken; a late record stored now would
        // move the screen again.
        if (!patience.isRunning())
            return;
        patience.cancel();
        updateTSD(reply);
    });
}

// The state test stands before storePractisedRecord, so no record is stored unless the shell is
// running.
void NativeEvents::updateTSD(const net::Reply& reply) {
    if (!mainRootIsHost())
        return;
    // The panel has closed, so a refusal, or a reply while start-up is still ending, must lead back to it.
    if (shell_.state() != Shell::running || !storePractisedRecord(reply.fields(",")))
        return key::panel_routing->openteacherorstudentpanel();

    setCurrentClass(key::class_id());
    mainScreen(Screen::teacherviews_mc).close();
    // A call from "student_panel" moves on to chc whatever the user types are; one from
    // "teacher_panel" does so only when the two types are equal.
    if (key::user_type() == key::cur_user_type() || key::callfrom() == "student_panel")
        moveMainRoot(root::chc);
    else
        key::panel_routing->opentutionstudentpanel();
}

void NativeEvents::playTopic(const Fields& task) {
    const QString subject = task[0];
    const bool isMaths = subject == "maths";
    key::showstudent = "assignments";
    key::selectedSub = subject;
    // With another subject the method ends here: showstudent and selectedSub are already set,
    // tasktopicid is not.
    if (!isMaths && subject != "Tarvin English" && subject != "Tarvin Science")
        return;
    key::tasktopicid = task[1];
    if (mainRootIsHost() && key::teacher_tasks)
        isMaths ? key::teacher_tasks->gettaskplayvars(subject) : key::teacher_tasks->gettaskplayvarsSub(subject);
}

// The edit and cert screens are asked to fetch the data themselves if they exist; if not, the call
// falls through to the shell, as for other askers. "paid" also opens the panel afterwards.
void NativeEvents::schoolInfoCompleted() {
    const QString askedBy = key::editschoolinfo();
    if (askedBy == "edit" && key::editpromc)
        return key::editpromc->getStudInfo();
    if (askedBy == "cert" && key::certificatemc)
        return key::certificatemc->getStudInfo();
    shell_.getStudInfoFn();
    if (askedBy == "paid" && mainRootIsHost())
        key::panel_routing->openteacherorstudentpanel();
}

void NativeEvents::leavePanel() {
    // With two or more users the accounts are reloaded; with one or none the app's exit path is
    // taken.
    key::numofusers() > 1 ? shell_.reloadaccounts() : shell_.onAppExitFn();
}

} // namespace velmora::shell
