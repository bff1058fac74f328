/*
 * Shows what happens after a life is lost, and a separate panel about lives. The message clip
 * holds two sequences on one timeline, entered by the labels "lose_life" and "wipe_out". Both
 * build a card on a dim, fade it a few states before the end and finish in the same hand-over. The
 * lives panel stands apart from them and closes by going back to state 1.
 */
#include "play/screens/lose_messages.h"

#include "contracts/level_play.h"
#include "contracts/shell_root.h"
#include "contracts/sound_library.h"
#include "contracts/topic_loader.h"
#include "registry/keys/topics.h"

namespace velmora {
namespace {

// Each card stays solid while it is read and fades quickly just before its hand-over.
constexpr int loseFade = 96, loseHandOver = 104, wipeStart = 110, wipeFade = 197, wipeHandOver = 205;
constexpr int fadeMs = 250;

/// The card of one of the two sequences, on a dim over the question, which fades from `fadeAt`.
Node& addMessage(Clip& screen, Layer& layer, const QString& name, const QString& words, const QString& hint,
                 int fadeAt) {
    auto& message = layer.addNamed<Node>(name, stageRect);
    ui::fadeIn(message.add<ui::Scrim>(), 200);
    auto& card = message.add<ui::Panel>(around({400, 250}, 440, 240), ui::paper, 28, 6);
    card.add<Text>(words, QRectF(20, 132, 400, 48), ui::title(32, ui::red));
    card.add<Text>(hint, QRectF(20, 180, 400, 40), ui::body(20, ui::muted));
    ui::slideIn(card, {0, -120}, 400);
    // The step keeps references to the layer and the message, so `fadeAt` has to fall inside the
    // layer's own span: 96 comes before 104, and 197 before 205.
    screen.at(fadeAt, [&layer, &message] { layer.tween(message, {.alpha = 0, .ms = fadeMs}); });
    return message;
}

} // namespace

lose_messages_mcg_868::lose_messages_mcg_868() : Clip(stageRect) {
    label("lose_life", 2);
    label("wipe_out", wipeStart);
    during(2, loseHandOver, [this](Layer& layer) {
        addMessage(*this, layer, "lose_life", "Oops!", "Let's see how it is done.", loseFade);
        layer.addNamed<lose_onelifeg_869>("onelife");
    });
    at(loseHandOver, [this] { handOver(); });
    during(wipeStart, wipeHandOver, [this](Layer& layer) {
        Node& wipeout = addMessage(*this, layer, "wipeout", "No lives left", "Let's see how it is done.", wipeFade);
        // The heart of the lost life stands where the one-life clip would, but says nothing.
        ui::popIn(wipeout.add<Picture>("grey-heart", around({400, 196}, 96, 96)));
        ui::shake(wipeout);
    });
    at(wipeHandOver, [this] { handOver(); });
}

void lose_messages_mcg_868::handOver() {
    // Going back to state 1 comes first, so the message is closed before the worked answer or the
    // check of the lives takes over.
    jumpTo(1);
    // `streaks` is null while a topic's loader is being fetched, so it is tested before use. With
    // no worked answer to show, play goes straight on to the check of the lives.
    if (key::showAnswerAvail() && key::streaks)
        key::streaks->showAnswer();
    else
        key::answer_flow->checkforlivesafterans();
}

lose_onelifeg_869::lose_onelifeg_869() : Clip(around({400, 196}, 96, 96)) {
    auto& heart = addNamed<Picture>("heart", "broken-heart", rect());
    ui::popIn(heart);
    // The clip starts itself when the card's layer adds it; the sound and the shake follow at
    // state 13, and it rests at 41.
    at(1, [this] { play(); });
    at(13, [&heart] {
        key::sound_library->playlifelosemusic();
        ui::shake(heart);
    });
    stopAt(41);
}

livesmsg_823::livesmsg_823() : Clip(stageRect) {
    during(2, onward, [this](Layer& layer) {
        layer.add<ui::Scrim>();
        auto& mnpanel = layer.addNamed<ui::Panel>("mnpanel", QRectF(200, 84, 400, 320), ui::paper, 28, 6);
        mnpanel.add<ui::Badge>("red-heart", around({200, 0}, 96, 96));
        mnpanel.add<Text>("Lives", QRectF(20, 56, 360, 44), ui::title(30));
        mnpanel.add<Text>("You play with ∞ lives. Invite your friends to play too!", QRectF(30, 104, 340, 90),
                          ui::body(20));
        // The resting place is read before the panel is moved, since the tween needs it as its
        // goal. From 84 the panel starts at -416, and being 320 high it is then wholly above the
        // stage.
        const double restingY = mnpanel.y();
        mnpanel.setY(restingY - 500);
        layer.tween(mnpanel, {.y = restingY, .ms = 400});
        // The buttons are added late, so the panel cannot be closed or shared from while it slides
        // in.
        at(35, [this, &mnpanel] {
            mnpanel.add<ui::CloseButton>("close_btnmc", QRectF(340, 6, 54, 56)).onTap([this] { jumpTo(1); });
            auto& share =
                mnpanel.add<ui::Button>("sbtn", "Invite", QRectF(100, 220, 200, 60), ui::Primary, "love-letter");
            share.face.setObjectName("share_btnmc");
            share.onTap([] { key::tarvin->onClick_ShareMessage(); });
            ui::popIn(share);
        });
    });
    at(2, [this] { play(); });
    stopAt(68);
}

} // namespace velmora
