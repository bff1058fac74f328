// A sample sponsor ad: Sunny Pencils, a made-up maker of pencils.
#include "contracts/level_screens.h"
#include "platform/modules/modules.h"
#include "ui/kit.h"

namespace velmora {
namespace {

constexpr int last = 180;

// Shows one layer of pictures, then hands control back to the clip given to setvars().
class SunnyPencils : public Clip, public SponsorAd {
public:
    SunnyPencils() : Clip(stageRect) {
        during(2, last, [](Layer& layer) { build(layer); });
        stopAt(last, [this] {
            // State 1 lies outside the layer's range, so the ad is off the stage before the base
            // plays on.
            jumpTo(1);
            if (adbase_)
                adbase_->play();
        });
    }

    void setvars(Clip& adbase, QuestionHost&) override { adbase_ = adbase; }

private:
    static void build(Layer& layer) {
        layer.add<ui::Backdrop>(ui::Day);
        auto& sun = layer.add<Picture>("sun-with-face", around({400, 150}, 170, 170));
        ui::popIn(sun);
        ui::bob(sun, 4, 8);
        // The pencils stand at x 250, 400 and 550 and set off 300, 500 and 700 ms after the start,
        // one behind another.
        for (int each = 0; each < 3; ++each) {
            auto& pencil = layer.add<Picture>("pencil", around({250.0 + each * 150, 300}, 90, 90));
            ui::slideIn(pencil, {0, 300}, 600, 300 + each * 200);
        }
        auto& name = layer.add<ui::Ribbon>("Sunny Pencils", ui::orange, around({400, 390}, 380, 64));
        name.label.setStyle(ui::title(32, ui::white));
        ui::slideIn(name, {0, 200}, 700, 900);
        // The slogan waits 1600 ms, the moment the name has finished its slide of 700 ms begun at
        // 900.
        ui::fadeIn(layer.add<Text>("Bright ideas start with a sharp pencil!", QRectF(100, 430, 600, 40),
                                   ui::body(22, ui::ink)),
                   400, 1600);
    }

    // Empty until setvars() is called, so it is tested before use.
    Ref<Clip> adbase_;
};

} // namespace
} // namespace velmora

VELMORA_MODULE(velmora::SunnyPencils())
