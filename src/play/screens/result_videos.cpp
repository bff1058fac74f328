/*
 * Plays the screens between a level's last answer and what follows it. The film clip waits at the
 * answer count, then at the film, and goes on when their callbacks fire. After a qualifier its
 * result part is a target clip, which picks one of two endings and reports it to `level_end`. The
 * time-up clip has a full track with the speed and a short one without, both built on
 * `addSpeedDisplay` and both ending in `startAutoSpin`.
 */
#include "play/screens/result_videos.h"

#include "contracts/back_key.h"
#include "contracts/belts.h"
#include "contracts/level_play.h"
#include "contracts/sound_library.h"
#include "platform/media/sound.h"
#include "platform/media/video.h"
#include "play/level_widgets.h"
#include "play/screens/level_rules.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"

namespace velmora {
namespace {

// The result films
constexpr int counting = 3, filmState = 7, resultState = 480, resultEnd = 505;
// The target clip
constexpr int decision = 51, achievedStart = 52, achievedEnd = 108, failedStart = 110, failedEnd = 180;
// The time-up screen
constexpr int lookUp = 20, beltVoice = 32, speedSlide = 68, countStart = 111, again = 112, proceedState = 219,
              closing = 220, fullEnd = 249, shortStart = 252, shortVoice = 301, shortProceed = 317;

QColor colourOfBelt() {
    // An index below 0 is raised to 0, so a belt that is not found takes the first belt's colour.
    return QColor(beltAt(std::max(beltIndex(key::curbelt()), 0)).colour);
}

} // namespace

// The kind is kept by reference, so it must outlive the clip, as the two static ones do. `ended`
// is moved in and may be empty.
braindevmc_904::braindevmc_904(const Kind& kind, Action ended)
    : Clip(stageRect), kind_(kind), ended_(std::move(ended)) {
    // Where play hands over to the qualifier's film.
    label("rd", 2);
    // State 5 lies just past the counter's layer, which covers 3 and 4, so the count is gone
    // before the film state, 7, is reached.
    label("vid", counting + 2);
    label("result", resultState);
    during(2, resultEnd, [](Layer& layer) { ui::fadeIn(layer.add<ui::Backdrop>(ui::Night), 300); });
    during(counting, counting + 1, [this](Layer& layer) { countAnswers(layer); });
    at(counting, [] { enterBackPosition("brain_anim"); });
    // Nothing moves the clip on from here but the counter's callback, which plays from "vid".
    stopAt(counting);
    during(filmState, filmState, [this](Layer& layer) { playFilm(layer); });
    stopAt(filmState);
    during(resultState, resultEnd, [this](Layer& layer) { showResult(layer); });
    stopAt(resultEnd, [this] {
        if (ended_)
            ended_();
    });
}

void braindevmc_904::countAnswers(Layer& layer) {
    // The pair is the number answered, then the number right, taken from the qualifier's totals or
    // from those of the practice level.
    const auto [answered, right] =
        kind_.qualifier ? std::pair{key::beltleveltotq, key::beltlevelansq} : std::pair{key::qvc, key::curlevelScore};
    auto& counter = layer.addNamed<questins_attmpt_corrct_mc>("counter", answered, right, [this] { playFrom("vid"); });
    // The counter's own centre is subtracted, so that it stands in the middle of the stage
    // whatever its size.
    counter.setPos(QPointF(400, 240) - counter.rect().center());
}

void braindevmc_904::playFilm(Layer& layer) {
    auto& loadermc = layer.addNamed<ui::Spinner>("loadermc", around({400, 240}, 64, 64));
    auto& flvPlaceHolder = layer.addNamed<Node>("flvPlaceHolder", stageRect);
    auto& film = flvPlaceHolder.add<Video>(QRectF(0, 0, 800, 480));
    // The handlers are set before the film is cued, so that an early failure still finds its way
    // to the result. Ending and failing both lead there.
    film.onPlaying([&loadermc] { loadermc.setVisible(false); });
    film.onEnded([this] { playFrom("result"); });
    // A film that cannot be played is left out.
    film.onFailed([this] { playFrom("result"); });
    film.cue(kind_.file);
    film.play();
}

void braindevmc_904::showResult(Layer& layer) {
    if (kind_.qualifier) {
        // The target clip starts itself and makes its own hand-over, so nothing more is added for
        // a qualifier.
        layer.addNamed<achievd_notachvd_mc_906>("target");
        return;
    }
    auto& well = layer.add<ui::Ribbon>("Well done!", ui::green, around({400, 240}, 360, 70));
    well.label.setStyle(ui::title(34, ui::white));
    ui::popIn(well);
    ui::burst(ui::behind(well), "star", {400, 240}, 10, 220);
}

achievd_notachvd_mc_906::achievd_notachvd_mc_906() : Clip(stageRect) {
    label("achievd", achievedStart);
    label("notachievd", failedStart);
    during(1, decision, [](Layer& layer) {
        auto& target = layer.add<Picture>("bullseye", around({400, 210}, 150, 150));
        ui::popIn(target);
        ui::pulse(target, 3, 300);
        ui::fadeIn(layer.add<Text>("Did you reach the target?", QRectF(100, 320, 600, 50), ui::title(32, ui::white)));
    });
    at(1, [this] { play(); });
    // The choice is made on the last state of the question. Success runs from 52 and stops at 108,
    // short of the failure part at 110, so the two endings cannot run into each other.
    at(decision, [this] { playFrom(key::targetreached() ? "achievd" : "notachievd"); });
    during(achievedStart, achievedEnd, [](Layer& layer) {
        sound::play(layer, "level_gained");
        layer.add<ui::Rays>(QPointF(400, 200), QColor(255, 197, 51, 60));
        auto& trophy = layer.add<Picture>("trophy", around({400, 200}, 170, 170));
        ui::popIn(trophy);
        ui::bob(trophy, 3, 12);
        auto& words = layer.add<ui::Ribbon>("Target reached!", ui::green, around({400, 350}, 400, 66));
        words.label.setStyle(ui::title(32, ui::white));
        ui::slideIn(words, {0, 200}, 600);
        ui::confetti(ui::behind(words), 90);
    });
    stopAt(achievedEnd, [] { key::level_end->levelgained(); });
    during(failedStart, failedEnd, [](Layer& layer) {
        auto& face = layer.add<Picture>("pensive-face", around({400, 190}, 150, 150));
        ui::popIn(face);
        auto& words = layer.add<ui::Ribbon>("Not this time", ui::orange, around({400, 320}, 360, 62));
        words.label.setStyle(ui::title(30, ui::white));
        ui::slideIn(words, {0, 200}, 600);
        ui::fadeIn(layer.add<Text>("Practise a little more and try again!", QRectF(100, 366, 600, 44),
                                   ui::body(22, ui::white)),
                   400, 700);
    });
    stopAt(failedEnd, [] { key::level_end->levelfailed(); });
}

// The full track runs from 2 to 249, the short one from 252 to 317. Each ends by going back to
// state 1, so the full track never runs on into the short one.
timeupmc_899::timeupmc_899() : Clip(stageRect) {
    label("nor", 2);
    label("rp", closing);
    label("yel", shortStart);
    during(2, fullEnd, [this](Layer& layer) { announce(layer, true); });
    at(2, [] { enterBackPosition("timeup"); });
    at(beltVoice, [] { key::sound_library->play_belt_gain(); });
    // `speedtxt` is set when the full track's layer is built at state 2, so it is there by state
    // 68.
    at(speedSlide, [this] { bringInSpeed(*speedtxt); });
    during(countStart, fullEnd, [this](Layer& layer) { countUp(layer); });
    at(again, [] {
        // Both keys are written, so the previous back position is the time-up screen as well.
        key::prevbackkeypos = "timeup";
        key::backkeypos = "timeup";
    });
    stopAt(proceedState, [this] { offerProceed("speeddiplay/proceedbtn", [this] { playFrom("rp"); }); });
    // Reached from the proceed button through the label "rp". The panel leaves upwards to the
    // height it came from, while its layer lasts until 249.
    at(closing, [this] {
        find("speeddiplay")->life().tween(*find("speeddiplay"), {.y = -700, .ms = 700, .ease = ease::strongIn});
    });
    at(fullEnd, [this] {
        key::level_end->startAutoSpin();
        jumpTo(1);
    });

    during(shortStart, shortProceed, [this](Layer& layer) { announce(layer, false); });
    at(shortStart, [] { enterBackPosition("timeup"); });
    at(shortVoice, [] { key::sound_library->play_belt_gain(); });
    stopAt(shortProceed, [this] {
        offerProceed("speeddiplay/proceedbtn1", [this] {
            key::level_end->startAutoSpin();
            jumpTo(1);
        });
    });
}

void timeupmc_899::offerProceed(const QString& path, Action proceed) {
    // The path must name a button that stands in the current layer, as the result is used without
    // a test. The full track has `proceedbtn`, the short one `proceedbtn1`.
    Node& button = *find(path);
    button.setVisible(true);
    ui::popIn(button);
    ui::pulse(button, 3, 500);
    // Just the first tap counts, so a double tap cannot start the spin twice.
    button.onFirstTap(std::move(proceed));
}

Node& addSpeedDisplay(Layer& layer, bool withSpeed) {
    layer.add<ui::Backdrop>(ui::Night);
    layer.add<ui::Rays>(QPointF(400, 170));
    auto& panel = layer.addNamed<Node>("speeddiplay", stageRect);
    panel.setY(-700);
    layer.tween(panel, {.y = 0, .ms = 800});

    auto& ribbon = panel.add<ui::Ribbon>(key::curbelt() + " Belt achieved!", ui::violet, QRectF(170, 24, 460, 62));
    ribbon.label.setStyle(ui::title(30, ui::white));
    auto& belt = panel.add<ui::Belt>(colourOfBelt(), around({400, 160}, 220, 110));
    ui::bob(belt, 4, 8);
    panel.add<Picture>("star", around({250, 150}, 56, 56));
    panel.add<Picture>("star", around({550, 150}, 56, 56));
    // The stars burst when the panel's 800 ms slide has ended, so that they start from the belt's
    // resting place.
    layer.after(800, [&ribbon] { ui::burst(ui::behind(ribbon), "star", {400, 160}, 10, 260); });

    // The callers find the button by this name, so it has to match the paths given to
    // `offerProceed`.
    auto& proceed = panel.add<ui::Button>(withSpeed ? "proceedbtn" : "proceedbtn1", "Proceed",
                                          around({400, 420}, 240, 60), ui::Primary, "right-arrow");
    proceed.setVisible(false);
    if (!withSpeed) {
        ui::fadeIn(panel.add<Text>("You have earned a new belt!", QRectF(100, 240, 600, 50), ui::title(30, ui::white)),
                   500, 600);
        // Without the speed there is no `speedbox`, so a caller must not look for the figure in
        // this form.
        return panel;
    }
    panel.add<Text>("Your speed", QRectF(200, 236, 400, 40), ui::title(26, ui::white));
    auto& speed = panel.addNamed<ui::Panel>("speedbox", around({400, 320}, 280, 86), ui::gold, 26, 6);
    speed.add<Picture>("high-voltage", QRectF(14, 13, 60, 60));
    speed.addNamed<Text>("speedtxt", "0%", QRectF(80, 6, 186, 74), ui::title(52)).setVisible(false);
    return panel;
}

void bringInSpeed(Text& speedtxt) {
    const double restingX = speedtxt.x();
    // The figure is moved aside before it is made visible, so that it does not flash at its
    // resting place.
    speedtxt.setX(restingX + 704);
    speedtxt.setVisible(true);
    speedtxt.life().tween(speedtxt, {.x = restingX, .ms = 1200});
}

speedacurcyscrn_mc_766::speedacurcyscrn_mc_766() : Clip(stageRect) {
    during(2, proceedState, [](Layer& layer) { addSpeedDisplay(layer, true); });
    at(speedSlide, [this] { bringInSpeed(*static_cast<Text*>(find("speeddiplay/speedbox/speedtxt"))); });
    stopAt(proceedState);
    // It has no resting state of its own: it plays as soon as it is shown.
    at(1, [this] { playFrom(2); });
}

void timeupmc_899::announce(Layer& layer, bool withSpeed) {
    Node& panel = addSpeedDisplay(layer, withSpeed);
    if (withSpeed)
        speedtxt = *static_cast<Text*>(panel.find("speedbox/speedtxt"));
}

void timeupmc_899::countUp(Layer& layer) {
    // A belt without a percent gets no count-up, and the figure stays at "0%".
    const auto percent = level_rules::speedPercent(key::curbelt());
    if (!percent)
        return;
    const std::vector<int> shown = level_rules::speedCount(*percent);
    const int ticks = int(shown.size());
    // The length grows with the percent: 110 gives 22 ticks of 27.5 ms, 605 ms in all, and 150
    // gives 30 ticks of 37.5 ms, 1125 ms.
    const int ms = int(std::lround(ticks * level_rules::countStepMs(*percent)));
    layer.animate(
        ms, ease::linear,
        [this, shown, ticks](double progress) {
            // At progress 1 the product equals `ticks`, one past the last figure, so it is
            // clamped. With 22 ticks, progress 0.5 gives tick 11, which shows 60%.
            const int tick = std::clamp(int(progress * ticks), 0, ticks - 1);
            speedtxt->setText(QString("%1%").arg(shown[std::size_t(tick)]));
        },
        [this, percent = *percent] {
            // The end sets the exact percent, whatever figure the last step of the animation left.
            speedtxt->setText(QString("%1%").arg(percent));
            sound::play("bonus_paid");
            if (percent > 109)
                key::sound_library->play_faster_voice(percent);
        });
}

} // namespace velmora
