/*
 * Shows the row of belts, slides it until the current belt is in the middle, and celebrates that
 * one. State 2 opens the layer and state 3 starts the slide and jumps to the belt's own stretch of
 * states. Where that stretch ends, the neighbours fly off and the chosen belt plays its own run,
 * whose end sends the intro back to state 1 and so out of the layer.
 */
#include "belts/belt_intro.h"

#include "belts/keys.h"
#include "contracts/belts.h"
#include "contracts/sound_library.h"
#include "registry/keys/play.h"
#include "ui/kit.h"

namespace velmora {
namespace {

// From the middle of one belt to the next; each is 200 wide, which leaves 50 between them.
constexpr double pitch = 250;
constexpr QPointF beltCentre(400, 230);
// Looked up by belt index, so the order must be that of the belts. A missing entry would be a null
// pointer.
constexpr std::array<const char*, beltCount> positionCodes{"wh", "ye", "or", "gr", "b", "pu", "re", "br", "bl"};

/// Each belt has a stretch of 32 states, which ends here.
constexpr int stopStateOf(int belt) {
    // Belt 0 has states 47 to 78, belt 1 has 79 to 110, and belt 8 ends at 334.
    return 78 + 32 * belt;
}

QString labelOf(int belt) {
    return QString(beltAt(belt).code) + "play";
}

/// One belt of the row. Its run "play" strikes twice with a karate sound, and ends the intro.
class nowPlyngBelt_B_274 : public Clip {
public:
    nowPlyngBelt_B_274(int belt, Action closenowplay) : Clip(around({pitch * (belt + 0.5), beltCentre.y()}, 200, 200)) {
        auto& disc = add<ui::Panel>(rect(), ui::tint, 100);
        disc.setOutline(ui::gold, 7);
        auto& picture = disc.add<ui::Belt>(QColor(beltAt(belt).colour), around(rect().center(), 168, 84));
        // The bursts fly beneath the name, which stays readable through the celebration.
        auto& sparks = add(rect());
        add<ui::Panel>(QRectF(0, 206, 200, 40), ui::shade, 20);
        addNamed<Text>("name", QString(beltAt(belt).name) + " Belt", QRectF(0, 204, 200, 44), ui::title(30, ui::white));

        label("play", 2);
        at(3, [this, belt, &sparks] {
            // Belts take turns between sounds 1 and 2: belt 0 gets 1, belt 3 gets 2.
            key::sound_library->playKarateFx(1 + belt % 2);
            life().tween(*this, {.scale = 1.25, .ms = 500, .ease = ease::backOut});
            ui::burst(sparks, "collision", rect().center(), 6, 190);
        });
        at(22, [&picture] { ui::shake(picture); });
        at(44, [this, &picture] {
            key::sound_library->playKarateLoop();
            ui::bob(picture, 7);
        });
        for (const int beat : {44, 85, 115})
            at(beat, [this, &sparks] { ui::burst(sparks, "star", rect().center(), 9, 230); });
        stopAt(154, std::move(closenowplay));
    }
};

} // namespace

// The layer is held by reference, so it has to be bound here; later steps use it to tie their
// tweens and pictures to the opening.
nowPlyngBelt_mc_265::nowPlyngBelt_mc_265() : open_(during(2, onward, [this](Layer& layer) { build(layer); })) {
    at(2, [this] {
        // Relies on build having chosen the belt for this opening.
        key::playbeltpos = positionCodes[belt_];
        play();
    });
    at(3, [this] { playbelts(); });
    for (int belt = 0; belt < beltCount; ++belt) {
        label(labelOf(belt), stopStateOf(belt) - 31);
        stopAt(stopStateOf(belt), [this] { singleOutBelt(); });
    }
}

void nowPlyngBelt_mc_265::build(Layer& layer) {
    // A negative index falls back to the first belt, so there is one to single out.
    belt_ = std::max(beltIndex(key::curbelt()), 0);
    layer.add<ui::Backdrop>(ui::Night);
    layer.add<ui::Rays>(beltCentre);
    playbelt = layer.addNamed("playbelt", QRectF(1000, 0, 0, 0));
    // The pointers from an earlier opening must go, or the indexes below would find those old
    // belts instead of the new ones.
    pictures_.clear();
    for (int belt = 0; belt < beltCount; ++belt)
        pictures_.push_back(
            &playbelt->addNamed<nowPlyngBelt_B_274>(QString(beltAt(belt).code) + "belt", belt, [this] { jumpTo(1); }));
    // Over the belts, so that the stars fly beneath it.
    ui::popIn(layer.add<ui::Ribbon>("Now playing for", ui::violet, QRectF(264, 10, 272, 56)));
}

void nowPlyngBelt_mc_265::playbelts() {
    // Brings the belt's middle to x 400. Belt 2 has its middle at 625 in the row, so the row moves
    // to -225.
    open_.tween(*playbelt, {.x = beltCentre.x() - pitch * (belt_ + 0.5), .ms = 900});
    // Starting at the belt's own label passes over the stops of the belts before it.
    playFrom(labelOf(belt_));
}

void nowPlyngBelt_mc_265::singleOutBelt() {
    // Two on either side are sent 2000 further out, the nearer ones taking a little longer.
    // Numbers outside the row are skipped, so belt 0 only sends off belts 1 and 2.
    for (const int away : {-2, -1, 1, 2})
        if (const int belt = belt_ + away; belt >= 0 && belt < beltCount)
            open_.tween(*pictures_[belt], {.x = pictures_[belt]->x() + std::copysign(2000, away),
                                           .ms = std::abs(away) == 1 ? 600 : 500,
                                           .ease = ease::strongIn});
    pictures_[belt_]->playFrom("play");

    for (const auto& [picture, x] : {std::pair{"tiger-face", 120.0}, {"martial-arts-uniform", 680.0}}) {
        auto& onlooker = open_.add<Picture>(picture, around({x, 340}, 130, 130));
        ui::slideIn(onlooker, {0, 200}, 500, 650);
        ui::bob(onlooker, 10, 16);
    }
}

} // namespace velmora
