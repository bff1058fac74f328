// The break's own movie: a glass is filled with fruit juice, and the tiger drinks it.
#include "contracts/level_screens.h"
#include "platform/modules/modules.h"
#include "ui/kit.h"

namespace velmora {
namespace {

// States of the timeline, in the order they must keep: the straw comes before the sip, and the sip
// ends before the cheer.
constexpr int start = 2, straw = 320, sipStart = 340, sipEnd = 460, cheer = 470, last = 528;
constexpr QRectF glassBox{330, 150, 140, 230};
constexpr std::array fruits{"strawberry", "banana", "tangerine", "red-apple"};

/// A glass whose juice stands at a level from 0 to 1.
class Glass : public Drawing {
public:
    // The lambda keeps the glass itself rather than a level, so each repaint shows the current
    // level_.
    Glass() : Drawing(glassBox, [this](QPainter& painter, QRectF box) { draw(painter, box); }) {}

    // Without update() the new level would be stored but not painted. The value is not clamped, so
    // callers keep it from 0 to 1.
    void setLevel(double level) {
        level_ = level;
        update();
    }

private:
    void draw(QPainter& painter, QRectF box) const {
        const QRectF inside = box.adjusted(10, 8, -10, -10);
        // The juice is measured up from the bottom of the inside, which is 212 high in this glass:
        // level 0.5 gives juice 106 high, with its top edge at the middle.
        const QRectF juice(inside.left(), inside.bottom() - inside.height() * level_, inside.width(),
                           inside.height() * level_);
        QLinearGradient colour(juice.topLeft(), juice.bottomLeft());
        colour.setColorAt(0, QColor(0xFF, 0xB3, 0x30));
        colour.setColorAt(1, QColor(0xF0, 0x6A, 0x1A));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 120));
        painter.drawRoundedRect(box.adjusted(3, 3, -3, -3), 18, 18);
        painter.setBrush(colour);
        painter.drawRoundedRect(juice, 12, 12);
        // The shine is painted after the juice, so that it lies over it.
        painter.setBrush(QColor(255, 255, 255, 70));
        painter.drawRoundedRect(QRectF(inside.left() + 8, inside.top() + 10, 14, inside.height() - 30), 7, 7);
        painter.setPen(QPen(ui::muted, 5));
        // The brush is taken away for the outline; left on, it would fill the glass again over the
        // juice.
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(3, 3, -3, -3), 18, 18);
    }

    double level_ = 0;
};

// Plays as one layer from start to last, with cues that fill and empty the same glass.
class HealthDrink : public Clip, public RefreshmentMovie {
public:
    HealthDrink() : Clip(stageRect) {
        label("pl", start);
        during(start, last, [this](Layer& layer) { build(layer); });
        stopAt(last, [this] {
            if (RefreshmentHost* host = key::refreshbase())
                host->gotonextLevel();
        });
    }

    // The host is stored before playing starts, because the last state reads it from the registry
    // to move on.
    void setvars(RefreshmentHost& host) override {
        key::refreshbase = &host;
        playFrom("pl");
    }

private:
    // Puts up what is seen from the beginning and sets cues for the rest. The cues hold references
    // to the layer and the glass, so their states must lie between start and last, while the layer
    // stands.
    void build(Layer& layer) {
        layer.add<ui::Backdrop>(ui::Day);
        auto& title = layer.add<ui::Ribbon>("Refreshment time!", ui::orange);
        title.label.setStyle(ui::title(28, ui::white));
        ui::slideIn(title, {0, -80});
        auto& glass = layer.addNamed<Glass>("glass");
        ui::popIn(glass, 300);

        int state = 40;
        for (const char* fruit : fruits) {
            at(state, [&layer, fruit] { dropFruit(layer, fruit); });
            // The four fruits fall at states 40, 100, 160 and 220, the last of them well before
            // the straw arrives.
            state += 60;
        }
        // Filling begins once the first fruit is on its way. It must be over by sipStart, 280
        // states later, because both animations set the same level.
        at(60, [&layer, &glass] {
            layer.animate(8000, ease::regularOut, [&glass](double progress) { glass.setLevel(0.85 * progress); });
        });
        at(straw, [&layer] {
            auto& line = layer.add<Drawing>(QRectF(420, 90, 90, 140), [](QPainter& painter, QRectF) {
                painter.setPen(QPen(ui::red, 10, Qt::SolidLine, Qt::RoundCap));
                painter.drawPolyline(QPolygonF({{10, 130}, {50, 20}, {85, 20}}));
            });
            ui::slideIn(line, {0, -200}, 500);
        });
        at(sipStart, [&layer, &glass] {
            auto& tiger = layer.add<Picture>("tiger-face", around({600, 150}, 130, 130));
            ui::slideIn(tiger, {300, 0}, 600);
            ui::bob(tiger, 6, 8);
            // The 120 states of the sip are turned into milliseconds, so that the drinking ends at
            // sipEnd whatever the rate. The level goes on from the 0.85 where filling stopped,
            // passes 0.475 halfway and ends at 0.1, leaving a little juice.
            layer.animate((sipEnd - sipStart) * 1000 / statesPerSecond, ease::smooth,
                          [&glass](double progress) { glass.setLevel(0.85 - 0.75 * progress); });
            auto& slurp = layer.add<ui::Ribbon>("Slurp!", ui::blue, around({600, 260}, 180, 56));
            ui::popIn(slurp, 500);
            ui::pulse(slurp, 4, 900);
        });
        at(cheer, [&layer] {
            auto& words = layer.add<ui::Ribbon>("Ahh! Ready for more?", ui::green, around({400, 430}, 420, 62));
            words.label.setStyle(ui::title(28, ui::white));
            ui::popIn(words);
            ui::confetti(ui::behind(words), 60);
        });
    }

    static void dropFruit(Layer& layer, const char* name) {
        auto& fruit = layer.add<Picture>(name, around({400, 120}, 90, 90));
        // Replaces the height that around() gave, so that the fruit falls in from above the stage.
        fruit.setY(-100);
        // The fruit shrinks and fades only after the bounce has ended, hence the second tween
        // inside done. It is not removed but stays in the layer at alpha 0.
        layer.tween(fruit, {.y = 200, .ms = 900, .ease = ease::bounceOut, .done = [&layer, &fruit] {
                                layer.tween(fruit, {.scale = 0.3, .alpha = 0, .ms = 500});
                                ui::burst(layer, "sparkles", {400, 250}, 5, 90);
                            }});
    }
};

} // namespace
} // namespace velmora

VELMORA_MODULE(velmora::HealthDrink())
