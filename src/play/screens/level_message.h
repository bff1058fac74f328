#pragma once

#include "contracts/level_screens.h"
#include "ui/kit.h"

namespace velmora {

class genmsg_mc_734;
class chartfill;

/// The level message holder: the message after each cleared level, and the prompts that come with it.
class msgmc_733 : public Clip, public LevelMessageHolder {
public:
    msgmc_733();

    void showmsg(const QString& genmsg) override;
    void asklogin() override;
    /// Shows the level path.
    void getplay();
    /// Shows the end-of-topic panel.
    void changetopicscreen();

    genmsg_mc_734& genmsg_mc;
};

/// The level message clip: the practice level's result video, the voice, and the message's opening and closing.
class genmsg_mc_734 : public Clip {
public:
    explicit genmsg_mc_734(msgmc_733& holder);

    /// The level flag; "l50" marks the topic's last level.
    QString genmsg = "none";
    msgmc_733& holder;
};

/// The level-cleared panel: title, belt chart, coins, the certificate after a qualifier, and the way on.
class genmsgclip_n_741 : public Clip, public LevelClearedPanel {
public:
    explicit genmsgclip_n_741(genmsg_mc_734& message);

    void nextClicked();
    void nextClickedFn() override;
    void backClicked();
    void acceptClicked() override;
    void ssClicked();
    bool showcert() const override { return showcert_ == "yes"; }

    QString sharestatus = "yes";

private:
    void build(Layer& layer);
    chartfill& chart() const;
    void name();
    void arriveAtQualifierEnd();
    void wireButtons(Layer& layer);
    /// True for the first of the ways on; every later tap on any of them does nothing.
    bool leaves();
    void goOn(bool endOfTopic);

    genmsg_mc_734& message_;
    QString showcert_ = "no";
    bool left_ = false;
    Ref<Node> chart_;
    Ref<ui::Ribbon> title_;
    Ref<ui::Belt> belt_;
    Ref<Text> coins_;
    Ref<Clip> tick_;
};

} // namespace velmora
