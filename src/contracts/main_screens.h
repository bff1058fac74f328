#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// A screen's name on the main root, and its place in the stack: a greater depth lies on top.
struct MainScreen {
    const char* name;
    int depth;
};

/// The screens of the main root from the bottom to the top, all above the class, chapter and topic screens.
/// A screen that only its own folder opens may be declared there, with a depth between these.
namespace Screen {

// What fills the stage on one of the main root's states
inline constexpr MainScreen cllbthumbsmc{"cllbthumbsmc", 100};
inline constexpr MainScreen chlbthumbsmc{"chlbthumbsmc", 100};
inline constexpr MainScreen w_contest_mc{"w_contest_mc", 110};
inline constexpr MainScreen funzone_mc{"funzone_mc", 110};
inline constexpr MainScreen learnvids_mc{"learnvids_mc", 110};

// The question, and what plays over it
inline constexpr MainScreen topicbgmc{"topicbgmc", 200};
inline constexpr MainScreen topicmc{"topicmc", 210};
inline constexpr MainScreen fmcx{"fmcx", 220};
inline constexpr MainScreen mainmc{"mainmc", 230};
inline constexpr MainScreen win_msgs{"win_msgs", 240};
inline constexpr MainScreen lose_msgs{"lose_msgs", 250};
inline constexpr MainScreen autospinscreen{"autospinscreen", 260};
inline constexpr MainScreen countdownmc{"countdownmc", 270};
inline constexpr MainScreen scoreplaygameon{"scoreplaygameon", 280};

// The screens between levels
inline constexpr MainScreen levelmc{"levelmc", 300};
inline constexpr MainScreen gameonmc{"gameonmc", 310};
inline constexpr MainScreen adshowmc{"adshowmc", 320};

// The game menu
inline constexpr MainScreen game_menu{"game_menu", 400};
inline constexpr MainScreen coinsslidemc{"coinsslidemc", 410};
inline constexpr MainScreen glow_rings{"glow_rings", 420};
inline constexpr MainScreen propicmc{"propicmc", 430};

// Results
inline constexpr MainScreen popmsg_mc{"popmsg_mc", 500};
inline constexpr MainScreen popcong_mc{"popcong_mc", 505};
inline constexpr MainScreen spscores{"spscores", 510};
inline constexpr MainScreen scoreplayscreen{"scoreplayscreen", 520};
inline constexpr MainScreen changetopic_1000{"changetopic_1000", 530};
inline constexpr MainScreen brainmc{"brainmc", 535};
inline constexpr MainScreen timeupmc{"timeupmc", 537};
inline constexpr MainScreen msgmc{"msgmc", 540};
/// The details form, over the belt certificate of the level message.
inline constexpr MainScreen dfc{"dfc", 545};
inline constexpr MainScreen levels3overontopic{"levels3overontopic", 545};
inline constexpr MainScreen signupmc{"signupmc", 547};
inline constexpr MainScreen belts6overmc{"belts6overmc", 550};
inline constexpr MainScreen earndiamondsmc{"earndiamondsmc", 560};
inline constexpr MainScreen lfmc{"lfmc", 570};
inline constexpr MainScreen tsmc{"tsmc", 570};

// Screens that open over a list or over play
inline constexpr MainScreen contestmc{"contestmc", 600};
inline constexpr MainScreen dccompleted_mc{"dccompleted_mc", 610};
inline constexpr MainScreen certs_mc{"certs_mc", 620};
inline constexpr MainScreen tricksmenumc{"tricksmenumc", 630};
inline constexpr MainScreen trickmc{"trickmc", 640};
inline constexpr MainScreen afactsmc{"afactsmc", 650};
inline constexpr MainScreen ptmc{"ptmc", 660};
inline constexpr MainScreen scimc{"scimc", 670};
inline constexpr MainScreen methodologymc{"methodologymc", 680};
inline constexpr MainScreen basisvideomc{"basisvideomc", 690};

// Screens that the native panels lead to
inline constexpr MainScreen select_battle_or_training_mc{"select_battle_or_training_mc", 700};
inline constexpr MainScreen teacherviews_mc{"teacherviews_mc", 710};
inline constexpr MainScreen taskoverviewmc{"taskoverviewmc", 720};
inline constexpr MainScreen taskcompmc{"taskcompmc", 730};
inline constexpr MainScreen greetinggal_mc{"greetinggal_mc", 740};
inline constexpr MainScreen storemc{"storemc", 750};
inline constexpr MainScreen studprofilemc{"studprofilemc", 755};
inline constexpr MainScreen walletmc{"walletmc", 760};
inline constexpr MainScreen refnearnmc{"refnearnmc", 770};
inline constexpr MainScreen enterrefcodemc{"enterrefcodemc", 780};
inline constexpr MainScreen editpromc{"editpromc", 790};
inline constexpr MainScreen cam{"cam", 795};

// Forms and prompts
inline constexpr MainScreen topicratingmc{"topicratingmc", 800};
inline constexpr MainScreen chatpop{"chatpop", 810};
inline constexpr MainScreen chatwindowmc{"chatwindowmc", 810};
inline constexpr MainScreen advisormc{"advisormc", 820};
inline constexpr MainScreen needhelpmc{"needhelpmc", 830};
inline constexpr MainScreen feedbackmc{"feedbackmc", 840};
inline constexpr MainScreen feedbackmconcert{"feedbackmconcert", 840};
inline constexpr MainScreen ratethisappmc{"ratethisappmc", 850};
inline constexpr MainScreen namengendermc{"namengendermc", 860};
inline constexpr MainScreen namengendermc_for_bat{"namengendermc_for_bat", 860};
inline constexpr MainScreen namengendermc_learn{"namengendermc_learn", 860};
inline constexpr MainScreen namengendermcwc{"namengendermcwc", 860};

// Children of the store container
inline constexpr const char* giftStore = "storemc";
inline constexpr const char* profileViewer = "studprofilemc";

} // namespace Screen

/// Moves a screen of another folder. It does nothing while that screen is not on the main root.
class ScreenHandle {
public:
    explicit ScreenHandle(Node* node) : clip_(dynamic_cast<Clip*>(node)) {}

    void playFrom(const Clip::State& state) const;
    void jumpTo(const Clip::State& state) const;
    void open() const { playFrom(2); }
    void close() const { jumpTo(1); }
    bool isOpen() const { return clip_ && clip_->state() > 1; }

    ScreenHandle child(const QString& path) const { return ScreenHandle(clip_ ? clip_->find(path) : nullptr); }
    Clip* clip() const { return clip_.get(); }

private:
    Ref<Clip> clip_;
};

ScreenHandle mainScreen(MainScreen screen);

/// Gives a child of the main root, such as one of its layers, a place in the stack.
void stackAt(Node& node, int depth);

/// Makes a screen on the main root itself, or on one of its layers, which then lies at the screen's depth.
template <class T, class... Arguments>
T& placeScreen(Node& rootOrLayer, MainScreen screen, Arguments&&... arguments) {
    if (dynamic_cast<Layer*>(&rootOrLayer))
        stackAt(rootOrLayer, screen.depth);
    T& placed = rootOrLayer.addNamed<T>(screen.name, std::forward<Arguments>(arguments)...);
    stackAt(placed, screen.depth);
    return placed;
}

/// Opens the profile viewer on a student. `viewpro` says on which part.
void openProfileOf(const QString& studentId);

void openGiftStore();

} // namespace velmora
