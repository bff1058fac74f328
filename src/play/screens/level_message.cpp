/*
 * Plays the message after a cleared level, from the dimmed stage to the next level or the choice
 * of topic. showmsg stores its flag and starts genmsg_mc_734, which first holds a break after a
 * practice level and then shows the panel, genmsgclip_n_741. The panel runs through numbered
 * states of its own that fill in the title, belt, chart, coins and share tick, turn aside for the
 * certificate after belt level 3, and bring up the buttons last. Leaving by either button raises
 * `clevel` and calls getLevels, and `left_` lets that happen once.
 */
#include "play/screens/level_message.h"

#include "belts/bonus_screen.h"
#include "contracts/back_key.h"
#include "contracts/belts.h"
#include "contracts/level_play.h"
#include "contracts/main_screens.h"
#include "contracts/reports.h"
#include "contracts/sharing.h"
#include "contracts/sound_library.h"
#include "contracts/student.h"
#include "funzone/reactions.h"
#include "play/screens/level_rules.h"
#include "play/screens/lose_messages.h"
#include "play/screens/refreshment_break.h"
#include "play/screens/result_videos.h"
#include "registry/keys/account.h"
#include "registry/keys/belts.h"
#include "registry/keys/funzone.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "sharing/belt_certificate.h"

namespace velmora {
namespace {

// The level message clip
constexpr int videoState = 3, backPosition = 5, voiceState = 58, finishSound = 174, resting = 182, closed = 193;
// The level-cleared panel
constexpr int titled = 18, filled = 26, counted = 65, ticked = 80, nameCheck = 102, qualifierEnd = 109, wired = 127,
              waiting = 140;

constexpr QRectF cardBox{150, 64, 500, 400};

// Belt levels 1 and 2 are practice and 3 is the qualifier, as the captions under the chart show.
bool afterPractice() {
    return key::beltlevel() == 1 || key::beltlevel() == 2;
}

// Tests the flag that showmsg was given. When it holds, goOn leads to the choice of topic instead
// of another level.
bool isLastLevel(const QString& genmsg) {
    return genmsg == "l50";
}

/// The share tick: state 1 ticked, state 2 not.
class ckmc : public Clip {
public:
    explicit ckmc(QRectF box) : Clip(box) {
        auto& box_ = addNamed<ui::Panel>("box", QRectF(0, 0, 48, 48), ui::paper, 10);
        box_.setOutline(ui::violet, 3);
        during(1, 1, [](Layer& layer) {
            auto& tick = layer.add<Drawing>(QRectF(0, 0, 48, 48), [](QPainter& painter, QRectF) {
                painter.setPen(QPen(ui::green, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.drawPolyline(QPolygonF({{11, 25}, {20, 34}, {38, 14}}));
            });
            ui::popIn(tick);
        });
        add<Text>("Share my win", QRectF(58, 4, 170, 40), ui::title(20));
        // State 2 has no content of its own, so the clip is stretched to reach it. The tick's
        // layer ends with state 1, which leaves the box empty.
        extendTo(2);
    }
};

} // namespace

/// Three segments of the belt, one for each level; the cleared one fills from the left.
class chartfill : public Drawing {
public:
    explicit chartfill(QRectF box) : Drawing(box, [this](QPainter& painter, QRectF area) { draw(painter, area); }) {}

    void showLevels(int done, QColor colour) {
        done_ = done;
        filling_ = 0;
        // A white belt's segments would vanish against the card and the empty ones, so they fill well darker.
        colour_ = colour.lightness() > 220 ? colour.darker(160) : colour;
        update();
    }

    /// Fills the next segment over a second.
    void fillNext() {
        // `done_` is not raised at the end: `filling_` stays at 1, which draws the segment as
        // full.
        life().animate(1000, ease::strongOut, [this](double progress) {
            filling_ = progress;
            update();
        });
    }

private:
    void draw(QPainter& painter, QRectF area) const {
        // At the 400 width that build gives, each segment is (400 - 20) / 3, about 126.7, and they
        // start at 0, 136.7 and 273.3.
        const double gap = 10, width = (area.width() - 2 * gap) / levelsPerBelt;
        for (int level = 0; level < levelsPerBelt; ++level) {
            const QRectF segment(level * (width + gap), 0, width, area.height());
            painter.setPen(Qt::NoPen);
            painter.setBrush(ui::tint);
            painter.drawRoundedRect(segment, 14, 14);
            // With one level done and `filling_` at 0.5, the three segments get 1, 0.5 and 0.
            const double part = level < done_ ? 1 : level == done_ ? filling_ : 0;
            if (part > 0) {
                painter.setBrush(colour_);
                painter.drawRoundedRect(QRectF(segment.topLeft(), QSizeF(segment.width() * part, segment.height())), 14,
                                        14);
            }
            // Drawn after the fill so as not to be covered by it. The inset of 1.5 is half the
            // pen's width and keeps the line within the segment.
            painter.setPen(QPen(ui::muted, 3));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(segment.adjusted(1.5, 1.5, -1.5, -1.5), 14, 14);
            // A cleared level says so by a tick as well as by its colour.
            if (part >= 1)
                drawTick(painter, segment.center(), segment.height() * 0.5);
        }
    }

    void drawTick(QPainter& painter, QPointF centre, double size) const {
        // Dark ink on a light fill and white on a dark one, so that the tick stands out on each
        // belt's colour.
        const QColor ink = colour_.lightness() > 140 ? ui::ink : ui::white;
        painter.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const double unit = size / 2;
        painter.drawPolyline(QPolygonF({centre + QPointF(-unit, 0), centre + QPointF(-unit / 3, unit * 0.7),
                                        centre + QPointF(unit, -unit * 0.7)}));
    }

    int done_ = 0;
    double filling_ = 0;
    QColor colour_ = ui::gold;
};

// The message gets a reference to this clip, through which the panel later calls getplay or
// changetopicscreen.
msgmc_733::msgmc_733() : Clip(stageRect), genmsg_mc(addNamed<genmsg_mc_734>("genmsg_mc", *this)) {
    auto& livesmsg = addNamed<livesmsg_823>("livesmsg");
    // How the topic felt, asked at a level's end; nothing opens it yet.
    auto& hdufeel = addNamed<ReactionPanel>("hdufeel", ReactionPanel::LevelEndPrompt);
    key::msgclip = this;
    at(1, [this, &livesmsg, &hdufeel] {
        genmsg_mc.jumpTo(1);
        livesmsg.jumpTo(1);
        hdufeel.jumpTo(1);
    });
}

void msgmc_733::showmsg(const QString& flag) {
    // Stored before the clip plays, because the panel reads it on the way out to tell the last
    // level.
    genmsg_mc.genmsg = flag;
    genmsg_mc.playFrom(2);
}

void msgmc_733::asklogin() {
    const ScreenHandle prompt = mainScreen(Screen::signupmc);
    if (!prompt.clip())
        return;
    prompt.jumpTo(2);
    // Starts far above the stage and comes down to 0. The prompt's own `life` runs the slide, not
    // this message's.
    prompt.clip()->setY(-950);
    prompt.clip()->life().tween(*prompt.clip(), {.y = 0, .ms = 800});
}

void msgmc_733::getplay() {
    if (Clip* levels = key::levelclip.clip())
        levels->playFrom(2);
}

void msgmc_733::changetopicscreen() {
    mainScreen(Screen::levels3overontopic).open();
}

genmsg_mc_734::genmsg_mc_734(msgmc_733& holder) : holder(holder) {
    during(2, closed - 1, [](Layer& layer) { ui::fadeIn(layer.add<ui::Scrim>(), 400); });
    during(videoState, videoState, [this](Layer& layer) {
        if (afterPractice())
            layer.addNamed<braindevmc_904>("brainmc", braindevmc_904::practice, [this] { playFrom("suc"); })
                .playFrom(2);
    });
    label("suc", videoState + 1);
    // The panel lives from state 4 to 192, so each message builds a new one with its states and
    // flags at their start.
    during(videoState + 1, closed - 1, [this](Layer& layer) { layer.addNamed<genmsgclip_n_741>("clip", *this); });
    // After a practice level the clip waits in state 3 until the break's callback plays it from
    // "suc", state 4. After the qualifier it runs straight on.
    at(videoState, [this] {
        if (afterPractice())
            stop();
    });
    at(backPosition, [] { enterBackPosition("genmsgclip"); });
    at(voiceState, [] {
        const auto level = level_rules::clearedLevel(key::beltlevel());
        // The voice needs both a known cleared level and a known belt, the same test that the
        // panel makes before writing its title.
        if (level && beltIndex(key::curbelt()) >= 0)
            key::sound_library->play_level_voice(level->voice);
    });
    at(finishSound, [] { key::sound_library->play_lfsound(); });
    // The message rests here until goOn plays it from "play", state 183. The panel then drops
    // below the stage in 300 ms, and state 193 returns the clip to 1.
    stopAt(resting);
    label("play", resting + 1);
    at("play", [this] {
        if (Node* panel = find("clip"))
            life().tween(*panel, {.y = stageRect.height(), .ms = 300, .ease = ease::strongIn});
    });
    at(closed, [this] { jumpTo(1); });
}

genmsgclip_n_741::genmsgclip_n_741(genmsg_mc_734& message) : message_(message) {
    key::level_cleared_panel = this;
    during(2, onward, [this](Layer& layer) { build(layer); });
    // The panel sets itself going as soon as it exists. Its content begins in state 2.
    at(1, [this] { play(); });
    at(titled, [this] {
        // Reset ahead of the test below, so an unknown belt or level still starts from "no". In
        // that case the title, belt and chart stay as build made them, in gold and with nothing
        // filled.
        showcert_ = "no";
        const int belt = beltIndex(key::curbelt());
        const auto level = level_rules::clearedLevel(key::beltlevel());
        if (belt < 0 || !level)
            return;
        key::curbeltcc = key::beltcolArr[belt];
        const QColor colour(beltAt(belt).colour);
        belt_->setColour(colour);
        // With belt level 2, one segment shows full at once and the `filled` state grows the
        // second.
        chart().showLevels(key::beltlevel() - 1, colour);
        title_->label.setText(key::curbelt() + level->title);
        ui::popIn(*title_);
    });
    at(filled, [this] {
        if (beltIndex(key::curbelt()) >= 0 && level_rules::clearedLevel(key::beltlevel()))
            chart().fillNext();
        if (key::beltlevel() == 3)
            showcert_ = "yes";
    });
    at(counted, [this] { ui::countUp(*coins_, 0, key::totalcoins(), 900); });
    at(ticked, [this] {
        // Sharing starts ticked on each panel, and ssClicked turns it off and on.
        sharestatus = "yes";
        tick_->jumpTo(1);
        ui::popIn(*tick_);
    });
    at(nameCheck, [this] { name(); });
    // The clip halts here at each level. Belt levels 1 and 2 play on at once, while level 3 starts
    // the certificate and stays until it is played on, for which "showbtns" marks the next state.
    stopAt(qualifierEnd, [this] {
        key::termlevels += 1;
        key::beltlevel() == 3 ? arriveAtQualifierEnd() : play();
    });
    label("showbtns", qualifierEnd + 1);
    // No button exists before state 127, so the student can't leave ahead of the name check or the
    // qualifier's steps.
    during(wired, onward, [this](Layer& layer) { wireButtons(layer); });
    stopAt(waiting);
    // Present from state 2 at each belt level, because goOn looks up the refreshments clip even
    // when no break was played. A layer of their own, added after build's, puts them over the
    // card.
    during(2, onward, [](Layer& layer) {
        layer.addNamed<certificate_mc_785>("certificatemc");
        layer.addNamed<refreshments_mc_814>("refreshments_mc");
        layer.addNamed<bonusscreensmc_747>("bonusscreensmc");
    });
}

// The cast holds because build puts a chartfill there, so this must not be called before state 2.
chartfill& genmsgclip_n_741::chart() const {
    return static_cast<chartfill&>(*chart_);
}

void genmsgclip_n_741::build(Layer& layer) {
    layer.add<ui::Rays>(QPointF(400, 120));
    auto& bgimg = layer.addNamed<ui::Panel>("bgimg", cardBox, ui::paper, 28, 6);
    ui::slideIn(bgimg, {0, -560}, 700);
    title_ = bgimg.addNamed<ui::Ribbon>("title", "Level Cleared!", ui::violet, QRectF(-30, -26, 560, 60));
    title_->label.setStyle(ui::title(24, ui::white));
    title_->label.setObjectName("belt_txt");
    belt_ = bgimg.add<ui::Belt>(ui::gold, QRectF(170, 46, 160, 80));
    ui::bob(*belt_, 3);
    chart_ = bgimg.addNamed<chartfill>("chartfill", QRectF(50, 138, 400, 40));
    // The step of 136.7 is a segment of about 126.7 plus the gap of 10, which keeps each caption
    // under its segment.
    for (int level = 0; level < levelsPerBelt; ++level)
        bgimg.add<Text>(level < 2 ? QString("Level %1").arg(level + 1) : QString("Qualifier"),
                        QRectF(50 + level * 136.7, 180, 126, 28), ui::body(16, ui::muted));
    auto& coins = bgimg.addNamed<ui::Pill>("coins", "coin", "0", QRectF(140, 214, 220, 56), ui::violet);
    coins.label.setStyle(ui::title(28, ui::white));
    coins.label.setObjectName("tc_txt");
    coins_ = coins.label;
    auto& tick = bgimg.addNamed<ckmc>("ckmc", QRectF(136, 278, 230, 48));
    tick.onTap([this] { ssClicked(); });
    tick_ = tick;
    // Waits as long as the card's slide of 700 ms, so the stars burst once it has arrived.
    for (const QPointF from : {QPointF(180, 110), QPointF(620, 110)})
        layer.after(700, [&layer, from] { ui::burst(layer, "star", from, 8, 140); });
}

void genmsgclip_n_741::name() {
    // A name already set is kept. Otherwise a teacher gets a fixed name, and a gender if none is
    // set, without being asked; other students are sent to the name screen.
    if (signedUpNow() || !key::cert_name.isUnset())
        return;
    if (isTeacher()) {
        key::cert_name = "Teacher";
        if (key::cert_gender.isUnset())
            key::cert_gender = "male";
        return;
    }
    key::editnng = "gen";
    mainScreen(Screen::namengendermc).jumpTo(2);
}

void genmsgclip_n_741::arriveAtQualifierEnd() {
    key::termbeltcounter += 1;
    // Found by name in the layer that begins at state 2, well before this state.
    static_cast<Clip*>(find("certificatemc"))->playFrom(2);
    showcert_ = "yes";
    key::level_saves->beltcomplete();
}

void genmsgclip_n_741::wireButtons(Layer& layer) {
    // Made ready together with the new buttons, so that one press can leave.
    left_ = false;
    const QPointF card = cardBox.topLeft();
    auto& next = layer.add<ui::Button>("next_btn", "Next", QRectF(card + QPointF(262, 338), QSizeF(200, 56)),
                                       ui::Primary, "right-arrow");
    auto& back = layer.add<ui::Button>("back_btnmc", "Back", QRectF(card + QPointF(38, 338), QSizeF(200, 56)),
                                       ui::Quiet, "left-arrow");
    ui::popIn(back);
    ui::popIn(next, 150);
    ui::pulse(next, 3, 700);
    next.onTap([this] { nextClicked(); });
    back.onTap([this] { backClicked(); });
}

// True on the first call and false after it, since the exchange sets `left_` and returns its old
// value. A double tap, or Next followed by Back, therefore can't raise `clevel` twice.
bool genmsgclip_n_741::leaves() {
    return !std::exchange(left_, true);
}

void genmsgclip_n_741::ssClicked() {
    sharestatus = sharestatus == "yes" ? "no" : "yes";
    tick_->jumpTo(sharestatus == "yes" ? 1 : 2);
}

void genmsgclip_n_741::nextClicked() {
    if (!leaves())
        return;
    // The qualifier leads to the refreshments first, and the panel doesn't move on from here.
    // `left_` is already set, so both buttons are spent by then.
    if (key::beltlevel() == 3)
        return static_cast<Clip*>(find("refreshments_mc"))->playFrom(2);
    nextClickedFn();
}

void genmsgclip_n_741::nextClickedFn() {
    key::backkeypos = "showtopics";
    goOn(isLastLevel(message_.genmsg));
}

void genmsgclip_n_741::backClicked() {
    if (!leaves())
        return;
    // Going back still counts the level as cleared: `clevel` 7 becomes 8 and `prevlevel` 7, so
    // play resumes from the next level.
    key::clevel += 1;
    key::level_setup->getLevels();
    if (key::tstaskplay())
        key::topic_exits->back_mClickedFn();
    else
        key::topic_exits->clearcurrenttopicngototopics();
}

void genmsgclip_n_741::acceptClicked() {
    key::game_menu->showfeedback();
    // Sharing comes before goOn, because getLevels changes the `prevlevel` that is read here.
    // Without a login neither the share nor the count of unshared wins is made.
    if (key::loggedin()) {
        if (sharestatus == "yes") {
            mainScreen(Screen::lfmc).jumpTo(2);
            if (key::social_posting)
                key::social_posting->sharefblevelcompleted_air("level_completed", key::prevlevel.text(),
                                                               key::topictitle(), "no", key::curbelt());
        } else {
            key::share_counters->updatecountNotShared("level_not_shared");
        }
    }
    goOn(showcert() || isLastLevel(message_.genmsg));
}

void genmsgclip_n_741::goOn(bool endOfTopic) {
    // After a break the message lies hidden behind it, and goes at once rather than show again as it leaves.
    const bool afterBreak = static_cast<Clip*>(find("refreshments_mc"))->state() > 1;
    // Raised before getLevels, which derives the new level from it, and both run before play
    // resumes.
    key::clevel += 1;
    key::level_setup->getLevels();
    key::reloads = true;
    endOfTopic ? message_.holder.changetopicscreen() : message_.holder.getplay();
    afterBreak ? message_.jumpTo(1) : message_.playFrom("play");
}

} // namespace velmora
