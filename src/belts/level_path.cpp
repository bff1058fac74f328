/*
 * Builds the level path screen and carries a choice of level through to the game-on screen. The
 * screen node slides its child clip in from 100 below. That clip draws the land, adds the buttons,
 * and plays the marker's run from the level before to the current one, after which the button
 * pulses and the marker bobs. A tap on the current button or its tag calls back to the screen,
 * which slides the clip away again and opens the next screen.
 */
#include "belts/level_path.h"

#include "belts/level_button.h"
#include "belts/level_map.h"
#include "contracts/belts.h"
#include "contracts/level_screens.h"
#include "contracts/main_screens.h"
#include "contracts/shell_root.h"
#include "platform/media/sound.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "ui/kit.h"

namespace velmora {
namespace {

using level_map::placeOf;

constexpr double slideDistance = 100;
constexpr int slideMs = 1000;
constexpr int openingEnd = 36;
/// The title, the coins and the menu buttons take the top of the stage, down to here.
constexpr double chromeBottom = level_map::titleBox.bottom() + 6;

/// A pin that holds the student's photo, or the tiger until that has come.
class path_stagelvlplay_mc_293 : public Node {
public:
    static QRectF boxFor(int level) { return level_map::roomBeside(level, {72, 72}); }

    explicit path_stagelvlplay_mc_293(int level) : Node(boxFor(level)) {
        pin_ = &add<Drawing>(rect().adjusted(-16, -16, 16, 16), [this](QPainter& painter, QRectF box) {
            painter.translate(box.center());
            painter.setBrush(ui::violet);
            // Points right when unrotated, which is the direction angleTo counts from.
            painter.drawPolygon(QPolygonF({{26, -18}, {26, 18}, {box.width() / 2, 0}}));
            painter.drawEllipse(rect().translated(-rect().center()));
        });
        pin_->setRotation(angleTo(level));
        auto& imgmask = add<ui::Panel>(QRectF(4, 4, 64, 64), ui::paper, 32);
        imgmask.maskToBox(32);
        imgmask.addNamed<Picture>("imgclip", "tiger-face", imgmask.rect()).load(key::userimg());
    }

    void hopTo(int level, int ms) {
        life().tween(*pin_, {.rotation = angleTo(level), .ms = ms, .ease = ease::smooth});
        life().animate(ms, ease::smooth, [this, from = pos(), to = boxFor(level).topLeft()](double progress) {
            // Three hops of 26, starting and landing at height 0. The hops ride on a straight line
            // between the two boxes, not on the road.
            const double height = 26 * std::abs(std::sin(progress * 3 * std::numbers::pi));
            setPos(from + (to - from) * progress - QPointF(0, height));
        });
    }

private:
    static double angleTo(int level) {
        // Turns Qt's anticlockwise line angle into a clockwise rotation between -90 and 270. A
        // button straight below has angle 270 and gives 90, and one to the right has angle 0 and
        // gives 0. The jump in values lies at straight up, so a turn between two downward
        // directions never goes the long way round.
        return std::remainder(270 - QLineF(boxFor(level).center(), placeOf(level)).angle(), 360) + 90;
    }

    Node* pin_;
};

/// The road with its buttons. It plays the marker's run to the current level, and rests there.
class path_levelno_stage_mc_280 : public Clip {
public:
    path_levelno_stage_mc_280(int level, Action moveback) : current_(level), moveback_(std::move(moveback)) {
        level_map::addLandscape(*this, level);
        for (int each = 1; each <= levelCount; ++each)
            addButton(each);
        // Starts at the level before, or at level 1 itself, where the run is just hops on the
        // spot.
        level_arrow = &addNamed<path_stagelvlplay_mc_293>("level_arrow", std::max(level - 1, 1));
        ui::popIn(*level_arrow, 300);

        // The opening up to state 36 is shared, and then the clip jumps to its own run. Level 5
        // runs from 238, one past level 4's stop, to 286; level 1 runs from 37 to 82.
        const int runStart = (level > 1 ? level_map::stopStateOf(level - 1) : openingEnd) + 1;
        const QString run = QString("l%1").arg(level);
        label(run, runStart);
        at(1, [this] { play(); });
        at(openingEnd, [this, run] { playFrom(run); });
        // The hops last as long as the states of the run, so the marker lands as the clip stops.
        const int runMs = (level_map::stopStateOf(level) - runStart) * 1000 / statesPerSecond;
        at(run, [this, runMs] { level_arrow->hopTo(current_, runMs); });
        at(level == 1 ? 56 : level_map::stopStateOf(level), [this] { showPlayTag(); });
        stopAt(level_map::stopStateOf(level), [this] { arrive(); });
        key::tarvin->vxtrack("levels_dispalyed");
    }

private:
    void addButton(int level) {
        // A locked level that only peeks in under the top bar would be cut and covered; it shows once it is nearer.
        const QPointF onStage = placeOf(level) + level_map::originFor(current_);
        // Tests the button's top edge against 72. With level 5 current, level 6 has its centre at
        // 92.2 and its top at 61.2, so it is left out.
        if (level > current_ && around(onStage, 62, 62).top() < chromeBottom)
            return;
        const auto look = level < current_   ? levelbtnmc::Done
                          : level > current_ ? levelbtnmc::Locked
                                             : levelbtnmc::Open;
        auto& button = addNamed<levelbtnmc>(QString("level%1").arg(level), level, look, placeOf(level));
        button.onTap([this, level] { play_level(level); });
        // This button is always a done one here, so it has the mark that compltd needs.
        if (level == current_ - 1)
            button.compltd();
        if (level == current_) {
            // The current level is never skipped above, so this is set before arrive uses it. It
            // gets no hover tag, as it has the Play tag instead.
            currentButton_ = &button;
            return;
        }
        button.onPress([this, level](Pointer&) { stgbtn_hover(level); });
        button.onRelease([this](Pointer&) { stgbtn_out(); });
    }

    void showPlayTag() {
        // The marker's box is passed as taken, so the tag does not land on the photo.
        const QRectF box = level_map::roomBeside(current_, {108, 52}, path_stagelvlplay_mc_293::boxFor(current_));
        auto& tag = add<ui::Button>("stgplay_msg", "Play", box);
        tag.onTap([this] { play_level(current_); });
        tag.setScale(0.1);
        life().tween(tag, {.scale = 1, .ms = 800, .ease = ease::elasticOut});
    }

    void arrive() {
        currentButton_->play();
        ui::bob(*level_arrow, 8);
        if (level_map::congratulatesAt(current_))
            key::levelclip->congratulatepeople();
    }

    void stgbtn_hover(int level) {
        // Removes a tag that may still be fading, so that only one shows at a time.
        if (tag_)
            tag_->remove();
        const bool locked = level > current_;
        const QRectF box = around(placeOf(level) - QPointF(0, (locked ? 25 : 38) + 22), 136, 40);
        tag_ = addNamed<ui::Pill>(locked ? "stglock_msg" : "stgclr_msg", locked ? "locked" : "star",
                                  locked ? "Locked" : "Cleared", box, locked ? ui::ink : ui::green);
        ui::popIn(*tag_);
    }

    void stgbtn_out() {
        if (tag_)
            ui::fadeOut(*tag_, 250, 700);
    }

    void play_level(int level) {
        // Both the button and the Play tag lead here, so a second tap must do nothing once the
        // level is chosen.
        if (!moveback_)
            return;
        key::tarvin->attrack("level_selected");
        // Taps on other levels are tracked, but go no further.
        if (level != current_)
            return;
        key::tarvin->vxtrack("level_selected");
        sound::play("level_chosen");
        ui::burst(*this, "sparkles", placeOf(level), 8, 120);
        // Emptied before the call, so the guard above already holds while the callback runs.
        std::exchange(moveback_, {})();
    }

    int current_;
    /// Empty once the level has been chosen.
    Action moveback_;
    levelbtnmc* currentButton_ = nullptr;
    path_stagelvlplay_mc_293* level_arrow;
    Ref<Node> tag_;
};

} // namespace

path_levelscreen_mc_279::path_levelscreen_mc_279() : Node(stageRect) {
    key::tarvin->attrack("levels_displayed");
    const int level = std::clamp(key::clevel(), 1, levelCount);
    const QPointF band = level_map::originFor(level);
    setBlocking();
    stages = &addNamed<path_levelno_stage_mc_280>("stages", level, [this] { moveback(); });
    stages->setPos(band + QPointF(0, slideDistance));
    // Kept so that moveback can stop it when a level is chosen during the slide in.
    slide_ = life().tween(*stages, {.y = band.y(), .ms = slideMs});
    ui::slideIn(add<ui::Ribbon>(QString(beltAt(beltOfLevel(level)).name) + " Belt", ui::violet, level_map::titleBox),
                {0, -70});
}

void path_levelscreen_mc_279::moveback() {
    // Both slides move the same y, so the first must end before the second begins.
    slide_.cancel();
    // clevel is not clamped here, but originFor clamps it, so this matches the band used on the
    // way in.
    const double bottom = level_map::originFor(key::clevel()).y() + slideDistance;
    life().tween(*stages, {.y = bottom, .ms = slideMs, .done = [] {
                               mainScreen(Screen::gameonmc).open();
                               key::levelclip.clip()->jumpTo(1);
                           }});
}

} // namespace velmora
