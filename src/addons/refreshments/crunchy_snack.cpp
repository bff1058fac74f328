// A refreshment movie: an advert for crunchy cookies, with a bite for each tap. It takes no host of its own, and
// ends on whichever break stands in the registry.
#include "contracts/level_screens.h"
#include "platform/modules/modules.h"
#include "ui/kit.h"

namespace velmora {
namespace {

// The movie rests on waiting, and the tap starts it again from the state just after, beyond that
// stop.
constexpr int waiting = 138, bites = 139, last = 397;

class CrunchySnack : public Clip {
public:
    CrunchySnack() : Clip(stageRect) {
        add<ui::Backdrop>(ui::Day);
        name_ = &add<ui::Ribbon>("Crunchy Cookies", ui::orange);
        name_->label.setStyle(ui::title(28, ui::white));
        cookie = &add<Picture>("cookie", around({400, 220}, 200, 200));
        ui::popIn(*cookie);
        ui::bob(*cookie, 4, 8);
        label("eat", bites);
        // The prompt and its button belong to this layer, so they go when the tap carries the
        // movie past waiting.
        during(40, waiting, [this](Layer& layer) {
            ui::fadeIn(layer.add<Text>("Tap to take a bite!", QRectF(150, 340, 500, 44), ui::title(26)));
            auto& eatbtn = layer.add<ui::Button>("eatbtn", "Eat", around({400, 420}, 180, 60), ui::Primary, "cookie");
            ui::popIn(eatbtn, 300);
            eatbtn.onFirstTap([this] { playFrom("eat"); });
        });
        // There is no setvars() here to start the movie, so its first state does.
        at(1, [this] { play(); });
        stopAt(waiting);
        for (const int state : {150, 220, 290})
            at(state, [this] { bite(); });
        at(330, [this] {
            auto& yum = add<ui::Ribbon>("Yum! All gone!", ui::green, around({400, 380}, 340, 62));
            yum.label.setStyle(ui::title(28, ui::white));
            ui::popIn(yum);
            ui::confetti(ui::behind(*name_), 40);
        });
        // The host is looked up when the movie ends, not when it is built; with none registered,
        // the movie just rests here.
        stopAt(last, [] {
            if (RefreshmentHost* host = key::refreshbase())
                host->gotonextLevel();
        });
    }

private:
    // Takes 0.3 off the scale the cookie has now, so the bite before must have finished its tween.
    // From a scale of 1, the three bites lead to 0.7, 0.4 and 0.1.
    void bite() {
        life().tween(*cookie, {.scale = cookie->scale() - 0.3, .ms = 250, .ease = ease::backOut});
        ui::burst(*this, "cookie", {400, 220}, 6, 140);
        auto& crunch = add<ui::Ribbon>("Crunch!", ui::blue, around({560, 140}, 180, 52));
        ui::popIn(crunch);
        ui::fadeOut(crunch, 300, 900);
    }

    Picture* cookie;
    ui::Ribbon* name_;
};

} // namespace
} // namespace velmora

VELMORA_MODULE(velmora::CrunchySnack())
