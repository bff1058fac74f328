/*
 * Shows three pages about how the app teaches: two scrolling texts and a film. Each is a clip that
 * is empty on state 1, and builds its content and takes a back-key position of its own when it
 * opens. The first hands over to either of the others, the second closes on its one button, and
 * the film closes through destroyytplayer, at its end or on the close button. The film silences
 * the app's sound when it opens and starts the background music again when it closes.
 */
#include "learning/info_pages.h"

#include "contracts/back_key.h"
#include "contracts/main_screens.h"
#include "contracts/sound_library.h"
#include "platform/media/sound.h"
#include "platform/media/video.h"
#include "platform/settings.h"

namespace velmora {

namespace {

// Both texts go through setRichText, so a literal angle bracket or ampersand in them has to be
// written as an entity.
const char* const basisText =
    "<p><b>Remembering by recalling.</b> Each question asks the child to bring an answer back from memory. "
    "Learning research has long found that recalling something fixes it better than reading it again.</p>"
    "<p><b>Feedback at once.</b> Every answer is marked the moment it is given. After a mistake the app shows the "
    "worked answer, step by step, while the question is still fresh.</p>"
    "<p><b>Small steps to mastery.</b> A topic is climbed in nine belts of three levels each. A child moves on "
    "only after passing a belt's qualifier, so each step rests on the one before.</p>"
    "<p><b>Practice spread over time.</b> Short levels invite a child to come back often. Practice spread over "
    "several days is remembered longer than the same practice done at once.</p>"
    "<p><b>Joy keeps children going.</b> Coins, belts and certificates reward effort, and a wrong answer never "
    "ends the game: the lives never run out.</p>";

const char* const methodologyText =
    "<p><b>1. Pick a topic.</b> Choose your class, a chapter and a topic from your school book.</p>"
    "<p><b>2. Practise.</b> Levels 1 and 2 of each belt are practice. Pick a card to see how many questions you "
    "get, then answer them. Right answers win coins, and the slot machine spins.</p>"
    "<p><b>3. Learn from mistakes.</b> A wrong answer shows how to work it out. Read it, tap the button, and try "
    "the next one.</p>"
    "<p><b>4. Qualify.</b> Level 3 of each belt is timed. Reach its target to win the belt and its certificate.</p>"
    "<p><b>5. Climb.</b> Go from White Belt to Black Belt. Score play and the weekly contest let you test yourself "
    "against other children.</p>";

/// A page of text that the finger scrolls, and its buttons along the bottom.
ui::ScrollList& addTextPage(Layer& layer, const QString& heading, const QString& markup) {
    layer.add<ui::Backdrop>(ui::Day);
    layer.add<ui::Ribbon>(heading);
    auto& card = layer.add<ui::Panel>(QRectF(40, 78, 720, 318), ui::paper, 24, 6);
    auto& maskmc = card.addNamed<ui::ScrollList>("maskmc", QRectF(20, 12, 680, 294));
    // The height of 10 is only a start: fitHeight has to grow the text to its real height before
    // fitContent sizes the scrolling content.
    auto& sci = maskmc.content.addNamed<Text>("sci", "", QRectF(0, 0, 660, 10), ui::body(21).left());
    sci.setRichText(markup);
    sci.fitHeight();
    maskmc.fitContent(12);
    ui::slideIn(card, {0, 500}, 500);
    return maskmc;
}

} // namespace

scntficbasissm_mc_30::scntficbasissm_mc_30() : Clip(stageRect) {
    at(3, [] { enterBackPosition("sci_basis"); });
    during(2, 4, [this](Layer& layer) {
        addTextPage(layer, "How children learn here", basisText);
        auto& proceed = layer.add<ui::Button>("proceed_btnmc", "How it works", QRectF(420, 408, 300, 62));
        auto& video =
            layer.add<ui::Button>("wv_btnmc", "Watch the video", QRectF(80, 408, 300, 62), ui::violet, "clapper-board");
        // The taps are attached one state after the page has taken its back-key position, so
        // handOver cannot run before that position is set.
        at(4, [this, &proceed, &video] {
            proceed.onTap([this] { handOver(Screen::methodologymc); });
            video.onTap([this] { handOver(Screen::basisvideomc); });
        });
    });
    stopAt(4);
}

void scntficbasissm_mc_30::handOver(MainScreen next) {
    // This page closes, so the next one's way back is the place this page was opened over.
    if (key::backkeypos() == "sci_basis")
        restoreBackPosition();
    // The next page takes its own back-key position as it opens, so the restore has to come first.
    // It is skipped when something else has taken the position since, which would otherwise be
    // undone.
    mainScreen(next).open();
    jumpTo(1);
}

methodologymc_39::methodologymc_39() : Clip(stageRect) {
    during(2, 2, [this](Layer& layer) {
        enterBackPosition("methodology");
        addTextPage(layer, "How Velmora works", methodologyText);
        layer.add<ui::Button>("proceed_btnmc", "Got it", QRectF(250, 408, 300, 62)).onTap([this] {
            if (key::backkeypos() == "methodology")
                restoreBackPosition();
            jumpTo(1);
        });
    });
    stopAt(2);
}

basisvideomc_70::basisvideomc_70() : Clip(stageRect) {
    // Registered at construction, before a film is shown, so both overrides have to work without a
    // player.
    key::basisvideomc = this;
    stopAt(2);
    during(2, 2, [this](Layer& layer) {
        enterBackPosition("basis_video");
        sound::stopAll();
        layer.add<ui::Backdrop>(ui::Night);
        auto& ytpmc = layer.addNamed("ytpmc", stageRect);
        auto& loadermc = layer.addNamed<Clip>("loadermc", stageRect);
        loadermc.during(1, 1, [](Layer& loading) {
            loading.add<ui::Spinner>(around({400, 240}, 80, 80));
            loading.addNamed<Text>("loading_txt", "Loading the video..", QRectF(200, 300, 400, 40),
                                   ui::body(22, ui::white));
        });
        // State 2 has no layer, so the jump there when the film starts playing takes the spinner
        // away.
        loadermc.stopAt(2);
        auto& player = ytpmc.add<Video>(stageRect);
        player_ = player;
        player.onReady([&player] { player.play(); });
        player.onPlaying([&loadermc] { loadermc.jumpTo(2); });
        player.onEnded([this] { destroyytplayer(); });
        player.cue(settings().basisVideo());
        layer.add<ui::CloseButton>("cbtnmc", ui::RoundButton::topRight).onTap([this] {
            pauseVideo();
            destroyytplayer();
        });
    });
}

void basisvideomc_70::pauseVideo() {
    if (player_)
        player_->pause();
}

void basisvideomc_70::destroyytplayer() {
    // The film's end, the close button and calls through BasisVideo all come here. Once the clip
    // is back on state 1 a further call does nothing, so it does not start the background music
    // again.
    if (state() == 1)
        return;
    if (player_)
        player_->remove();
    key::sound_library->play_bg();
    jumpTo(1);
}

} // namespace velmora
