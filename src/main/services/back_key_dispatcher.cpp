/*
 * Turns a press of the phone's back key into one action, chosen by the text in key::backkeypos.
 * The constructor fills a table from position to action, and a press looks up the current position
 * and runs what it finds. Many actions close a screen or move the main root and then write a new
 * position, which decides what the next press does. Conditions inside an action are read at the
 * press, not when the table is built.
 */
#include "main/services/back_key_dispatcher.h"

#include "contracts/learning.h"
#include "contracts/level_play.h"
#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "contracts/navigation.h"
#include "contracts/sharing.h"
#include "contracts/student.h"
#include "main/services/voice_back_steps.h"
#include "registry/keys/funzone.h"
#include "registry/keys/learning.h"

namespace velmora {

namespace {

Action movesTo(int state) {
    return [state] { moveMainRoot(state); };
}

// Closes the screen before running `then`, so a follow-up that opens a panel or restores a
// position finds it already closed.
Action closes(MainScreen screen, Action then) {
    return [screen, then] {
        mainScreen(screen).close();
        then();
    };
}

// Keeps only the pointer, so the text must outlive the table; the callers pass string literals.
Action setsPosition(const char* position) {
    return [position] { key::backkeypos = position; };
}

void openZoneChooser() {
    key::navigation->openbort();
}

void leaveForChapters() {
    key::backkeypos = "showtopics";
    key::topic_exits->clearcurrenttopicngototopics();
}

} // namespace

BackKeyDispatcher::BackKeyDispatcher(PanelRouter& panels) : panels_(panels) {
    key::back_key = this;
    addListRows();
    addPanelRows();
    addPlayRows();
    addLearningRows();
    addPromptRows();
}

void BackKeyDispatcher::phoneBackClicked() {
    key::tarvin->mtlog("backpos : " + key::backkeypos());
    // QHash::value gives an empty Action for an unknown position and adds no row. It also returns
    // a copy, so the running action does not depend on the table.
    if (const Action row = rows_.value(key::backkeypos()))
        row();
}

void BackKeyDispatcher::addListRows() {
    rows_["sc"] = openZoneChooser;
    rows_["subjects"] = [] { key::user_type == "Student" ? moveMainRoot(root::sc) : openZoneChooser(); };
    rows_["showchapters"] = movesTo(root::sc);
    rows_["showtopics"] = leavesTaskOr(movesTo(root::showchapters));
    rows_["getscores"] = leavesTaskOr(movesTo(root::showtopics));
    rows_["belt_or_score_play"] = leavesTaskOr(movesTo(root::showtopics));
}

void BackKeyDispatcher::addPanelRows() {
    // A teacher with pinning on gets the teacher panel back without the main root moving; in other
    // cases it moves to levs first.
    rows_["tryorbat"] = closes(Screen::select_battle_or_training_mc, [this] {
        isTeacher() && key::pinning() ? returnToTeacherPanel() : returnToPanel(root::levs);
    });
    rows_["student_panel"] = [] { key::numofusers() > 1 ? key::tarvin->reloadaccounts() : key::tarvin->onAppExitFn(); };
    rows_["exitapp"] = [] { key::tarvin->onAppExitFn(); };
    rows_["task_overview"] = closes(Screen::taskoverviewmc, [] {
        moveMainRoot(root::ts);
        key::panel_routing->openStudentPanel();
    });
    rows_["store"] = [this] {
        mainScreen(Screen::storemc).playFrom(1);
        mainScreen(Screen::studprofilemc).close();
        returnToPanel(root::levs);
    };
    rows_["editprofile"] = closes(Screen::editpromc, [this] {
        // Without the callfromane mark the key goes back to showtopics, or leaves a running task;
        // leavesTaskOr only builds an action, so the trailing call runs it at once. With the mark,
        // it is cleared first, so that a later visit is not taken for one from a native panel.
        if (!key::callfromane())
            return leavesTaskOr(setsPosition("showtopics"))();
        key::callfromane = "no";
        returnToPanel(root::ts);
    });
    rows_["name_n_gender"] = [this] { leaveNameForm(); };
    // returnToTeacherPanel also closes the greeting gallery, so this row does not.
    rows_["greetinglist"] = [this] {
        moveMainRoot(root::levs);
        returnToTeacherPanel();
    };
    rows_["greeting"] = [] { mainScreen(Screen::greetinggal_mc).playFrom("showgrlist"); };
}

// Play stops by itself when a row takes the main root out of its play states.
void BackKeyDispatcher::addPlayRows() {
    for (const char* position : {"brain_anim", "timeup", "level_failed", "earndiamonds"})
        rows_[position] = restoreBackPosition;
    rows_["timeryes"] = [] { key::topic_exits->back_mClickedFn(); };
    rows_["scoreplay_fail"] = closes(Screen::scoreplayscreen, leavesTaskOr(leaveForChapters));
    rows_["change_topic_screen"] = leaveForChapters;
    rows_["paytable"] = closes(Screen::ptmc, leavesTaskOr(setsPosition("showtopics")));
    rows_["winmsgs"] = setsPosition("showtopics");
    rows_["wcontest"] = [] {
        key::main_base->setbaseFn();
        openZoneChooser();
    };
    // A live certificate leaves its own details; only without one does the row close dfc and
    // restore the position itself.
    rows_["cert_details"] = [] {
        if (key::certificatemc)
            return key::certificatemc->leaveDetails();
        mainScreen(Screen::dfc).close();
        restoreBackPosition();
    };
    rows_["contestsponcer"] = setsPosition("none");
    rows_["contest_complete"] = [] {
        moveMainRoot(root::chc);
        key::backkeypos = "none";
    };
}

void BackKeyDispatcher::addLearningRows() {
    rows_["languages"] = [] { key::streaksEng ? key::streaksEng->setbacks() : moveMainRoot(root::ssub); };
    rows_["worksheets"] = [] {
        if (key::streaksWs)
            key::streaksWs->setbacks();
    };
    rows_["voicespell"] = [this] { leaveVoiceScreen(); };
    rows_["tricks_list"] = closes(Screen::tricksmenumc, [] { key::navigation->backtochapOrtop(); });
    rows_["trick_clip"] = [] {
        restoreBackPosition();
        key::trickmc->closeTrick();
    };
    rows_["basis_video"] = [] {
        restoreBackPosition();
        key::basisvideomc->pauseVideo();
        key::basisvideomc->destroyytplayer();
    };
    // Each page closes with its position, so that a second press acts on what the student sees.
    rows_["methodology"] = closes(Screen::methodologymc, restoreBackPosition);
    rows_["sci_basis"] = closes(Screen::scimc, restoreBackPosition);

    struct Zone {
        MainScreen screen;
        const char *list, *playing, *requesting;
    };
    for (const Zone zone :
         {Zone{Screen::learnvids_mc, "learnlivetopicslist", "learnlivetopicplay", "lltv_request_topic"},
          Zone{Screen::funzone_mc, "funzone", "funzoneplay", "funzone_request_topic"}}) {
        rows_[zone.list] = openZoneChooser;
        // Captured by value because the loop variable is gone when the key is pressed. For
        // example, a press at "funzoneplay" sets "funzone" and plays the screen from "cats"; a
        // press at that new position then opens the zone chooser.
        rows_[zone.playing] = [zone] {
            key::backkeypos = zone.list;
            mainScreen(zone.screen).playFrom("cats");
        };
        rows_[zone.requesting] = [zone] {
            key::backkeypos = zone.list;
            mainScreen(zone.screen).child("requesatopic_mc").close();
        };
    }
}

void BackKeyDispatcher::addPromptRows() {
    // The game menu closes these prompts when it is there; without it the prompt closes alone, as its close button
    // does.
    rows_["advisor"] = [] {
        key::game_menu ? key::game_menu->exitadvisor() : mainScreen(Screen::advisormc).close();
        key::backkeypos = "showtopics";
    };
    rows_["need_help"] = [] {
        key::game_menu ? key::game_menu->exithelp() : mainScreen(Screen::needhelpmc).close();
        key::backkeypos = "showtopics";
    };
    rows_["feed_back"] = closes(Screen::feedbackmc, setsPosition("showtopics"));
    rows_["rate_this_app"] = closes(Screen::ratethisappmc, restoreBackPosition);
    rows_["wallet"] = closes(Screen::walletmc, restoreBackPosition);
    rows_["ref_n_earn"] = closes(Screen::refnearnmc, restoreBackPosition);
    rows_["enter_ref_code"] = [] {
        constexpr int dismissed = 10;
        mainScreen(Screen::enterrefcodemc).jumpTo(dismissed);
        key::backkeypos = "none";
    };
}

Action BackKeyDispatcher::leavesTaskOr(Action otherwise) {
    return [this, otherwise] {
        // Tested at each press, because a task can begin or end after the rows are built.
        if (!key::tstaskplay())
            return otherwise();
        moveMainRoot(root::ts);
        panels_.openStudentOrExpertPanel();
    };
}

// Differs from the PanelRouter method of the same name: a tuition student has no branch here and
// goes through openStudentOrExpertPanel like other non-teachers.
void BackKeyDispatcher::returnToPanel(int neutralState) {
    moveMainRoot(neutralState);
    isTeacher() ? returnToTeacherPanel() : panels_.openStudentOrExpertPanel();
}

void BackKeyDispatcher::returnToTeacherPanel() {
    panels_.openTeacherPanel(true);
    mainScreen(Screen::greetinggal_mc).close();
}

// Three name forms share one back position, so the open one has to be found first. The first two
// have fixed ways out; the last goes by prevbackkeypos, and a value without a branch restores the
// earlier position.
void BackKeyDispatcher::leaveNameForm() {
    if (mainScreen(Screen::namengendermc_for_bat).isOpen())
        return closes(Screen::namengendermc_for_bat, openZoneChooser)();
    if (mainScreen(Screen::namengendermc_learn).isOpen())
        return closes(Screen::namengendermc_learn, movesTo(root::showtopics))();

    mainScreen(Screen::namengendermc).close();
    if (key::prevbackkeypos == "teacher_panel")
        returnToTeacherPanel();
    else if (key::prevbackkeypos == "student_panel")
        panels_.openStudentOrExpertPanel();
    else if (key::prevbackkeypos == "tryorbat")
        openZoneChooser();
    else
        restoreBackPosition();
}

// Steps back by the state of the voice module. With no module, or at "c_turns", the key opens the
// zone chooser; other positions except "mm" are left to stepBackInVoiceModule. From "mm" the
// module itself is left, by role.
void BackKeyDispatcher::leaveVoiceScreen() {
    if (!key::sbase || key::qnapos == "c_turns")
        return openZoneChooser();
    if (key::qnapos != "mm")
        return stepBackInVoiceModule(ScreenHandle(key::sbase.node()), key::qnapos());
    if (isTeacher())
        return returnToPanel(root::levs);

    moveMainRoot(root::levs);
    // This opens the voice view of the student panel without PanelRouter, so the position and
    // savestuddata that openStudentPanel would set are written here.
    key::backkeypos = "student_panel";
    key::savestuddata = "yes";
    key::tarvin->viewStudentsPanelVoice();
}

} // namespace velmora
