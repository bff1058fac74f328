/*
 * Puts the score, contest, certificate and achiever wall screens on the main root. Most are placed
 * directly on it, while the two walls and the weekly contest are placed by layer callbacks bound
 * to root states. One wall class serves both places, and the Kind handed to it makes the
 * difference.
 */
#include "contests/assembly.h"

#include "contests/achiever_walls.h"
#include "contests/daily_contest.h"
#include "contests/score_run.h"
#include "contests/score_screens.h"
#include "contests/weekly_contest.h"
#include "contracts/main_screens.h"
#include "contracts/main_states.h"
#include "sharing/medal_certificate.h"

namespace velmora {

void assembleContests(Clip& mainRoot) {
    mainRoot.addNamed<ScoreRunner>("score_run", mainRoot);
    placeScreen<scoreplaygameon_725>(mainRoot, Screen::scoreplaygameon);
    placeScreen<popmsgmc_927>(mainRoot, Screen::popmsg_mc);
    placeScreen<popcong_mc_929>(mainRoot, Screen::popcong_mc);
    placeScreen<spscores_690>(mainRoot, Screen::spscores);
    placeScreen<scoreplayscreen_931>(mainRoot, Screen::scoreplayscreen);
    placeScreen<scoreplaychangetopic_933>(mainRoot, Screen::changetopic_1000);
    mainRoot.during(root::showchapters, root::cs1, [](Layer& layer) {
        placeScreen<AchieverWall>(layer, Screen::cllbthumbsmc, AchieverWall::chapterWall);
    });
    mainRoot.during(root::showtopics, root::cs2, [](Layer& layer) {
        placeScreen<AchieverWall>(layer, Screen::chlbthumbsmc, AchieverWall::topicWall);
    });
    // The certificate takes the depth just after certs_mc, so changing that entry's depth moves
    // this screen too.
    placeScreen<showcertmc_378>(mainRoot, {"showcertmc", Screen::certs_mc.depth + 1});
    placeScreen<contest_msgmc_305>(mainRoot, Screen::contestmc);
    // The reference is kept because the routing state has to send this screen back to its resting
    // state 1.
    auto& completed = placeScreen<dccompleted_mc_934>(mainRoot, Screen::dccompleted_mc);
    // Every way on from the finished contest leads to the routing point, and the screen goes with it.
    mainRoot.at(root::chc, [&completed] { completed.jumpTo(1); });
    mainRoot.during(root::wcontest, root::wcontest,
                    [](Layer& layer) { placeScreen<w_contest_mc_435>(layer, Screen::w_contest_mc); });
}

} // namespace velmora
