/*
 * Runs the bar over play and the menu that slides out of it, and opens or slides away the side
 * screens reached from there. The bar's controls exist in state 2 alone: build makes them and
 * setUp, which looks them up, fills them from the registry keys. State 1 hides the coins and marks
 * the menu closed. Other code calls in through `key::game_menu`. The flag `mmenuopened` decides
 * what a tap on the more button does and whether a finished slide may hide the menu.
 */
#include "play/screens/game_menu.h"

#include "contracts/back_key.h"
#include "contracts/main_screens.h"
#include "contracts/shell_root.h"
#include "platform/media/sound.h"
#include "registry/keys/account.h"
#include "registry/keys/contests.h"
#include "registry/keys/funzone.h"
#include "registry/keys/learning.h"
#include "registry/keys/play.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"

namespace velmora {
namespace {

// The menu opens under its button at the bar's right end, and rests beyond the stage's edge while closed.
constexpr double menuOpenX = 558, menuClosedX = 820, offStage = 800;
// The message panels fill the stage and centre their cards, so they rest at its origin and slide from beyond its edges.
constexpr double advisorX = 0, advisorY = 0, helpX = 0, helpY = 0, feedbackY = 0, slideFromY = -480;

// Starts at the closed x of 820, beyond the 800 that counts as off stage. Opened at 558, its 230
// width ends at 788, still on the stage.
constexpr QRectF menuBox{menuClosedX, 76, 230, 340};

/// The bar's controls. The back button and the menu keep the corners that they have on every screen; the buttons that
/// leave play for another screen stand together, apart from the menu and from the level's figures.
constexpr QRectF editBox{548, 10, 48, 56}, pictureBox{604, 10, 48, 56}, storeBox{660, 10, 48, 56};
constexpr QRectF moreBox = ui::RoundButton::topRight;

/// The more button: state 1 closed, state 2 while the menu is open.
class mmore_btn : public Clip {
public:
    mmore_btn() : Clip(moreBox) {
        button = &add<ui::RoundButton>("btn", ui::Glyph::Menu, rect());
        // The closing glyph is added in state 2 while `button` stays in both states.
        during(2, 2, [this](Layer& layer) { layer.add<ui::RoundButton>("open", ui::Glyph::Close, rect(), ui::gold); });
    }

    ui::RoundButton* button;
};

/// Slides a screen of another folder and, when it is gone off the stage, closes it.
void slideAway(Owner& owner, const ScreenHandle& screen, Tween away) {
    Clip* clip = screen.clip();
    if (!clip)
        return;
    // The screen closes at the end of the slide, so that it stays in view while it moves. The
    // handle is copied into the closure because the slide outlasts this call.
    away.done = [screen] { screen.close(); };
    owner.tween(*clip, std::move(away));
}

} // namespace

coinsslidemc_784::coinsslidemc_784()
    : Clip(QRectF(76, 16, 100, 42)), tc_txt(add<ui::Pill>("coin", "0", rect(), ui::shade).label) {
    tc_txt.setObjectName("tc_txt");
    tc_txt.setStyle(ui::title(22, ui::white));
    // Jumping to "entry" writes the balance, swells the clip to 1.2 and holds it there. "exit"
    // writes the balance again, as it may have changed meanwhile, shrinks the clip to 1 and goes
    // back to state 1.
    label("entry", 2);
    label("exit", 20);
    at("entry", [this] {
        tc_txt.setText(QString::number(key::totalcoins()));
        life().tween(*this, {.scale = 1.2, .ms = 300, .ease = ease::backOut});
    });
    stopAt("entry");
    at("exit", [this] {
        tc_txt.setText(QString::number(key::totalcoins()));
        life().tween(*this, {.scale = 1, .ms = 300});
        jumpTo(1);
    });
}

GameMenuScreen::GameMenuScreen(coinsslidemc_784& coins) : Clip(stageRect), coins_(coins) {
    key::game_menu = this;
    coins_.setVisible(false);
    // The coins are a separate clip in the main root, so they don't go away with the bar's layer
    // and have to be hidden by hand.
    at(1, [this] {
        coins_.setVisible(false);
        mmenuopened = "no";
    });
    during(2, 2, [this](Layer& layer) { build(layer); });
    stopAt(2, [this] { setUp(); });
}

void GameMenuScreen::build(Layer& layer) {
    // While the menu is open, the question and whatever else plays beneath the bar take no tap.
    menuCover_ = layer.addNamed<ui::Scrim>("mmenu_cover");
    // Added before the buttons and the menu, so these lie above it and still take taps.
    menuCover_->hide();
    layer.add<ui::RoundButton>("back_m", ui::Glyph::Back).onTap([] {
        sound::play("backBtn_fx");
        key::topic_exits->back_mClickedFn();
    });
    auto& edit = layer.add<ui::RoundButton>("editpro_btn", "pencil", editBox, ui::tint);
    edit.onTap([this] { editproClicked(); });
    auto& ppic = layer.add<ui::RoundButton>("ppic_m", "tiger-face", pictureBox);
    // The button's own face makes room for a rounded frame that holds the picture named by
    // `userimg`.
    ppic.face.clear();
    auto& frame = ppic.face.add<ui::Panel>(QRectF(4, 4, 40, 40), ui::paper, 20);
    frame.maskToBox(22);
    frame.addNamed<Picture>("imgclip", "tiger-face", frame.rect()).load(key::userimg());
    // A gold ring reaching 4 beyond the button on each side, shown while the button is held down.
    ppic_ov = ppic.addNamed<ui::Panel>("ppic_ov", ppic.rect().adjusted(-4, -4, 4, 4), Qt::transparent, 30);
    static_cast<ui::Panel&>(*ppic_ov).setOutline(ui::gold, 4);
    ppic_ov->setVisible(false);
    ppic.onPress([this](Pointer&) { ppic_ov->setVisible(true); });
    ppic.onRelease([this](Pointer&) { ppic_ov->setVisible(false); });
    ppic.onTap([this] { propicClicked(); });

    layer.add<ui::RoundButton>("store_btn", "wrapped-gift", storeBox).onTap([this] { click_store(); });
    auto& more = layer.addNamed<mmore_btn>("mmore_btnmc");
    more.button->onTap([this] { openMmore(); });
    mmore_btnmc = more;
    buildMenu(layer);

    // Empty in state 1. setUp moves it to state 2 during the daily contest, which brings up the
    // marker.
    auto& dclock = layer.addNamed<Clip>("dclockmc", QRectF(240, 16, 150, 42));
    dclock.during(2, 2, [&dclock](Layer& marker) {
        marker.add<ui::Pill>("stopwatch", "Daily", dclock.rect(), ui::orange).label.setStyle(ui::title(20, ui::white));
    });
    // Comes last, so that the parts added above are among the layer's children and fade in
    // together.
    for (Node* node : layer.childNodes())
        ui::fadeIn(*node, 300);
}

void GameMenuScreen::buildMenu(Layer& layer) {
    mmenu = layer.addNamed<ui::Panel>("mmenu", menuBox, ui::paper, 22, 6);
    mmenu->hide();
    struct Item {
        const char* name;
        const char* picture;
        const char* words;
        void (GameMenuScreen::*handler)();
    };
    static constexpr Item items[] = {
        {"lives_m", "red-heart", "Invite", &GameMenuScreen::lives_mClicked},
        {"pt_btn", "slot-machine", "Pay table", &GameMenuScreen::click_pt},
        {"basis_btn", "brain", "Why it works", &GameMenuScreen::click_basis},
        {"nh_btn", "person-raising-hand", "Need help", &GameMenuScreen::click_nh},
        {"fback_btn", "love-letter", "Feedback", &GameMenuScreen::fbackClicked},
    };
    // Buttons are 56 high and 64 apart, so they start at 12, 76, 140, 204 and 268, and the last
    // ends at 324 inside the 340 of `menuBox`. A sixth row would end at 388 and need a taller box.
    double y = 12;
    for (const Item& item : items) {
        auto& button = mmenu->add<ui::Button>(item.name, item.words, QRectF(12, y, 206, 56), ui::tint, item.picture);
        button.label.setStyle(ui::title(20));
        button.onTap([this, handler = item.handler] { (this->*handler)(); });
        y += 64;
    }
    // Found by its name in the table above, so the row called lives_m has to stay there to carry
    // the lives figure.
    auto& lives = *static_cast<ui::Button*>(mmenu->find("lives_m"));
    lives_txt = lives.addNamed<Text>("lives_txt", "∞", QRectF(160, 6, 40, 40), ui::title(22, ui::red));
}

void GameMenuScreen::setUp() {
    static_cast<Clip*>(find("dclockmc"))->jumpTo(key::dc_play() ? 2 : 1);
    mmenuopened = "no";
    coins_.tc_txt.setText(QString::number(key::totalcoins()));
    // Score play has no use for the belt coins, so they stay hidden there.
    coins_.setVisible(!key::scoreplay());
    coins_.jumpTo(1);
    if (key::advisor()) {
        // The back position is entered only when the advisor has a clip to show, so that Back
        // isn't pointed at an absent screen. The clip starts at y -480 and comes down to 0.
        if (const ScreenHandle advisor = mainScreen(Screen::advisormc); advisor.clip()) {
            advisor.jumpTo(2);
            enterBackPosition("advisor");
            advisor.clip()->setPos(advisorX, slideFromY);
            life().tween(*advisor.clip(), {.y = advisorY, .ms = 700});
        }
    }
    updatelives();
    key::tarvin->attrack("game_menu_loaded");
}

void GameMenuScreen::openMmore() {
    // The same button opens and closes the menu. The flag changes before the slide starts, so a
    // second tap during the slide already counts as a close.
    if (mmenuopened == "yes")
        return closeMmenu();
    mmore_btnmc->jumpTo(2);
    mmenuopened = "yes";
    sound::play("menu_slide");
    menuCover_->show();
    mmenu->show();
    life().tween(*mmenu, {.x = menuOpenX, .ms = 300});
}

void GameMenuScreen::closeMmenu() {
    // The menu belongs to the layer of state 2, so a call while the bar is closed finds none and
    // does nothing.
    if (!mmenu)
        return;
    mmenuopened = "no";
    mmore_btnmc->jumpTo(1);
    menuCover_->hide();
    // The menu can be opened again during these 300 ms. The flag then reads "yes" when the slide
    // ends, and the panel is left showing.
    life().tween(*mmenu, {.x = menuClosedX, .ms = 300, .done = [this] {
                              if (mmenuopened == "no")
                                  mmenu->hide();
                          }});
}

void GameMenuScreen::lives_mClicked() {
    key::tarvin->onClick_ShareMessage();
}

void GameMenuScreen::click_pt() {
    mainScreen(Screen::ptmc).jumpTo(2);
    closeMmenu();
}

void GameMenuScreen::click_basis() {
    // Set before the screen opens, so that the value is in place by then.
    key::showSciCalledfrom = "normal";
    enterBackPosition("sci_basis");
    mainScreen(Screen::scimc).open();
    closeMmenu();
}

void GameMenuScreen::click_nh() {
    if (const ScreenHandle help = mainScreen(Screen::needhelpmc); help.clip()) {
        help.jumpTo(2);
        enterBackPosition("need_help");
        help.clip()->setPos(helpX, slideFromY);
        life().tween(*help.clip(), {.y = helpY, .ms = 700});
    }
    closeMmenu();
}

void GameMenuScreen::fbackClicked() {
    key::feedbacktype = "more";
    if (const ScreenHandle feedback = mainScreen(Screen::feedbackmc); feedback.clip()) {
        feedback.clip()->setY(feedbackY);
        enterBackPosition("feed_back");
        feedback.open();
    }
    closeMmenu();
}

void GameMenuScreen::propicClicked() {
    if (!key::loggedin())
        return;
    key::viewpro = "normal";
    // The profile shares its back position with the gift store, so Back treats the two alike.
    enterBackPosition("store");
    openProfileOf(key::stud_id());
}

void GameMenuScreen::editproClicked() {
    key::editpro = "gen";
    enterBackPosition("editprofile");
    mainScreen(Screen::editpromc).open();
}

void GameMenuScreen::click_store() {
    enterBackPosition("store");
    openGiftStore();
}

void GameMenuScreen::exitadvisor() {
    const ScreenHandle advisor = mainScreen(Screen::advisormc);
    // The advisor comes in from above but leaves to the right, so x is put at its resting 0 before
    // the slide to 800. Without a clip, slideAway does nothing either.
    if (advisor.clip())
        advisor.clip()->setX(advisorX);
    slideAway(life(), advisor, {.x = offStage, .ms = 300});
}

void GameMenuScreen::exithelp() {
    const ScreenHandle help = mainScreen(Screen::needhelpmc);
    if (help.clip())
        help.clip()->setX(helpX);
    slideAway(life(), help, {.x = offStage, .ms = 300});
}

void GameMenuScreen::showfeedback() {
    if (key::signup == "true")
        return;
    const ScreenHandle feedback = mainScreen(Screen::feedbackmc);
    if (!feedback.clip())
        return;
    // hidefeedback leaves the panel at y -480, so it is brought back to 0 before it can open. It
    // opens while `feedback_given` is "no".
    feedback.clip()->setY(feedbackY);
    if (key::feedback_given == "no")
        feedback.open();
}

void GameMenuScreen::hidefeedback() {
    slideAway(life(), mainScreen(Screen::feedbackmc), {.y = slideFromY, .ms = 800});
}

void GameMenuScreen::ratethisappFn() {
    mainScreen(Screen::ratethisappmc).open();
}

void GameMenuScreen::showwalletforredeem() {
    mainScreen(Screen::walletmc).jumpTo("cg");
}

void GameMenuScreen::updatelives() {
    // The key is written even when the bar isn't built. The label exists only in state 2, hence
    // the test.
    key::clives = "∞";
    if (lives_txt)
        lives_txt->setText(key::clives());
}

} // namespace velmora
