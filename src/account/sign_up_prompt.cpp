/*
 * Offers a sign-up, passes it to the web page and stores the answer as the signed-in student.
 * State 2 shows the card and state 3 waits for the page; an answer without an id leads back to 2,
 * and one with an id fills the keys, closes the prompt and tells the screens that depend on them.
 * Choosing "Later" leaves through a small clip that closes the prompt around it.
 */
#include "account/sign_up_prompt.h"

#include "account/profile_record.h"
#include "contracts/level_play.h"
#include "contracts/level_screens.h"
#include "contracts/sharing.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"

namespace velmora {
namespace {

constexpr int asking = 2, waiting = 3;

} // namespace

SignUpAnswer readSignUpAnswer(const QString& text) {
    const Fields fields = Fields::split(text, ",");
    // Anything but an id of digits is no sign-up, "cancelled" and a failed page included.
    if (fields.size() < 2 || !isWholeNumber(fields[0]))
        return {};
    // A picture that fails the check does not spoil the sign-up: "17,none" still gives the id 17,
    // with "none" as the picture.
    return {fields[0], isSafePictureAddress(fields[1]) ? fields[1] : QString("none")};
}

ovmc_108::ovmc_108() {
    at(1, [this] { play(); });
    stopAt(6, [this] {
        // The direct parent need not be a clip, so the walk goes up to the nearest one and stops
        // there, leaving clips further out alone.
        for (Node* node = parentNode(); node; node = node->parentNode())
            if (auto* screen = dynamic_cast<Clip*>(node))
                return screen->jumpTo(1);
    });
}

signupmc_834::signupmc_834() : Clip(stageRect) {
    // The card's layer spans both states, so it stays under the cover and is still there if the
    // answer leads back to asking.
    during(asking, waiting, [this](Layer& layer) { build(layer); });
    waiting_ = during(waiting, waiting, [](Layer& layer) { layer.add<ui::WaitingCover>("Signing you up.."); });
    stopAt(asking);
    stopAt(waiting, [this] {
        const QStringList values{key::class_id(), key::curtopicid(), key::clives(), key::totalcoins.text()};
        PageBridge::current().call(*waiting_, "FBloginscreen", values, "FBloginscreencb",
                                   [this](const QString& text) { answered(text); });
    });
}

void signupmc_834::build(Layer& layer) {
    asking_ = layer;
    auto& card = layer.add<ui::Dialog>("trophy", "Save your certificate!");
    card.addMessage("Sign up to keep your belts and get a certificate with your name on it.");
    card.addButton("signuplater_btnmc", "Later", ui::Quiet).onTap([this] { later(); });
    card.addButton("signup_btnmc", "Sign up").onTap([this] { signUp(); });
    // The resting place is read before the card is moved 950 up, since the slide has to end there.
    const double restingY = card.y();
    card.setY(restingY - 950);
    layer.tween(card, {.y = restingY, .ms = 800});
}

void signupmc_834::later() {
    if (key::level_cleared_panel && key::level_cleared_panel->showcert())
        if (Clip* certificate = key::certificatemc.clip())
            certificate->jumpTo(1);
    // A second tap finds "ovmc" and does nothing. The fades start before it is added, so it is not
    // faded itself.
    if (asking_ && !asking_->find("ovmc")) {
        for (Node* shown : asking_->childNodes())
            ui::fadeOut(*shown, 200);
        asking_->addNamed<ovmc_108>("ovmc");
    }
}

void signupmc_834::signUp() {
    jumpTo(waiting);
}

void signupmc_834::answered(const QString& text) {
    // An answer that comes after the prompt has left the waiting state is dropped.
    if (!isAt(waiting))
        return;
    const SignUpAnswer answer = readSignUpAnswer(text);
    if (!answer.isSignUp())
        return jumpTo(asking);
    // The keys are set before the calls below, so whatever those read is already the new
    // student's.
    key::stud_id = answer.studentId;
    key::userimg = answer.picture;
    key::loggedin = "yes";
    jumpTo(1);
    if (key::game_menu)
        key::game_menu->updatelives();
    if (key::propicmc)
        key::propicmc->loadpropic();
    if (key::certificatemc)
        key::certificatemc->checkvars();
}

} // namespace velmora
