// A refreshment movie: a car races ten laps while the board counts them.
#include "contracts/level_screens.h"
#include "platform/modules/modules.h"
#include "ui/kit.h"

namespace velmora {
namespace {

constexpr double road = 330;

/// The start line with the car, which drives off once the start button is tapped.
class StartLine : public Clip {
public:
    StartLine() : Clip(stageRect) {
        auto& flag = add<Picture>("chequered-flag", around({120, road - 70}, 80, 80));
        ui::bob(flag, 3, 6);
        car = &addNamed<Picture>("car", "racing-car", around({140, road + 10}, 110, 110));
        label("start", 20);
        stopAt(19);
        during(1, 19, [this](Layer& layer) {
            auto& startbtn =
                layer.add<ui::Button>("startbtn", "Start!", around({400, 200}, 200, 64), ui::green, "chequered-flag");
            startbtn.label.setStyle(ui::title(26, ui::white));
            ui::popIn(startbtn, 300);
            ui::pulse(startbtn, 4, 900);
            startbtn.onFirstTap([this] { playFrom("start"); });
        });
        at("start", [this] {
            life().tween(*car, {.x = 900, .ms = 1200, .ease = ease::strongIn});
            ui::burst(*this, "dashing-away", {140, road + 10}, 6, 90);
        });
        // The word goes before the line rests, or it would stand over the trophy.
        during(20, 94, [](Layer& layer) {
            auto& go = layer.add<ui::Ribbon>("Go!", ui::green, around({400, 200}, 180, 64));
            go.label.setStyle(ui::title(34, ui::white));
            ui::popIn(go);
        });
        stopAt(95);
    }

    Picture* car;
};

/// The lap board: "1" to "10", in its two fields by turns. The fields lie on one spot, so each new lap pops in
/// where the last one stood.
class Board : public Clip {
public:
    Board() : Clip(QRectF(560, 20, 220, 90)) {
        auto& panel = add<ui::Panel>(rect(), ui::paper, 20, 5);
        panel.add<Text>("Lap", QRectF(12, 8, 70, 74), ui::title(26));
        auto& num = panel.addNamed<Node>("num", QRectF(84, 10, 124, 70));
        auto& num1 = panel.addNamed<Node>("num1", QRectF(84, 10, 124, 70));
        for (Node* field : {&num, &num1})
            field->addNamed<Text>("txt", "", field->rect(), ui::title(40, ui::violet));
        const auto show = [](Node& field, Node& other, int lap) {
            static_cast<Text&>(*other.find("txt")).setText({});
            auto& txt = static_cast<Text&>(*field.find("txt"));
            txt.setText(QString::number(lap));
            ui::popIn(txt);
        };
        at(2, [&num, &num1, show] { show(num, num1, 1); });
        for (int lap = 2, state = 63; lap <= 10; ++lap, state += 23)
            at(state, [&num, &num1, show, lap] { lap % 2 ? show(num, num1, lap) : show(num1, num, lap); });
        at(1, [this] { play(); });
        stopAt(351);
    }
};

/// Laps of the car along the road, until the check inside it calls the end.
class RaceAnimation : public Clip {
public:
    RaceAnimation() : Clip(stageRect) {
        add<Drawing>(QRectF(0, road - 40, 800, 110), [](QPainter& painter, QRectF box) {
            painter.fillRect(box, QColor(0x5C, 0x58, 0x80));
            painter.setPen(QPen(ui::white, 6, Qt::DashLine));
            painter.drawLine(QPointF(0, box.center().y()), QPointF(box.width(), box.center().y()));
        });
        auto& car = addNamed<Picture>("racer", "racing-car", around({-120, road + 10}, 110, 110));
        label("pl", 2);
        label("rep", 3);
        label("end", 240);
        at("rep", [this, &car] {
            // The lap before may still have a step to take, which would put the car back at its end.
            lap_.cancel();
            car.setX(-170);
            lap_ = life().tween(car, {.x = 860, .ms = 72 * 1000 / statesPerSecond, .ease = ease::linear});
        });
        at(75, [this] { playFrom("rep"); });
        at("end", [this, &car] {
            // The lap under way would carry the car off again.
            lap_.cancel();
            life().tween(car, {.x = 340, .ms = 400});
            auto& trophy = add<Picture>("trophy", around({400, 150}, 140, 140));
            ui::popIn(trophy);
            ui::confetti(*this, 60);
        });
        during(2, onward, [this](Layer& layer) {
            auto& check = layer.addNamed<Clip>("endcheck");
            check.at(230, [this] { playFrom("end"); });
            check.stopAt(350);
            check.play();
        });
        stopAt(254, [] {
            if (RefreshmentHost* host = key::refreshbase())
                host->gotonextLevel();
        });
    }

private:
    Job lap_;
};

class CarRace : public Clip, public RefreshmentMovie {
public:
    CarRace() : Clip(stageRect) {
        add<ui::Backdrop>(ui::Day);
        mc = &addNamed<RaceAnimation>("mc");
        addNamed<StartLine>("startline");
        // Above the race, so that its confetti falls behind the title.
        auto& title = add<ui::Ribbon>("Race time!", ui::red, QRectF(180, 16, 320, 56));
        title.label.setStyle(ui::title(28, ui::white));
    }

    void setvars(RefreshmentHost& host) override {
        key::refreshbase = &host;
        addNamed<Board>("board");
        mc->playFrom("pl");
    }

private:
    RaceAnimation* mc;
};

} // namespace
} // namespace velmora

VELMORA_MODULE(velmora::CarRace())
