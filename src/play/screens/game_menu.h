#pragma once

#include "contracts/level_play.h"
#include "ui/kit.h"

namespace velmora {

/// The coin balance during belt play. It swells from "entry" while a win is counted in, and settles from "exit".
class coinsslidemc_784 : public Clip {
public:
    coinsslidemc_784();

    Text& tc_txt;
};

/// The bar over play: back, coins, lives, the profile picture, the store and a menu that slides out. It opens and
/// closes the side screens that play may show.
class GameMenuScreen : public Clip, public GameMenu {
public:
    explicit GameMenuScreen(coinsslidemc_784& coins);

    void openMmore();
    void closeMmenu() override;

    void exitadvisor() override;
    void exithelp() override;
    void showfeedback() override;
    void hidefeedback() override;
    void ratethisappFn() override;
    void showwalletforredeem() override;
    void updatelives() override;

    /// "yes" while the slide-out menu is open.
    QString mmenuopened = "no";

private:
    void build(Layer& layer);
    void buildMenu(Layer& layer);
    void setUp();
    void lives_mClicked();
    void click_pt();
    void click_basis();
    void click_nh();
    void fbackClicked();
    void propicClicked();
    void editproClicked();
    void click_store();

    coinsslidemc_784& coins_;
    Ref<Node> mmenu;
    Ref<Clip> mmore_btnmc;
    Ref<Node> menuCover_;
    Ref<Text> lives_txt;
    Ref<Node> ppic_ov;
};

} // namespace velmora
