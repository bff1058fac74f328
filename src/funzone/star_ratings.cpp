/*
 * Draws a row of five tappable stars and uses it in two prompts, one for the app and one for a
 * trick. The row holds the rating and shows it by moving its star clips between an unlit and a lit
 * state. Both prompts build their dialog on state 2, accept taps on state 10 and leave by jumping
 * to state 1, where they have no layer. The trick prompt reads its row when sending, then passes
 * through "l" to "c" if the server accepts the rating.
 */
#include "funzone/star_ratings.h"

#include "contracts/back_key.h"
#include "contracts/learning.h"
#include "contracts/shell_root.h"
#include "platform/device/device.h"
#include "platform/media/sound.h"
#include "platform/net/net.h"
#include "platform/settings.h"
#include "registry/keys/learning.h"
#include "registry/keys/shell.h"

namespace velmora {

namespace {

constexpr int resting = 10;
constexpr double starSide = 64;

/// One star: unlit on state 1, lit on state 2.
class StarClip final : public Clip {
public:
    explicit StarClip(QRectF box) : Clip(box) {
        during(1, 1, [this](Layer& layer) { addStar(layer).setOpacity(0.35); });
        during(2, 2, [this](Layer& layer) { ui::popIn(addStar(layer)); });
        stopAt(2);
    }

private:
    Picture& addStar(Layer& layer) { return layer.add<Picture>("star", rect()); }
};

} // namespace

StarRow::StarRow(QRectF box) : Node(box) {
    // The stars stand a finger's gap apart, in the middle of the row.
    const double side = std::min(starSide, (box.width() - 4 * ui::controlGap) / 5);
    // With a gap of 10, a row 400 wide keeps stars of 64 and starts at (400 - 320 - 40) / 2 = 20.
    // A row 300 wide shrinks them to 52 and starts at 0.
    const double first = (box.width() - 5 * side - 4 * ui::controlGap) / 2;
    for (int index = 0; index < 5; ++index) {
        auto& star = addNamed<StarClip>(QString("s%1").arg(index + 1),
                                        QRectF(first + index * (side + ui::controlGap), 0, side, side));
        // The tap area hangs on the star itself and not on one of its layers, so it outlasts the
        // change between unlit and lit.
        auto& btn = star.addNamed<Node>("btn", star.rect());
        btn.onTap([this, index] {
            sound::play("tap");
            setRating(index + 1);
        });
        stars_.emplace_back(star);
    }
    setRating(1);
}

// Ratings outside the range are pulled in, so 0 becomes 1 and 7 becomes 5. A rating of 3 sends
// indexes 0 to 2 to the lit state and 3 and 4 to the unlit one.
void StarRow::setRating(int rating) {
    rating_ = std::clamp(rating, 1, 5);
    for (int index = 0; index < static_cast<int>(stars_.size()); ++index)
        if (stars_[index])
            stars_[index]->jumpTo(index < rating_ ? 2 : 1);
}

ratethisappmc_43::ratethisappmc_43() : Clip(stageRect) {
    at(3, [] { enterBackPosition("rate_this_app"); });
    during(2, resting, [this](Layer& layer) { build(layer); });
    stopAt(resting, [] { key::tarvin->attrack("rateit_opened"); });
}

void ratethisappmc_43::build(Layer& layer) {
    auto& dialog = layer.add<ui::Dialog>("glowing-star", "Do you like Velmora?", 520);
    dialog.addMessage("Give us some stars in the app store, so that other children find us too.");
    dialog.card.add<StarRow>(dialog.addRow(starSide).adjusted(60, 0, -60, 0)).setObjectName("stars");
    dialog.addButton("ratethisapp_btnmc", "Rate us").onTap([this] { rateClicked(); });
    auto& later = dialog.addButton("later_btnmc", "Later", ui::Quiet);
    later.onTap([this] { laterClicked(); });
    // Without the choice of later, the prompt is left by rating or by the back key.
    later.setVisible(key::rateitwithlater());
    later.setEnabled(key::rateitwithlater());
}

// Taps count only while the prompt rests, so one that comes during the opening or after leaving
// does nothing. No reply is handled: the prompt closes whatever becomes of the request.
void ratethisappmc_43::rateClicked() {
    if (!isAt(resting))
        return;
    device().openUrl(settings().appStorePage());
    key::tarvin->attrack("rateit_clicked");
    net::send(net::Form("app_rateit.php", {{"stud_id", key::stud_id}, {"app_id", key::APP_ID}}).alsoInQuery().asXml());
    jumpTo(1);
}

void ratethisappmc_43::laterClicked() {
    if (!isAt(resting))
        return;
    key::tarvin->attrack("rateit_later");
    jumpTo(1);
}

rateitmc_568::rateitmc_568() : Clip(stageRect) {
    label("l", resting + 1);
    label("c", resting + 2);
    // One layer spans the opening, the resting state, "l" and "c", so the same dialog stays up and
    // showOutcome() only swaps what is visible in it.
    during(2, resting + 2, [this](Layer& layer) { build(layer); });
    sending_ = during(resting + 1, resting + 1);
    // The field and the stars exist by now because build() ran on state 2. They are reset here so
    // that the student starts with an empty message and one star.
    stopAt(resting, [this] {
        fb_txt->input.setText("");
        fb_txt->input.takeKeyboard();
        stars_->setRating(1);
    });
    // Once the stars are sent, the close button stays, so that neither a refusal nor a silent server strands the
    // student.
    stopAt("l", [this] { showOutcome("Sending your stars..", ui::muted); });
    stopAt("c", [this] { showOutcome("Thank you for your stars!", ui::green); });
}

// Called on "l", on "c" and once more on "l" after a refusal. The nodes are looked up by the names
// that build() gives them, and "thanks" must stay a Text for the cast to hold.
void rateitmc_568::showOutcome(const QString& words, QColor colour) {
    fb_txt->hide();
    stars_->hide();
    find("sub_btn")->hide();
    auto* thanks = static_cast<Text*>(find("thanks"));
    thanks->setStyle(ui::title(24, colour));
    thanks->setText(words);
    thanks->show();
    find("close_btnmc")->show();
}

void rateitmc_568::build(Layer& layer) {
    auto& dialog = layer.add<ui::Dialog>("glowing-star", "Rate this trick", 520);
    stars_ = dialog.card.add<StarRow>(dialog.addRow(starSide).adjusted(60, 0, -60, 0));
    stars_->setObjectName("stars");
    fb_txt = dialog.card.add<ui::TextField>("fb_txt", dialog.addRow(96), "Tell us more", TextInput::ManyLines);
    // The words take the place of the message field, so one of the two has to be hidden while the
    // other shows.
    auto& thanks = dialog.card.addNamed<Text>("thanks", "Thank you for your stars!",
                                              QRectF(fb_txt->pos(), fb_txt->size()), ui::title(24, ui::green));
    thanks.hide();
    dialog.addButton("sub_btn", "Send").onTap([this] { submit(); });
    // There is no way out before sending, as the trick player waits for the stars.
    auto& close = dialog.addCloseButton("close_btnmc");
    close.hide();
    close.onTap([this] {
        if (auto* player = dynamic_cast<TrickPlayer*>(parentNode()))
            player->activateBtnsFn();
        jumpTo(1);
    });
}

void rateitmc_568::submit() {
    if (!isAt(resting))
        return;
    sound::play("tap");
    // The rating and the message are read before the jump to "l", which hides their controls. That
    // jump also leaves the resting state, so a second tap on the button sends nothing.
    const net::Pairs pairs{{"stud_id", key::stud_id},
                           {"trick_id", key::selectedTrickId},
                           {"rating", stars_->rating()},
                           {"msg", fb_txt->input.text()},
                           {"app_source", "mobile"}};
    jumpTo("l");
    net::save(*sending_, net::Form("tricks_rateit.php", pairs).alsoInQuery().asXml(), [this](const net::Reply& reply) {
        // Without success the prompt stays on "l", and only the words and their colour change.
        if (reply.fields(",").success())
            return jumpTo("c");
        showOutcome("Your stars could not be sent just now.", ui::red);
    });
}

} // namespace velmora
