/*
 * Counts a score-play run in the registry's keys and turns it into saves, targets and screens. A
 * right answer goes through updateCoins, which raises the counts and has checkformsg test them
 * against the target; any other result ends the run. When the target is met, the scoreboard behind
 * key::spscores saves the result, picks the next target through this class and clears the count.
 * runOpen_ is true from runBegun to endRun, which keeps a run that has ended from being saved
 * again on leaving play.
 */
#include "contests/score_run.h"

#include "contracts/level_pace.h"
#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "contracts/score_screens.h"
#include "contracts/topic_loader.h"
#include "platform/net/net.h"
#include "registry/keys/contests.h"
#include "registry/keys/funzone.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "registry/keys/topics.h"

namespace velmora {
namespace {

net::Pairs resultPairs(const QString& score) {
    return {{"stud_id", key::stud_id},
            {"topic_id", key::curtopicid},
            {"score", score},
            {"task", key::tstaskplay},
            {"targetvar", key::scplay_medal}};
}

// The form carries stud_myscore and the query carries cQ. They agree as long as stud_myscore is
// set from cQ first and cQ is cleared only after the save: a target met at 20 sends 20 in both.
net::Request resultSave() {
    return net::Form("update_scoreplay.php", resultPairs(key::stud_myscore.text()))
        .withQuery(resultPairs(key::cQ.text()))
        .asXml();
}

void leaveForTopics() {
    if (key::topic_exits)
        key::topic_exits->back_mClickedFn();
    else
        moveMainRoot(root::showtopics);
}

} // namespace

scores::Standing standingNow() {
    // The values are matched by position, so their order must follow the members of
    // scores::Standing.
    return {key::stud_myscore.number(),  key::bm_target.number(),     key::sm_target.number(),
            key::gm_target.number(),     key::bm_complexity.number(), key::sm_complexity.number(),
            key::gm_complexity.number(), key::stud_cscore.number(),   key::stud_sscore.number(),
            key::stud_nscore.number()};
}

ScoreRunner::ScoreRunner(Clip& mainRoot) {
    key::score_run = this;
    mainRoot.during(root::ld, root::playing, [this](Layer& play) {
        play.onEnd(life().guard([this] {
            if (runOpen_)
                endRun();
            // The screens of a run go with it, whichever way the student left.
            for (const MainScreen screen : {Screen::scoreplaygameon, Screen::spscores, Screen::popmsg_mc,
                                            Screen::popcong_mc, Screen::scoreplayscreen, Screen::changetopic_1000})
                mainScreen(screen).close();
        }));
    });
}

void ScoreRunner::updateCoins(const QString& result) {
    if (result != "r")
        return scoreplayFinished();
    for (const NumberKey& counted : {key::beltleveltotq, key::beltlevelansq, key::curlevelScore, key::cQ, key::counter})
        counted += 1;
    if (key::spscores)
        key::spscores->showScore(key::cQ());
    key::question_types->countRightAnswer();
    checkformsg(key::cQ());
    key::question_types->getqtypeolympiad();
    key::streaks->gq();
}

void ScoreRunner::checkformsg(int count) {
    if (const QString label = scores::milestoneLabel(count); !label.isEmpty() && key::popmsg_mc)
        key::popmsg_mc->showMessage(label);
    // The target test reads cQ rather than count. stud_myscore is set before updateylevel because
    // that call saves it and derives the next target from it.
    if (key::cQ() == key::scplay_target() && !key::scplay_target.isAbsent()) {
        key::stud_myscore = key::cQ();
        if (key::spscores)
            key::spscores->updateylevel();
    }
}

void ScoreRunner::setnextolympiadtarget() {
    const scores::Standing standing = standingNow();
    // Without a further target the three keys keep their last values, and the log line reports
    // those.
    const std::optional<scores::Target> target = scores::nextTarget(standing);
    if (target) {
        key::scplay_target = target->score;
        key::scplay_medal = target->medal;
        key::scplay_complexity = target->complexity;
    }
    splog(QString("target for %1 (city %2, state %3, national %4): %5 %6 every %7")
              .arg(standing.own)
              .arg(standing.city)
              .arg(standing.state)
              .arg(standing.nation)
              .arg(key::scplay_target.text(), key::scplay_medal(), key::scplay_complexity.text()));
}

void ScoreRunner::savescoreplay() {
    net::save(resultSave());
}

void ScoreRunner::endRun() {
    runOpen_ = false;
    // Copied before the save, which reads stud_myscore. cQ itself is left alone, since the closing
    // screen counts up to it.
    key::stud_myscore = key::cQ();
    savescoreplay();
}

void ScoreRunner::scoreplayFinished() {
    if (key::game_menu)
        key::game_menu->closeMmenu();
    endRun();
    mainScreen(Screen::scoreplayscreen).open();
}

void ScoreRunner::scoreplayClosed() {
    if (runOpen_)
        endRun();
    leaveForTopics();
}

void ScoreRunner::restartscoreplay() {
    mainScreen(Screen::spscores).close();
    mainScreen(Screen::scoreplaygameon).open();
}

void ScoreRunner::getscoreplaytoppers() {
    const net::Pairs pairs{{"stud_id", key::stud_id}, {"topic_id", key::curtopicid}};
    moveMainRoot(root::ls);
    net::ask(life(), net::Form("get_scoreplaytoppers.php", pairs).alsoInQuery().asXml(), [](const net::Reply& reply) {
        key::totalspt = 0;
        // Emptied before the reply is judged, so a failed one leaves no toppers of an earlier
        // request behind.
        for (const ListKey& list : {key::sptNameArr, key::sptScoreArr, key::sptRankArr, key::sptIdArr})
            list.clear();
        const Fields fields = reply.fields();
        if (!fields.success())
            return;
        key::totalspt = fields.whole(1);
        key::sptNameArr = fields.list(2, ",");
        key::sptScoreArr = fields.list(3, ",");
        key::sptRankArr = fields.list(4, ",");
        key::sptIdArr = fields.list(5, ",");
        // Raised by the reply in ssavescoreplay and used up here, so one save brings the
        // scoreboard back once.
        if (key::sptranksupdate()) {
            key::sptranksupdate = false;
            mainScreen(Screen::spscores).open();
        } else {
            moveMainRoot(root::ld);
        }
    });
}

void ScoreRunner::ssavescoreplay() {
    net::save(resultSave(), [](const net::Reply&) { key::sptranksupdate = true; });
}

void ScoreRunner::swapItems(const ListKey& list, int first, int second) {
    if (first == -1 || second == -1)
        return;
    const QString kept = list[first];
    list.setAt(first, list[second]);
    list.setAt(second, kept);
}

void ScoreRunner::editranks() {
    // The first swap is made without comparing, so the row above must already hold a lower score.
    // With the counter at 3 and scores 50, 30, 20, 40, it gives 50, 30, 40, 20; 40 beats 30, so
    // the counter becomes 2 and the rank at index 1 is taken. The next swap gives 50, 40, 30, 20,
    // and as 40 does not beat 50 the loop stops.
    for (int row = key::scoreplayusercounter();; --row) {
        for (const ListKey& list : {key::sptNameArr, key::sptScoreArr, key::sptIdArr})
            swapItems(list, row - 1, row);
        // An equal score does not pass: the student stays below a topper with the same score.
        if (row < 2 || !(toNumber(key::sptScoreArr[row - 1]) > toNumber(key::sptScoreArr[row - 2])))
            break;
        key::scoreplayusercounter = row - 1;
        key::nexttargetrank = key::sptRankArr[row - 2];
    }
    mainScreen(Screen::popcong_mc).open();
    mainScreen(Screen::spscores).open();
}

} // namespace velmora
