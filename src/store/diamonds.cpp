#include "store/diamonds.h"

#include "contracts/back_key.h"
#include "contracts/level_play.h"
#include "contracts/main_screens.h"
#include "contracts/score_screens.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "registry/keys/store.h"
#include "ui/kit.h"

namespace velmora {

namespace {

constexpr int exitState = 100;
constexpr int endState = 131;
constexpr double redeemOfferAbove = 100;
/// The banner stands above the options of play, and holds the balance at its foot, so that nothing of play's top
/// row (the menu, the tiger, the gift) is covered.
constexpr QRectF bannerBox{170, 132, 460, 240};
/// Where each diamond sets off: right of the award, so that its flight down to the balance crosses no words.
constexpr QPointF flightStart{572, 278};
constexpr QPointF badgeCentre{400, 337};

/// One diamond flying from the banner into the balance.
class dimonds_dmnd_129 : public Picture {
public:
    explicit dimonds_dmnd_129(Action landed) : Picture("gem-stone", around(flightStart, 70, 70)) {
        ui::popIn(*this);
        const QPointF travel = badgeCentre - pos() - QPointF(35, 35);
        life().tween(*this, {.x = x() + travel.x(),
                             .y = y() + travel.y(),
                             .scale = 0.5,
                             .ms = 700,
                             .delay = 250,
                             .ease = ease::strongIn,
                             .done = std::move(landed)});
    }
};

} // namespace

dimonds_earn_mc_127::dimonds_earn_mc_127() : Clip(stageRect) {
    during(2, endState, [this](Layer& layer) {
        enterBackPosition("earndiamonds");
        // The screen beneath rests, dimmed, while the diamonds are counted in.
        ui::fadeIn(layer.add<ui::Scrim>(), 300);
        oldDiamonds = std::isnan(key::totaldiamonds.number()) ? 0 : key::totaldiamonds.number();
    });
    // The balance comes first alone, then at the foot of the banner, which it rides in with.
    during(2, 47, [this](Layer& layer) { ui::slideIn(addBalance(layer), {720, 0}, 600); });
    during(48, endState, [this](Layer& layer) {
        auto& banner = layer.addNamed<ui::Panel>("uwin", bannerBox, ui::paper, 26, 6);
        banner.add<ui::Badge>("gem-stone", around({230, 10}, 90, 90), ui::tint);
        banner.add<Text>("You won diamonds!", QRectF(20, 60, 420, 50), ui::title(30));
        banner.addNamed<Text>("erndimonds", "+" + key::curdiamonds.text(), QRectF(20, 108, 420, 60),
                              ui::title(40, ui::violet));
        auto& balance = addBalance(layer);
        ui::slideIn(banner, {0, -466}, 500);
        ui::slideIn(balance, {0, -466}, 500);
    });
    at(48, [] { key::diamondcounter = 0; });
    stopAt(73);
    during(73, 73, [this](Layer& layer) { fly(layer); });
    label("play", 74);
    at("play", [this] { jumpTo(73); });
    label("exit", exitState);
    during(exitState, endState, [](Layer& layer) { layer.add<ui::Rays>(badgeCentre); });
    at(endState, [] {
        // The back key is play's again, unless a screen that opened meanwhile holds it.
        if (key::backkeypos == "earndiamonds")
            restoreBackPosition();
        if (key::scoreplay() && key::spscores)
            key::spscores->updateylevel();
        if (key::totaldiamonds.number() > redeemOfferAbove) {
            if (key::game_menu)
                key::game_menu->showwalletforredeem();
            else
                mainScreen(Screen::walletmc).playFrom("cg");
        }
    });
    at(endState + 1, [this] { jumpTo(1); });
}

ui::Pill& dimonds_earn_mc_127::addBalance(Layer& layer) {
    auto& badge = layer.addNamed<ui::Pill>("urdimonds_badg", "gem-stone", key::totaldiamonds.text(),
                                           around(badgeCentre, 184, 56), ui::violet);
    badge.label.setObjectName("urdimonds");
    badge.label.setStyle(ui::title(28, ui::white));
    balance_ = badge.label;
    return badge;
}

void dimonds_earn_mc_127::fly(Layer& layer) {
    layer.addNamed<dimonds_dmnd_129>("dimond_item", [this] { addDiamond(); });
}

void dimonds_earn_mc_127::addDiamond() {
    key::diamondcounter += 1;
    oldDiamonds += 1;
    if (balance_) {
        balance_->setText(QString::number(oldDiamonds));
        ui::pulse(*balance_->parentNode(), 1);
    }
    if (key::diamondcounter.number() < key::curdiamonds.number())
        return playFrom("play");
    // The level loop adds the award to the balance at once and posts update_diamonds.php, so the test for the
    // redeem offer at the end sees the new balance.
    if (key::level_saves)
        key::level_saves->updateDiamonds(key::scoreplay() ? QString("scoreplay") : key::curbelt());
    // A run has no levels: its question stays under the scoreboard, and the belt game-on screen, which would start a
    // level and its clock, stays away.
    if (!key::scoreplay() && key::level_end)
        key::level_end->uplevel();
    playFrom("exit");
}

recentDmndslist_mc_626::recentDmndslist_mc_626() : Clip(QRectF(0, 0, 310, 120)) {
    at(1, [this] {
        counter = 0;
        if (key::rdloaded())
            play();
    });
    at(2, [this] {
        counter = 0;
        tot = key::rd_total();
    });
    label("nxt", 3);
    at("nxt", [this] {
        if (counter > tot - 1)
            counter = 0;
    });
    during(2, 171, [this](Layer& layer) { layer.add<ui::Panel>(rect(), ui::paper, 20, 4); });
    during(4, 171, [this](Layer& layer) {
        auto& dmnds = layer.addNamed<ui::Badge>("dmnds", "gem-stone", QRectF(12, 8, 70, 70), ui::tint);
        layer.addNamed<Text>("d_txt", key::rd_diamArr[counter], QRectF(8, 80, 78, 32), ui::title(20, ui::violet));
        ui::popIn(dmnds);
        auto& lines = layer.add<Node>(QRectF(90, 0, 210, 120));
        lines.maskToBox();
        auto& membr =
            lines.addNamed<Text>("membr", key::rd_nameArr[counter], QRectF(0, 8, 210, 30), ui::title(20).left());
        auto& earned =
            lines.addNamed<Text>("earned", key::rd_distArr[counter], QRectF(0, 40, 210, 28), ui::body(18).left());
        auto& school = lines.addNamed<Text>("school_info", key::rd_schoArr[counter], QRectF(0, 76, 210, 30),
                                            ui::body(16, ui::muted).left());
        ui::slideIn(membr, {285, 0}, 600, 270);
        ui::slideIn(earned, {285, 0}, 700, 270);
        ui::slideIn(school, {0, 50}, 800, 2800);
        layer.tween(membr, {.x = -300, .ms = 600, .delay = 2300, .ease = ease::strongIn});
        layer.tween(earned, {.x = -300, .ms = 600, .delay = 2300, .ease = ease::strongIn});
        layer.tween(school, {.y = 16, .ms = 600, .delay = 5000, .ease = ease::strongIn});
    });
    at(172, [this] {
        ++counter;
        playFrom("nxt");
    });
}

} // namespace velmora
