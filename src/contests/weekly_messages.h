#pragma once

#include "platform/display/clip.h"

namespace velmora {

class w_contest_mc_435;

/// Greets the student with the score to reach and leads into an attempt.
class WOC_welcome_mc_436 : public Clip {
public:
    explicit WOC_welcome_mc_436(w_contest_mc_435& contest);
};

/// The count-in before the first question of an attempt.
class wc_countdownstart_486 : public Clip {
public:
    explicit wc_countdownstart_486(Action ended);
};

class wc_gameonmc_485 : public Clip {
public:
    explicit wc_gameonmc_485(w_contest_mc_435& contest);
};

/// The pop-ups of an attempt, which share one timeline: qualified, a rival beaten, the top score reached.
class WcPopup : public Clip {
public:
    enum Kind { Qualified, RankBeaten, TopReached };
    WcPopup(w_contest_mc_435& contest, Kind kind);
};

/// The rank after an attempt that qualified, and another go.
class WOC_improvrank_500 : public Clip {
public:
    WOC_improvrank_500(w_contest_mc_435& contest, Clip& holder);
};

/// The score of an attempt that did not qualify, and another go.
class WOC_faild_mc_514 : public Clip {
public:
    WOC_faild_mc_514(w_contest_mc_435& contest, Clip& holder);
};

/// The end of an attempt, after a slip or Finish: "qualify" or "notqualify".
class wc_show_finish_ans_msg_521 : public Clip {
public:
    explicit wc_show_finish_ans_msg_521(w_contest_mc_435& contest);
};

/// Tells of a wrong answer, and leads into a further attempt.
class WOC_wrongans_mc_463 : public Clip {
public:
    WOC_wrongans_mc_463(w_contest_mc_435& contest, Clip& holder);
};

/// Game over: back, a fresh start from 0, or the toppers.
class wc_streakendmc_489 : public Clip {
public:
    explicit wc_streakendmc_489(w_contest_mc_435& contest);
};

} // namespace velmora
