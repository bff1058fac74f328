/*
 * Builds two timed scenes: a greeting with a row of belts, and the tuition centre's name with a
 * Proceed button. The constructors only register what happens on which state; the shell starts
 * each scene with playFrom(2) and clears it by jumping to 1. Each scene stops on the last state of
 * its layers, so its final picture stays up until then.
 */
#include "shell/screens/welcome.h"

#include "contracts/belts.h"
#include "contracts/shell_root.h"
#include "platform/media/sound.h"
#include "registry/keys/shell.h"
#include "ui/kit.h"

namespace velmora::shell {
namespace {

/// The centre's name in capitals, one word a line.
class insttteNameQZ_mc_97 final : public ui::Panel {
public:
    explicit insttteNameQZ_mc_97(const QString& name) : Panel({130, 74, 540, 306}, ui::paper, 30, 6) {
        constexpr std::array sizeByWords{60, 70, 65, 52, 42, 35, 30};
        const QStringList words = name.toUpper().split(' ');
        // Three words take the third size, 65. Eight words are capped to seven and take the last,
        // 30. An empty name still splits into one empty piece, so the index does not fall below 0.
        const int size = sizeByWords[std::min<std::size_t>(words.size(), sizeByWords.size()) - 1];
        addNamed<Text>("tutionname", words.join('\n'), rect().adjusted(20, 10, -20, -16), ui::title(size, ui::violet));
    }
};

void showWelcome(Layer& layer) {
    layer.add<ui::Backdrop>(ui::Day);
    layer.add<ui::Rays>(QPointF(400, 130), QColor(255, 255, 255, 70));
    auto& tiger = layer.add<ui::Badge>("tiger-face", around({400, 124}, 180, 180));
    ui::popIn(tiger);
    ui::bob(tiger, 6);
    ui::slideIn(layer.add<Text>("Welcome to Velmora!", QRectF(60, 222, 680, 66), ui::title(50, ui::violet)), {0, 60},
                600, 200);
    ui::fadeIn(layer.add<Text>("Nine belts are waiting for you", QRectF(100, 288, 600, 36), ui::body(24)), 400, 700);
    for (int index = 0; index < std::ssize(allBelts); ++index) {
        auto& disc = layer.add<ui::Panel>(ui::gridCell(index, 9, {26, 350, 76, 76}, 8), ui::paper, 38);
        disc.add<ui::Belt>(QColor(allBelts[index].colour), disc.rect().adjusted(5, 0, -5, 0));
        // Each belt gets 130 more than the one before, from 900 for the first to 900 + 130 * 8 =
        // 1940 for the ninth, so they come in one after another.
        ui::popIn(disc, 900 + 130 * index);
    }
    sound::play(layer, "welcome");
}

} // namespace

welcomevertmc_85::welcomevertmc_85() {
    during(2, 101, showWelcome);
    // The key is read when state 77 comes, not here: the shell sets key::tarvin in setUp, after
    // its member clips have been made.
    at(77, [] { key::tarvin->attrack("welcome_screen_displayed"); });
    stopAt(101);
}

teachrsCntrnameQZ_mcv_102::teachrsCntrnameQZ_mcv_102(Action finished) {
    constexpr int end = 128;
    during(2, end, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        layer.add<ui::Rays>();
        ui::popIn(layer.add<ui::Badge>("school", around({400, 230}, 200, 200)));
        auto& ribbon = layer.add<ui::Ribbon>("Learning together at", ui::gold);
        ui::slideIn(ribbon, {0, -80});
        // The paper falls behind the words, and so behind the name that comes with it.
        at(33, [&ribbon] { ui::confetti(ui::behind(ribbon), 40); });
    });
    // The name is read when this layer is built, so one stored after the clip was made still
    // shows.
    during(33, end, [](Layer& layer) { ui::popIn(layer.addNamed<insttteNameQZ_mc_97>("tn", key::tutionname())); });
    during(73, end, [this](Layer& layer) {
        auto& note = layer.addNamed<Text>("protxt", "", QRectF(540, 410, 240, 40), ui::body(16, ui::white));
        auto& proceed = layer.add<ui::Button>("probtnmc", "Proceed", around({400, 428}, 230, 62));
        ui::popIn(proceed);
        proceed.onFirstTap([this, &note] {
            note.setText("Proceed Clicked!");
            jumpTo(end);
        });
    });
    // Playing through and the jump from Proceed both arrive here, so the tap handler does not call
    // `finished` itself.
    stopAt(end, std::move(finished));
}

} // namespace velmora::shell
