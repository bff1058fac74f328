/*
 * Runs the qualifier's clock on one timeline: frames 2 to 58 cover the start count, 69 starts the
 * time, and 70 to 180 show its end. The ticking is left to key::qualifier_clock, while
 * showTimeLeft only repaints the plate that stands from frame 2 to 179. At frame 180 the clip
 * rewinds and hands over to LevelLoop::LevelFinish, which judges the level.
 */
#include "play/level_countdown.h"

#include "contracts/main_screens.h"
#include "contracts/topic_loader.h"
#include "platform/media/sound.h"
#include "play/level_loop.h"
#include "play/level_widgets.h"
#include "registry/keys/navigation.h"
#include "ui/kit.h"

namespace velmora {

namespace {

/// In the first row of the qualifier's figures in the bar.
constexpr QRectF clockBox{438, 7, 96, 34};
/// From here on the clock turns red.
constexpr int hurryingHundredths = 20;

} // namespace

countdownmc_22::countdownmc_22(LevelLoop& loop) : Clip(stageRect) {
    key::countdownmc = this;
    label("ts", 2);
    label("st", 59);
    label("to", 70);

    during(2, 179, [this](Layer& layer) {
        left_ = 1;
        auto& face = layer.add<ui::Panel>(clockBox, ui::ink, clockBox.height() / 2);
        // What is left of the time runs down along the bottom of the plate.
        ring_ = &face.add<Drawing>(face.rect(), [this](QPainter& painter, QRectF box) {
            const QColor colour = left_ > hurryingHundredths / 100.0 ? ui::gold : ui::red;
            painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
            // The line keeps 14 at either end of the 96 wide plate, so with half the time left it
            // runs from 14 to 48.
            painter.drawLine(QPointF(14, box.bottom() - 2), QPointF(14 + (box.width() - 28) * left_, box.bottom() - 2));
        });
        face.add<Picture>("stopwatch", around({18, 16}, 22, 22));
        txt_time = &face.addNamed<Text>("txt_time", "100", QRectF(32, 2, 56, 30), ui::title(18, ui::white));
        ui::popIn(face);
    });
    during(2, 58, [](Layer& layer) {
        layer.add<countdownstart_clip>(countdownstart_clip::AtOnce, [] {
            mainScreen(Screen::countdownmc).playFrom("st");
            if (Node* loader = key::streaks.node())
                loader->setOpacity(1);
        });
    });
    // Holds the clip until the start count's callback plays it on from "st"; otherwise the clock
    // would start under the count.
    stopAt(58);
    stopAt(69, [] {
        key::qualifier_clock->startTimer();
        key::backkeypos = "timeryes";
    });
    at(70, [&loop] { loop.closeGameMenu(); });
    during(70, 179, [](Layer& layer) {
        layer.add<ui::Scrim>();
        auto& banner = layer.add<ui::Panel>(around({400, 240}, 420, 200), ui::paper, 28, 8);
        auto& clock = banner.add<Picture>("alarm-clock", around({210, 70}, 96, 96));
        banner.add<Text>("Time's up!", QRectF(20, 124, 380, 56), ui::title(40));
        ui::popIn(banner);
        ui::shake(clock);
        sound::play("time_up");
    });
    // Frame 1 lies outside both stretches, so the plate and banner are gone before LevelFinish
    // opens the next screen.
    at(180, [this, &loop] {
        jumpTo(1);
        loop.LevelFinish();
    });
}

void countdownmc_22::showTimeLeft(int hundredths) {
    left_ = std::clamp(hundredths, 0, 100) / 100.0;
    if (txt_time)
        txt_time->setText(QString::number(std::clamp(hundredths, 0, 100)));
    if (ring_)
        ring_->update();
    if (hundredths == hurryingHundredths && ring_)
        ui::pulse(*ring_->parentNode(), 2);
}

} // namespace velmora
