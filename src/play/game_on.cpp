/*
 * Runs the screen before each level as a timeline that stops wherever it must wait. Frame 27 shows
 * the belt and level and sets `showcards`, which the later frames branch on: a practice level
 * waits at 75 for a card, a qualifier at 109 for the arrow. Both then pass the sponsor's ad, if
 * one has arrived, and a practice level also waits for a countdown. Frame 200 hands over to the
 * level loop and sends the screen back to rest at frame 1, where the next ad is asked for.
 */
#include "play/game_on.h"

#include "contracts/back_key.h"
#include "contracts/belts.h"
#include "contracts/reports.h"
#include "contracts/shell_root.h"
#include "contracts/sound_library.h"
#include "contracts/topic_loader.h"
#include "platform/modules/modules.h"
#include "play/level_loop.h"
#include "play/level_rules.h"
#include "play/level_widgets.h"
#include "registry/keys/belts.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "registry/keys/topics.h"
#include "ui/kit.h"

namespace velmora {

namespace {

// Centres 125 apart, for cards 112 wide, leave gaps of 13.
constexpr double cardCentres[] = {275, 400, 525};
// Both places centre the arrow on x = 400 (325 + 75), in line with the middle card; for a
// qualifier it only moves down by 88.
constexpr QRectF arrowAtCards{325, 92, 150, 150};
constexpr QRectF arrowAtPlay{325, 180, 150, 150};

/// The line under the badge, which tells what the level asks.
class levelhas_txt_80 final : public Clip {
public:
    levelhas_txt_80() : Clip(QRectF(90, 372, 620, 64)) {
        auto& plate = add<ui::Panel>(rect(), ui::shade, 24);
        auto& words =
            plate.addNamed<Text>("lh_txt", "", plate.rect().adjusted(16, 4, -16, -4), ui::body(20, ui::white));
        plate.setVisible(false);
        // The screen chooses the line by frame: 1 hides it, 2 speaks of the cards, 3 of the
        // qualifier.
        stopAt(1, [&plate] { plate.setVisible(false); });
        stopAt(2, [&plate, &words] {
            words.setText("Pick a card to find out how many questions this level asks.");
            plate.setVisible(true);
            ui::fadeIn(plate);
        });
        stopAt(3, [&plate, &words] {
            // `startLevel` works the seconds out again from these same four keys, so none of them
            // may change between this notice and the start, or the student is told a wrong time.
            const int seconds = play::qualifierClockSeconds(key::topictime.number(), key::beltcounter(), key::reloads(),
                                                            key::timesec.number());
            // White has no target yet: its score becomes the target of the belts after it.
            const QString aim = key::beltcounter() == 0 ? "Get 6 of every 10 right to win your White Belt."
                                                        : "Your target : " + key::beltleveltarget.text();
            words.setText(QString("Qualifier: answer as many as you can in %1 seconds. %2").arg(seconds).arg(aim));
            plate.setVisible(true);
            ui::fadeIn(plate);
            key::tarvin->attrack("qualifier_level_msg_displayed");
        });
    }
};

} // namespace

gameon_mc_75::gameon_mc_75(LevelLoop& loop) : Clip(stageRect), loop_(loop) {
    key::gameonmc = this;
    // With `ad_` null, `waitForAd` goes straight on, so a level never replays the ad of the one
    // before.
    stopAt(1, [this] {
        ad_ = nullptr;
        adLoad_.restart();
        if (key::sponsor_ads)
            key::sponsor_ads->getAdId();
    });
    // Frame 200 lies outside this span, so `startLevel` must not use anything that `build` makes.
    during(2, 199, [this](Layer& layer) { build(layer); });
    // The ad arrives while the screen rests, and waits there for the next level.
    adclip = &addNamed<Node>("adclip", stageRect);
    // The holder is made once and outlives the layer, so an ad can load into it out of sight;
    // frame 2 uncovers it.
    at(1, [this] { adclip->setVisible(false); });
    at(2, [this] { adclip->setVisible(true); });
    at(4, [] { enterBackPosition("game_on"); });
    // This must stay ahead of frame 49, the first to read `showcards`.
    at(27, [this] { showLevel(); });
    at(46, [] {
        const int level = key::beltlevel();
        key::sound_library->play_level_voice(level == 1 ? "pl1s" : level == 2 ? "pl2s" : "aql");
    });
    at(49, [this] {
        if (showcards == "no" && apmc)
            apmc->setPos(arrowAtPlay.topLeft());
    });
    at(70, [this] { dealCards(); });
    // A practice level rests here until the picked card plays the screen on from "play".
    at(75, [this] {
        if (showcards == "yes") {
            key::tarvin->attrack("cards_displayed_for_total_q");
            stop();
        }
    });
    at(76, [this] {
        if (showcards == "no" && apmc)
            apmc->playFrom("play");
    });
    label("play", 80);
    // After a card the level goes on by itself; a qualifier rests here until the arrow calls
    // `play_game`.
    at(109, [this] { showcards == "yes" ? play_game() : stop(); });
    label("start", 110);
    at(125, [this] { waitForAd(); });
    label("sss", 127);
    // This frame is passed with or without an ad, so `adCompleted` tests again whether there was
    // one.
    at(129, [this] { adCompleted(); });
    at(134, [this] {
        key::tarvin->attrack("gameon_screen_displayed");
        cheerOn();
    });
    // A practice level stops here while `cdmc` counts down, and its callback plays on from
    // "showq". A qualifier runs through to frame 200, where `startLevel` calls the loop's
    // `showcountdown` instead.
    at(197, [this] {
        key::qvc = 0;
        if (key::beltlevel() < levelsPerBelt && cdmc) {
            cdmc->playFrom(2);
            stop();
        }
    });
    label("showq", 198);
    at(200, [this] { startLevel(); });
}

void gameon_mc_75::build(Layer& layer) {
    layer.setBlocking();
    layer.add<ui::Backdrop>(ui::Night);
    layer.add<ui::Rays>(QPointF(400, 250), QColor(255, 255, 255, 18));

    auto& badge = layer.addNamed<ui::Panel>("btypesmc", QRectF(24, 96, 170, 190), ui::paper, 24, 6);
    badge.add<ui::Belt>(beltAt(key::beltcounter()).colour, QRectF(15, 20, 140, 100));
    badge.addNamed<Text>("belt_name", QString(beltAt(key::beltcounter()).name) + " Belt", QRectF(8, 128, 154, 50),
                         ui::title(22));
    btypesmc = &badge;
    level_txt = &layer.addNamed<Text>("level_txt", "", QRectF(200, 16, 400, 52), ui::title(30, ui::white));
    chartblink = &layer.addNamed<chart_blinkanim_77>("chartblink", QRectF(264, 72, 272, 20));

    for (int index = 0; index < 3; ++index) {
        // The names come out as card01, card02 and card03.
        const QRectF box = around({cardCentres[index], 258}, 112, 170);
        auto& card = layer.addNamed<quetsion_card_89>(QString("card%1").arg(index + 1, 2, 10, QChar('0')), box,
                                                      [this] { playFrom("play"); });
        // Hidden until `dealCards` at frame 70, and for good on a qualifier.
        card.setVisible(false);
        cards_[std::size_t(index)] = &card;
    }
    apmc = &layer.addNamed<selctcardarrow_mc_83>("apmc", [this] { play_game(); });
    apmc->setPos(arrowAtCards.topLeft());
    thislh = &layer.addNamed<levelhas_txt_80>("thislh");
    cheer_ = &layer.addNamed<Node>("cheer", stageRect);
    cdmc = &layer.addNamed<countdownstart_clip>("cdmc", countdownstart_clip::WhenPlayed, [this] { playFrom("showq"); });
}

void gameon_mc_75::showLevel() {
    const int level = key::beltlevel();
    const int belt = key::beltcounter();
    level_txt->setText(level == levelsPerBelt ? "Qualifier Level" : QString("Practice Level %1").arg(level));
    key::tarvin->vxtrack("level_begin_screen_displayed");
    dclog("belt type : " + key::curbelt());
    dclog("beltlevel : " + key::beltlevel.text());
    showcards = level == levelsPerBelt ? "no" : "yes";
    key::curbeltcc = key::beltcolArr[belt];
    key::slotsrun = level != levelsPerBelt;
    // Clamped, so that a level of 0 still gives "b_3_1". The name is kept because `play_game`
    // passes it to `kill` later.
    lt = QString("b_3_%1").arg(std::clamp(level, 1, levelsPerBelt));
    chartblink->playFrom(lt);
    key::curbelt_fbshot = key::curbelt();
    key::beltlevel_fbpost = QString::number(std::clamp(level, 1, levelsPerBelt));

    btypesmc->setScale(0.05);
    life().tween(*btypesmc, {.scale = 1, .ms = 500, .ease = ease::backOut});
    ui::slideIn(*level_txt, {0, 120}, 500);
}

void gameon_mc_75::dealCards() {
    if (showcards == "no") {
        key::slotsrun = "no";
        thislh->jumpTo(3);
        return;
    }
    key::slotsrun = "yes";
    thislh->jumpTo(2);
    cards_[1]->useSecondFace();
    // The cards get 400, 600 and 800, so they come in one after another.
    int delay = 400;
    for (int index = 0; index < 3; ++index) {
        quetsion_card_89& card = *cards_[std::size_t(index)];
        card.setVisible(true);
        ui::slideIn(card, {700, 0}, delay);
        delay += 200;
        card.onFirstTap([this, index] { pickCard(index); });
        card.onHover([&card](bool over) { card.setScale(over ? 1.06 : 1); });
    }
}

/// Only the first pick counts.
void gameon_mc_75::pickCard(int index) {
    key::tarvin->attrack("card_clicked_for_total_q");
    // Every card loses its tap before the picked one plays, which keeps a second pick out. The
    // scale is set back by hand because the hover handler that would have done it is gone too.
    for (const Ref<quetsion_card_89>& card : cards_) {
        card->onTap({});
        card->onHover({});
        card->setScale(1);
    }
    // The number spoken comes from `cltotq`, whichever card was picked: the index only chooses the
    // card that plays.
    playqaud();
    cards_[std::size_t(index)]->playFrom("play");
    quetsion_card_89& picked = *cards_[std::size_t(index)];
    ui::burst(ui::behind(picked), "sparkles", picked.mapToParent(picked.rect().center()), 8, 110);
}

/// Between the pick and the start, the badge and a word of cheer keep the screen moving.
void gameon_mc_75::cheerOn() {
    // These belong to the layer of frames 2 to 199 and may be gone.
    if (!btypesmc || !thislh || !cheer_)
        return;
    ui::pulse(*btypesmc, 2);
    const QString words = showcards == "yes" ? QString("%1 questions. Let's go!").arg(key::cltotq()) : "Ready? Go!";
    thislh->jumpTo(1);
    // A notice, flat and without a lip, where the pointing hand was: above the cards, and clear of the bottom of the
    // stage, where the first question's options come a moment later.
    if (apmc)
        apmc->setVisible(false);
    auto& notice = cheer_->add<ui::Pill>("megaphone", words, around({400, 124}, 360, 56), ui::shade);
    notice.label.setStyle(ui::title(24, ui::white).left());
    ui::popIn(notice);
}

void gameon_mc_75::playqaud() {
    key::sound_library->play_totq_voice(key::cltotq());
}

void gameon_mc_75::play_game() {
    if (!lt.isEmpty() && chartblink)
        chartblink->kill(lt);
    key::tarvin->attrack("play_btn_clicked_for_level_start");
    // With `termlevels` at 0 the jump to "sss", frame 127, passes over the wait at 125, and the
    // same test in `adCompleted` keeps an ad from being counted.
    playFrom(key::termlevels() > 0 ? "start" : "sss");
}

void gameon_mc_75::loadAdclip() {
    if (key::addisplay())
        loadAd(key::curAd());
}

void gameon_mc_75::loadAd(const QString& address) {
    adLoad_.restart();
    // Let go before the holder is cleared, since the ad lives inside it.
    ad_ = nullptr;
    adclip->clear();
    modules::load<SponsorAd>(adLoad_, address, *adclip, [this](SponsorAd* ad) {
        // One object held in two ways: `ad_` plays it as a clip, `sponsor_` gives it the screen
        // and the host. If it is null or no `Clip`, `ad_` stays null and the level goes on as if
        // no ad had come. `sponsor_` is not reset with `ad_`, so use it only after testing `ad_`.
        ad_ = dynamic_cast<Clip*>(ad);
        sponsor_ = ad;
    });
}

/// A sponsor's ad plays only when it has arrived; it plays the screen on from "sss" when it ends.
void gameon_mc_75::waitForAd() {
    QuestionHost* host = key::base();
    if (!key::addisplay() || !ad_ || !host)
        return playFrom("sss");
    key::tarvin->attrack("waiting_for_ad");
    // Stopped before the ad plays: an ad that ended at once would otherwise play the screen on,
    // only for this stop to halt it.
    stop();
    // The ad plays this screen on when it has played.
    sponsor_->setvars(*this, *host);
    ad_->playFrom(2);
}

void gameon_mc_75::adCompleted() {
    key::tarvin->attrack("ad_completed");
    if (key::termlevels() > 0 && key::addisplay() && ad_) {
        if (key::streaks)
            key::streaks->setad();
        key::sponsor_ads->sendAdCount("video", key::adid(), 0);
    }
    key::prevadid = key::adid();
}

void gameon_mc_75::startLevel() {
    setBackPositions("showtopics", "showtopics");
    const bool qualifier = !key::slotsrun();
    loop_.prepareFigures();
    if (qualifier) {
        // The same rule as the level's line, which told the student these seconds.
        key::timesec = play::qualifierClockSeconds(key::topictime.number(), key::beltcounter(), key::reloads(),
                                                   key::timesec.number());
        loop_.showcountdown();
    }
    // A reload keeps the question counts and tries as they stand; a fresh level clears them before
    // the loop asks anything.
    if (key::reloads()) {
        loop_.startnextLevel();
    } else {
        key::tryagaincount = 0;
        key::beltleveltotq = 0;
        key::beltlevelansq = 0;
        if (Node* loader = key::streaks.node())
            loader->setOpacity(1);
        key::showAnswerAvail = "no";
        loop_.asktoSolverPlay();
        if (key::streaks)
            key::streaks->gq();
    }
    // Comes last, as frame 1 drops this level's ad and asks for the next while the student plays.
    jumpTo(1);
}

} // namespace velmora
