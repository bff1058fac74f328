#pragma once

#include "contracts/score_screens.h"
#include "platform/display/clip.h"
#include "platform/display/text.h"
#include "sharing/medal_certificate.h"
#include "ui/panels.h"

namespace velmora {

/// The target badge of the scoreboard: a medal, or the city, state and national tops.
class targetsmc_691 : public Clip {
public:
    targetsmc_691();

    /// Moves to the badge of the target in force.
    void showTarget();
};

/// The help on ranks, inside the scoreboard.
class rankshelpmc_696 : public Clip {
public:
    rankshelpmc_696();
};

/// The scoreboard over a run: the count, the target, and the medal certificate when a target is reached.
class spscores_690 : public Clip, public Scoreboard {
public:
    spscores_690();

    void showScore(int score) override;
    void updateylevel() override;
    void setTarget();
    /// Captures the written certificate, uploads it and offers it.
    void createfbimage();

private:
    void placeCertificateButtons(bool shown);
    void closeCertificate();

    void showCertificate(bool shown);

    // In the order they stack.
    Node& bar_;
    Text& score_txt;
    targetsmc_691& targetsmc;
    Node& certificateCover_;
    achieved_medalsmc_699& achieved_medalsmc;
    Node& certificateTitle_;
    Node& sendyourlovedones_btnmc;
    Node& download_btnmc;
    Node& close_btnmc;
    Clip& pwpctd;
    Ref<Node> toppers_;
    Ref<Node> close_;
    /// The certificate's buttons coming or going: a new move stops the one before.
    Owner buttonMoves_;
};

/// The start of every run: a short count-in, then the first question.
class scoreplaygameon_725 : public Clip {
public:
    scoreplaygameon_725();
};

/// The end of a run, with its count, a replay and a way out.
class scoreplayscreen_931 : public Clip {
public:
    scoreplayscreen_931();
};

/// Praise at round counts. It shows the message labelled by `genmsg`, and goes by itself.
class popmsgmc_927 : public Clip, public MilestonePopup {
public:
    popmsgmc_927();

    void showMessage(const QString& genmsg) override;

    QString genmsg;
};

/// The rank just won, and a word to keep going.
class popcongclip_930 : public ui::Panel {
public:
    popcongclip_930();
};

/// Tells the student that a rank was won.
class popcong_mc_929 : public Clip {
public:
    popcong_mc_929();
};

/// Offers another topic, when this one has been played enough.
class scoreplaychangetopic_933 : public Clip {
public:
    scoreplaychangetopic_933();
};

/// One row of a toppers list. Its fields are set before it is moved to state 2.
class sptmc : public Clip {
public:
    sptmc();

    QString stud_name;
    int stud_score = 0;
    int stud_rank = 0;
    int stud_id = 0;
    QString stud_me = "no";
    int counter = 0;
};

} // namespace velmora
