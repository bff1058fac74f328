/*
 * Fetches word-puzzle, voice and worksheet modules, places each in a slot on the main root and
 * hands it values from the registry. Entering esub, loadvoice or lws builds a fresh slot with a
 * loading cover and asks for the file; the matching load method then places the module and keeps
 * its pointer in the registry. Voice and worksheet modules move the main root on to voi or ws,
 * where the cover goes, while a word puzzle stays in esub and only hides its loading clip.
 * Worksheets alone have a time limit, a Retry and a count of asks under way.
 */
#include "learning/add_on_slots.h"

#include "contracts/back_key.h"
#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "contracts/module_cache.h"
#include "contracts/navigation.h"
#include "platform/media/sound.h"
#include "platform/modules/modules.h"
#include "platform/net/net.h"
#include "registry/keys/account.h"
#include "registry/keys/funzone.h"
#include "registry/keys/learning.h"
#include "registry/keys/navigation.h"
#include "registry/keys/shell.h"
#include "ui/kit.h"

namespace velmora {

namespace {

constexpr int loadingShown = 2;

/// The name of a module file at an address, which is where its signature is checked.
QString fileNameOf(const QString& url) {
    return QUrl(url).fileName();
}

/// The worksheet module's slot, and the place where a word puzzle shows its loading.
class subloadmc_612 final : public Clip {
public:
    subloadmc_612() : Clip(stageRect) {
        // State 2 carries the cover and state 1 shows nothing, so a jump to 1 uncovers the puzzle.
        during(loadingShown, loadingShown, [](Layer& layer) {
            layer.add<ui::Backdrop>(ui::Day);
            layer.add<ui::WaitingCover>("Opening your subject..");
        });
    }
};

/// A slot under a cover that says what is coming.
Node& openSlot(Layer& layer, const QString& name, ui::Sky sky, const QString& words) {
    layer.clear();
    layer.addNamed<ui::Backdrop>("waiting_sky", sky);
    layer.addNamed<ui::WaitingCover>("waiting", words);
    return layer.addNamed(name, stageRect);
}

/// How long the worksheet maker may take to come.
constexpr int modulePatienceMs = 10'000;
constexpr const char* worksheetWaiting = "Opening the worksheet maker..";

void removeWaiting(Layer& layer) {
    // Either node may be gone already: worksheetMakerFailed removes "waiting" by itself and leaves
    // the sky.
    for (const char* name : {"waiting_sky", "waiting"})
        if (Node* node = layer.find(name))
            node->remove();
}

} // namespace

bool handsOverTask(const QString& userType, bool taskPlay) {
    // Both must hold: a tuition student without a task, or another user with one, gets the plain
    // setvars.
    return userType == "TuitionStudent" && taskPlay;
}

// The voice and worksheet layers span their loading state and the one that follows, so a module
// placed while loading is still there once the main root moves on. The word puzzle has a single
// state.
AddOnSlots::AddOnSlots(Clip& mainRoot)
    : puzzles_(mainRoot.during(root::esub, root::esub)), voice_(mainRoot.during(root::loadvoice, root::voi)),
      worksheets_(mainRoot.during(root::lws, root::ws)) {
    key::addon_host = this;
    for (Layer* slots : {&puzzles_, &voice_, &worksheets_})
        stackAt(*slots, Screen::learnvids_mc.depth);

    mainRoot.at(root::esub, [this] {
        key::backkeypos = "languages";
        puzzles_.clear();
        for (const char* slot : {"engtopicmc_p", "engtopicmc_l"})
            puzzles_.addNamed(slot, stageRect);
        auto& loading = puzzles_.addNamed<subloadmc_612>("subloadmc");
        loading.jumpTo(loadingShown);
        const QString copy = key::subview == "l" ? "word_puzzle_main_l" : "word_puzzle_main_p";
        key::module_cache->fetch(loading.life(), copy, [this](const QString& address, const QByteArray& file) {
            key::eng_topicfile = address;
            loadstraekEng(address, file);
        });
    });
    mainRoot.at(root::loadvoice, [this] {
        setBackPositions("voicespell", "sc");
        key::voiceloaded = "yes";
        Node& slot = openSlot(voice_, "voiceclipmc", ui::Night,
                              key::vtype == "learnnplay" ? "Getting the lesson ready.." : "Getting the battle ready..");
        key::module_cache->fetch(slot.life(), "voice_spell_check",
                                 [this](const QString& address, const QByteArray& file) { loadvoice(address, file); });
    });
    mainRoot.at(root::lws, [this] {
        key::wsloaded = "yes";
        // Cleared before asking, since the patience timer and each reply take a set streaksWs to
        // mean that a worksheet maker has already come.
        key::streaksWs = nullptr;
        wsAsksUnderWay_ = 0;
        openSlot(worksheets_, "wsmclipmc", ui::Day, worksheetWaiting);
        askWorksheetMaker();
    });
    mainRoot.at(root::voi, [this] { removeWaiting(voice_); });
    mainRoot.at(root::ws, [this] {
        removeWaiting(worksheets_);
        sound::stopAll();
        key::backkeypos = "worksheets";
    });
}

void AddOnSlots::loadstraekEng(const QString& url, const QByteArray& file) {
    Node* slot = puzzles_.find(key::subview == "p" ? "engtopicmc_p" : "engtopicmc_l");
    // Both slots are emptied, not just the chosen one, so one word puzzle at most is placed at a
    // time. streaksEng is cleared with them, so that it does not point at a module that has gone.
    for (const char* each : {"engtopicmc_p", "engtopicmc_l"})
        if (Node* old = puzzles_.find(each))
            old->clear();
    key::streaksEng = nullptr;
    if (!slot)
        return;
    auto* module = modules::place<WordPuzzleModule>(*slot, fileNameOf(url), file);
    sub_log(url + (module ? " loaded" : " refused"));
    if (!module)
        return;
    key::streaksEng = module;
    const QString subject = key::selectedSub(), invoke = key::subinvoke(), feedback = key::subjectfeedback_given.text();
    if (handsOverTask(key::user_type(), key::tstaskplay()))
        module->setvarsTS(url, key::base(), subject, invoke, key::tarvin(), feedback, key::curclass(), key::stud_id(),
                          key::eng_curchapter(), key::eng_selectedChapter(), key::eng_chaptertitle(),
                          key::eng_curchapterid(), key::eng_curchaptertype(), key::tstaskplay.text());
    else
        module->setvars(url, key::base(), subject, invoke, key::tarvin(), feedback, key::tstaskplay.text(),
                        key::curclass());
    if (auto* loading = dynamic_cast<Clip*>(puzzles_.find("subloadmc")))
        loading->jumpTo(1);
}

void AddOnSlots::loadvoice(const QString& url, const QByteArray& file) {
    Node* slot = voice_.find("voiceclipmc");
    if (!slot)
        return;
    slot->clear();
    auto* module = modules::place<VoiceModule>(*slot, fileNameOf(url), file);
    voice_log(url + (module ? " loaded" : " refused"));
    if (!module)
        return;
    // The module gets its values and is registered before the move to voi, because that state
    // takes the cover away.
    module->init(key::tarvin(), key::base(), key::stud_id(), key::learnchapterid(), key::totalcoins.number(),
                 key::vtype());
    key::vbase = module;
    moveMainRoot(root::voi);
}

// The first ask and Retry both come through here. After a failure the dialog goes and the cover
// comes back; on the first ask openSlot has already put the cover there. The old timer is
// cancelled first, so each ask gets its full 10 seconds.
void AddOnSlots::askWorksheetMaker() {
    if (Node* failed = worksheets_.find("ws_failed"))
        failed->remove();
    if (!worksheets_.find("waiting"))
        worksheets_.addNamed<ui::WaitingCover>("waiting", worksheetWaiting);
    wsPatience_.cancel();
    wsPatience_ = worksheets_.after(modulePatienceMs, [this] {
        if (!key::streaksWs)
            worksheetMakerFailed();
    });
    loadstraekWs(key::basepath() + "worksheet_maker" + modules::extension);
}

// The timer running out and the last ask being refused both lead here, so a dialog that is already
// up is left as it is. Asks under way are not stopped: a module that comes later still replaces
// the dialog.
void AddOnSlots::worksheetMakerFailed() {
    wsPatience_.cancel();
    if (Node* waiting = worksheets_.find("waiting"))
        waiting->remove();
    if (worksheets_.find("ws_failed"))
        return;
    auto& dialog =
        worksheets_.addNamed<ui::Dialog>("ws_failed", "page-facing-up", "The worksheet maker could not be opened", 540);
    dialog.addMessage("Please check the connection, and try again.");
    dialog.addButton("retry_btn", "Retry").onTap([this] { askWorksheetMaker(); });
    dialog.addButton("back_btn", "Back", ui::Quiet).onTap([this] { wsBackClicked(); });
    ui::popIn(dialog);
}

void AddOnSlots::loadstraekWs(const QString& url) {
    Node* slot = worksheets_.find("wsmclipmc");
    if (!slot)
        return;
    // A Retry asks again, and the first ask may still come: the first worksheet maker that comes is the one.
    ++wsAsksUnderWay_;
    // Example: the first ask is slow, the dialog comes up, and Retry makes the count 2. If one
    // reply is refused, the count falls to 1 and the cover stays; if the other is refused too, it
    // reaches 0 and the failure is shown. Once a module has been placed, the other reply returns
    // early because streaksWs is set.
    modules::fetch(slot->life(), url, [this, slot = Ref(slot)](const QString& fileName, const QByteArray& file) {
        --wsAsksUnderWay_;
        if (!slot || key::streaksWs)
            return;
        auto* module = modules::place<WorksheetModule>(*slot, fileName, file);
        ws_log(fileName + (module ? " loaded" : " refused"));
        if (!module) {
            if (wsAsksUnderWay_ == 0)
                worksheetMakerFailed();
            return;
        }
        // The module may come after the time ran out, so a failure dialog can be up by now and has
        // to go.
        wsPatience_.cancel();
        if (Node* failed = worksheets_.find("ws_failed"))
            failed->remove();
        key::streaksWs = module;
        module->setvars(key::tarvin(), key::base(), key::stud_id(), key::basepath(), key::ws_chapter_id());
        moveMainRoot(root::ws);
    });
}

void AddOnSlots::catchReturnText(const QString& text) {
    // The cast gives null when no worksheet maker is placed, and the text is then dropped.
    if (auto* module = dynamic_cast<WorksheetModule*>(key::streaksWs()))
        module->catchReturnText(text);
}

void AddOnSlots::flipsub() {
    key::subview = key::subview == "p" ? "l" : "p";
    moveMainRoot(root::esub);
}

void AddOnSlots::createSubFile() {
    key::tarvin->create_subfile();
}

void AddOnSlots::opentspanel() {
    const bool teacher = key::user_type == "Teacher";
    if (!teacher && key::user_type != "TuitionStudent")
        return;
    moveMainRoot(root::levs);
    key::backkeypos = teacher ? "teacher_panel" : "student_panel";
    key::savestuddata = "yes";
    teacher ? key::tarvin->viewTeachersPanel() : key::tarvin->viewStudentsPanel();
}

void AddOnSlots::wsBackClicked() {
    key::wsloaded = "no";
    moveMainRoot(root::levs);
    if (key::user_type == "Teacher") {
        key::backkeypos = "teacher_panel";
        key::savestuddata = "yes";
        return key::tarvin->viewTeachersPanel();
    }
    key::backkeypos = "student_panel";
    // A tuition student who is also an expert still gets the student panel, as does a user who is
    // neither teacher nor expert.
    if (key::user_type != "TuitionStudent" && key::isexpert())
        return key::tarvin->viewExpertPanel();
    key::savestuddata = "yes";
    key::tarvin->viewStudentsPanel();
}

} // namespace velmora
