/*
 * Directs a topic's play from one answer to the next and from one level to the next, passing state
 * through the shared keys. An answer enters at updateCoins, which either spins the slot machine,
 * hands over to the score run, or counts towards the qualifier. Practice levels end in
 * checkForLevelFinish once enough answers are right, and qualifiers end in LevelFinish when the
 * clock runs out. Both lead to uplevel and the level message, while a failed qualifier goes back
 * to startnextLevel. Screens that are not there are stepped over, so that play never waits for
 * them.
 */
#include "play/level_loop.h"

#include "contracts/belts.h"
#include "contracts/level_pace.h"
#include "contracts/level_screens.h"
#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "contracts/reports.h"
#include "contracts/shell_root.h"
#include "contracts/slot_machine.h"
#include "contracts/topic_loader.h"
#include "platform/net/net.h"
#include "play/level_rules.h"
#include "play/play_screens.h"
#include "registry/keys/belts.h"
#include "registry/keys/contests.h"
#include "registry/keys/funzone.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "registry/keys/store.h"
#include "registry/keys/topics.h"

namespace velmora {

namespace {

constexpr int qualifierPauseMs = 300;

/// Plays another folder's screen from a label, if the screen is there. A screen without the label is a fault, which
/// the clip reports; play then goes on as without the screen.
bool playLabel(MainScreen screen, const QString& label) {
    const ScreenHandle handle = mainScreen(screen);
    if (!handle.clip())
        return false;
    handle.playFrom(label);
    return handle.clip()->hasState(label);
}

void writeTextOf(MainScreen screen, const QString& path, const QString& words) {
    if (Node* root = mainScreen(screen).clip())
        if (auto* text = dynamic_cast<Text*>(root->find(path)))
            text->setText(words);
}

void countCleared() {
    key::levelclearedcount = play::clearedCountAfter(key::levelclearedcount());
}

void showSlotMachine(bool shown) {
    for (const MainScreen screen : {Screen::mainmc, Screen::fmcx})
        if (Clip* machine = mainScreen(screen).clip()) {
            machine->setVisible(shown);
            machine->setEnabled(shown);
        }
}

} // namespace

LevelLoop::LevelLoop(Clip& mainRoot, LevelProgressSaves& saves) : saves_(saves) {
    key::answer_flow = this;
    key::slot_host = this;
    key::level_end = this;
    key::topic_exits = this;
    mainRoot.during(root::ld, root::playing, [this](Layer& play) {
        // Timed work of a topic hangs on this owner, which endPlay ends, so a pause from one topic
        // cannot ask a question in the next.
        play_.restart();
        play.onEnd(life().guard([this] { endPlay(); }));
        // Each topic's play opens under the game menu, with the coins as they stand.
        mainScreen(Screen::game_menu).jumpTo(2);
    });
}

// The answers

void LevelLoop::updateCoins(const QString& result) {
    const bool right = result == "r";
    key::qvc += 1;
    tlog("answer : " + result);
    key::addisplaycount += 1;

    if (key::slotsrun()) {
        slotshow();
        if (right) {
            if (!key::spinautoslots())
                playLabel(Screen::coinsslidemc, "entry");
            // The event goes out at most once in this object's life, and only if no wrong slot
            // answer came first, since either outcome sets the flag.
            if (!std::exchange(fqanswered, true))
                key::tarvin->vxtrack("question_answered_right");
            key::curlevelScore += 1;
            key::cQ += 1;
            key::counter += 1;
            if (key::mainmc)
                key::mainmc->spinR();
        } else {
            // A wrong answer leaves curlevelScore and counter alone, so a practice level lasts
            // until enough answers are right. With three needed, right, wrong, right, right ends
            // it after four answers.
            fqanswered = true;
            key::tarvin->vxtrack("question_answered_wrong");
            showLives();
            if (key::mainmc)
                key::mainmc->spinW();
        }
        return;
    }
    if (key::scoreplay()) {
        if (key::score_run)
            key::score_run->updateCoins(result);
        return;
    }

    key::beltleveltotq += 1;
    if (right) {
        key::beltlevelansq += 1;
        key::curlevelScore += 1;
        key::cQ += 1;
        key::counter += 1;
        if (hud_)
            PlayHud::write(hud_->answered_q, "Answered : " + key::curlevelScore.text());
    }
    // Worked out after both counts have moved, so the bar includes this answer: 3 right out of 4
    // shows 75%.
    key::beltlevelaccuracy = play::accuracyPercent(key::beltlevelansq(), key::beltleveltotq());
    if (hud_) {
        PlayHud::write(hud_->ansbytot,
                       QString("Answered : %1 out of %2").arg(key::beltlevelansq.text(), key::beltleveltotq.text()));
        PlayHud::write(hud_->accuracy, "Accuracy : " + key::beltlevelaccuracy.text() + "%");
    }
    // A pause still running is dropped first, so two quick answers lead to one next question, not
    // two.
    nextQuestion_.cancel();
    nextQuestion_ = play_.after(qualifierPauseMs, [this] { gotonextq(); });
}

// Adds the win to the balance before anything is shown: with curcoins at 2, a balance of 3000
// becomes 4000 and the gain reads 1000. During auto spins nothing is saved here; autospin saves
// once after the last spin.
void LevelLoop::setcoins() {
    key::totalcoins = play::balanceAfterWin(key::totalcoins.text(), key::curcoins());
    key::curgainedcoins = play::coinsOfWin(key::curcoins());
    if (key::loggedin() && !key::spinautoslots())
        saves_.savecoins();
    if (mainScreen(Screen::win_msgs).clip())
        return mainScreen(Screen::win_msgs).open();
    // Without its messages the win is counted at once.
    dncoins();
    uptodatecoins();
    slothide();
    checkForLevelFinish();
}

// A wrong answer passes through up to three steps: the lose message, then the worked answer if one
// is available, then the next question. Each step that is not there gives way to the following
// one.
void LevelLoop::checkforlives() {
    slothide();
    if (!playLabel(Screen::lose_msgs, "lose_life"))
        handOverAfterLoss();
}

void LevelLoop::handOverAfterLoss() {
    if (key::showAnswerAvail() && key::streaks)
        return key::streaks->showAnswer();
    checkforlivesafterans();
}

void LevelLoop::checkforlivesafterans() {
    slothide();
    key::showAnswerAvail = "no";
    if (key::streaks)
        key::streaks->gq();
}

// Until curlevelScore reaches cltotq this only brings the next question. After that it closes the
// level, and the ad count has to be sent before it is set back to 0.
void LevelLoop::checkForLevelFinish() {
    if (key::curlevelScore() < key::cltotq())
        return upgq();
    countCleared();
    closeGameMenu();
    if (key::addisplay())
        key::sponsor_ads->sendAdCount("brand", key::prevadid(), key::addisplaycount());
    key::addisplaycount = 0;
    if (key::dc_play())
        savecontestinfo("playing");
    uplevel();
    showStreaks(false);
}

void LevelLoop::upgq() {
    slothide();
    if (key::scoreplay())
        key::question_types->getqtypeolympiad();
    else
        key::question_types->getqtype(key::counter());
    key::showAnswerAvail = "no";
    showStreaks(true);
    if (key::streaks)
        key::streaks->gq();
}

// Unlike upgq, this goes straight to streaks without asking question_types first. The cancel
// matters when it is called while the pause after an answer is still running, as the question
// would otherwise change twice.
void LevelLoop::gotonextq() {
    nextQuestion_.cancel();
    slothide();
    key::showAnswerAvail = "no";
    if (key::streaks)
        key::streaks->gq();
}

void LevelLoop::dncoins() {
    writeTextOf(Screen::coinsslidemc, "tc_txt", key::totalcoins.text());
}

void LevelLoop::uptodatecoins() {
    if (!key::slotsrun())
        return showPracticeCount(0);
    // The text names the question now being asked, so a score of 2 out of 5 shows "3 of 5". At the
    // full score it stays as it is rather than reading "6 of 5".
    if (key::curlevelScore() < key::cltotq())
        showPracticeCount(key::curlevelScore() + 1);
}

void LevelLoop::showPracticeCount(int shown) {
    if (hud_)
        PlayHud::write(hud_->numoftotq_txt, shown > 0 ? QString("%1 of %2").arg(shown).arg(key::cltotq()) : "");
}

void LevelLoop::showLives() {
    writeTextOf(Screen::game_menu, "mmenu/lives_m/lives_txt", key::clives());
}

void LevelLoop::slotshow() {
    tlog("slotshow");
    showSlotMachine(true);
}

void LevelLoop::slothide() {
    tlog("slothide");
    // The machine goes back to its start point before it is hidden, so that the next slotshow does
    // not bring up the old spin.
    if (key::mainmc)
        key::mainmc->setstartPoint();
    showSlotMachine(false);
}

void LevelLoop::setslotcentre() {
    tlog("setslot centre fn");
    // Nothing reads them: the machine stays where it is.
    key::slotspos = "centre";
    key::slotsshow = "no";
}

void LevelLoop::asktoSolverPlay() {
    key::asksolvemode = key::curbelt() == "White" && key::beltlevel() == 1;
}

void LevelLoop::showStreaks(bool shown) {
    if (Node* loader = key::streaks.node())
        loader->setOpacity(shown ? 1 : 0);
}

// The end of a level

void LevelLoop::showcountdown() {
    mainScreen(Screen::countdownmc).playFrom("ts");
}

void LevelLoop::closeGameMenu() {
    // The menu belongs to play: what follows a level takes its taps.
    if (key::game_menu)
        key::game_menu->closeMmenu();
}

void LevelLoop::LevelFinish() {
    closeGameMenu();
    if (key::dc_play()) {
        // In a contest a single right answer is enough; target and accuracy play no part.
        key::targetreached = key::curlevelScore() > 0;
        savecontestinfo(key::targetreached() ? "completed" : "failed");
    } else {
        if (key::addisplay())
            key::sponsor_ads->sendAdCount("brand", key::prevadid(), key::beltleveltotq());
        showStreaks(false);
        key::addisplaycount = 0;
        getTotAutoSpins();

        const int belt = key::beltcounter();
        if (belt > 0 || key::curlevelScore() > 0)
            key::beltlevelaccuracy = play::accuracyPercent(key::curlevelScore(), key::beltleveltotq());
        // The result is judged on the figures as they stand now. The blocks below overwrite the
        // target and the count of tries, so this has to come first.
        const bool passed = play::passesQualifier({.belt = belt,
                                                   .right = key::curlevelScore(),
                                                   .answered = key::beltleveltotq(),
                                                   .target = key::beltleveltarget.text(),
                                                   .tryAgains = key::tryagaincount()});
        // The first belt has no target of its own; its score becomes the target for the belts
        // after it. Passing it with 7 right means that later belts ask for 7.
        if (passed && belt == 0) {
            key::beltleveltarget = key::curlevelScore();
            saves_.saveBeltleveltarget();
        }
        passed ? saves_.saveBeltlevelinfo() : saves_.savelevelfailed();
        key::targetreached = passed;
        if (passed) {
            key::taskbeltstatusArr.setAt(belt, "completed");
            // Keeps setcoins from saving until startAutoSpin or the last auto spin sets it back to
            // "no".
            key::spinautoslots = "yes";
            key::spinautocounter = 0;
            key::tryagaincount = 0;
            key::beltsperday += 1;
            countCleared();
            // The pass is noted as owed here, and endPlay calls sendOwed when play is left.
            saves_.owePassedQualifier();
        }
    }
    if (!playLabel(Screen::brainmc, "rd"))
        key::targetreached() ? levelgained() : levelfailed();
}

void LevelLoop::levelgained() {
    mainScreen(Screen::brainmc).close();
    if (!playLabel(Screen::timeupmc, key::beltcounter() == 0 ? "yel" : "nor"))
        startAutoSpin();
}

void LevelLoop::levelfailed() {
    mainScreen(Screen::brainmc).close();
    mainScreen(Screen::levelfailedmc).open();
}

// Despite the name no spin starts here: it clears the auto spin state, then returns score play to
// its opening screen or moves belt play up a level.
void LevelLoop::startAutoSpin() {
    key::spinautoslots = "no";
    key::diamondcounter = 0;
    if (key::scoreplay())
        return mainScreen(Screen::gameonmc).playFrom("start");
    uplevel();
}

void LevelLoop::uplevel() {
    // The finished level is kept aside because clevel moves on with the message's Next, while the
    // message itself is about the level just cleared.
    key::prevlevel = key::clevel();
    showlevelmsg();
}

void LevelLoop::showlevelmsg() {
    key::genmsg = play::levelFlag(key::prevlevel());
    // startnextLevel passes counter to question_types, so it has to be back at 0 before the next
    // level begins.
    key::counter = 0;
    saves_.savestreak();
    if (!key::slotsrun())
        showPracticeCount(0);
    if (!key::msgclip)
        return nextLevelWithoutMessage();
    key::msgclip->showmsg(key::genmsg());
}

/// What the level message's Next would do, for as long as there is no level message.
void LevelLoop::nextLevelWithoutMessage() {
    // Asked before clevel moves on and getLevels runs, while beltlevel still stands for the level
    // just finished.
    if (key::beltlevel() == levelsPerBelt)
        saves_.beltcomplete();
    key::termlevels += 1;
    key::backkeypos = "showtopics";
    key::clevel += 1;
    key::level_setup->getLevels();
    key::reloads = "yes";
    // levelFlag gives "l50" from the last level on, so there is no further path to show and the
    // topic ends here.
    if (key::genmsg == "l50")
        return mainScreen(Screen::levels3overontopic).open();
    if (Clip* holder = key::levelclip.clip())
        holder->playFrom(2);
}

void LevelLoop::startnextLevel() {
    key::beltleveltotq = 0;
    key::beltlevelansq = 0;
    if (hud_)
        hud_->clearQualifierTexts();
    const bool qualifier = key::beltlevel() == levelsPerBelt;
    if (qualifier) {
        // The flag comes from the Try again button and serves once. A retry restarts the clock
        // from here and keeps its count of tries; a qualifier reached afresh starts that count at
        // 0, so that the easier rule for later tries does not carry over from another belt.
        if (key::fromtryagain()) {
            key::fromtryagain = "no";
            showcountdown();
        } else {
            key::tryagaincount = 0;
        }
    }
    if (hud_)
        PlayHud::write(hud_->target_q, qualifier ? "Your target : " + key::beltleveltarget.text() : "");
    key::curlevelScore = 0;
    showPracticeCount(key::slotsrun() ? 1 : 0);
    key::question_types->getqtype(key::counter());
    showStreaks(true);
    slothide();
    key::showAnswerAvail = "no";
    if (key::streaks)
        key::streaks->gq();
}

void LevelLoop::prepareFigures() {
    if (!hud_)
        return;
    hud_->clearQualifierTexts();
    const bool qualifier = key::beltlevel() == levelsPerBelt;
    PlayHud::write(hud_->target_q, qualifier ? "Your target : " + key::beltleveltarget.text() : "");
    showPracticeCount(key::slotsrun() ? key::curlevelScore() + 1 : 0);
}

void LevelLoop::getTotAutoSpins() {
    // For a belt without a reward both figures keep their earlier values.
    if (const auto reward = play::rewardOf(key::curbelt())) {
        key::totautospins = reward->autoSpins;
        key::curdiamonds = reward->diamonds;
    }
}

void LevelLoop::gameon() {
    mainScreen(Screen::gameonmc).open();
}

// Auto spins and bonus coins, which no screen of this build reaches

void LevelLoop::startspinforauto() {
    if (key::mainmc)
        key::mainmc->spinR();
}

// Counts the spin just finished, then starts another or ends the round. With 3 spins in all, the
// first two calls start spins 2 and 3, and the third saves the coins and moves up. The text is one
// ahead of the count because it names the coming spin.
void LevelLoop::autospin() {
    key::spinautocounter += 1;
    playLabel(Screen::autospinscreen, "cc");
    writeTextOf(Screen::autospinscreen, "spin_c", "Spin counter : " + QString::number(key::spinautocounter() + 1));
    if (key::spinautocounter() < key::totautospins())
        return startspinforauto();
    key::spinautoslots = "no";
    mainScreen(Screen::autospinscreen).close();
    saves_.savecoins();
    uplevel();
}

void LevelLoop::addbonuscoins() {
    mainScreen(Screen::glow_rings).open();
    dncoins();
    saves_.savecoins();
}

void LevelLoop::addconggoldbars(int coins) {
    key::totalcoins += coins;
    saves_.savecoins();
    dncoins();
}

void LevelLoop::savecontestinfo(const QString& status) {
    net::save(net::Form("saveconteststatus.php",
                        {{"stud_id", key::stud_id}, {"statusvar", status}, {"score", key::curlevelScore}})
                  .alsoInQuery()
                  .asXml());
}

// Leaving

void LevelLoop::back_mClickedFn() {
    if (key::tstaskplay()) {
        moveMainRoot(root::ts);
        key::backkeypos = "student_panel";
        key::savestuddata = "yes";
        return key::tarvin->viewStudentsPanel();
    }
    moveMainRoot(root::gettopics);
}

void LevelLoop::clearcurrenttopicngototopics() {
    moveMainRoot(root::showchapters);
}

void LevelLoop::taskreached() {
    moveMainRoot(root::ts);
    mainScreen(Screen::taskcompmc).jumpTo(3);
}

/// Every way out of play ends here, when the main root leaves its play states.
void LevelLoop::endPlay() {
    // Ended first, so that no pending question can come up while the screens below are closing.
    play_.end();
    if (key::qualifier_clock)
        key::qualifier_clock->stopTimer();
    slothide();
    // With the game menu go the pages that it opened, and with the certificate its details form.
    for (const MainScreen screen :
         {Screen::win_msgs, Screen::lose_msgs, Screen::brainmc, Screen::timeupmc, Screen::autospinscreen,
          Screen::adshowmc, Screen::game_menu, Screen::scimc, Screen::methodologymc, Screen::dfc})
        mainScreen(screen).close();
    // The level message holder takes its message and the lives panel back to rest.
    mainScreen(Screen::msgmc).close();
    // A "yes" left over from a passed qualifier would stop setcoins from saving in the next topic.
    key::spinautoslots = "no";
    key::timerstarted = "no";
    saves_.sendOwed();
}

} // namespace velmora
