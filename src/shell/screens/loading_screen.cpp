/*
 * Shows start-up progress and the one control that may be needed to go on. The build step fills
 * references to the texts and to two containers: middle_, which the quiz can replace, and below_
 * inside it, which holds either the spinner or a button. The setters and offers test these
 * references first, so calls made while the screen is hidden have no effect.
 */
#include "shell/screens/loading_screen.h"

#include "ui/kit.h"

namespace velmora::shell {

LoadingScreen::LoadingScreen() {
    during(2, 2, [this](Layer& layer) { build(layer); });
}

void LoadingScreen::build(Layer& layer) {
    layer.add<ui::Backdrop>(ui::Day);
    time_ = layer.add<ui::Pill>("stopwatch", "00:00", QRectF(664, 14, 122, 44), ui::paper).label;
    score_ = layer.addNamed<Text>("score", "", QRectF(20, 14, 200, 44), ui::title(24).left());

    // The time and score stand outside this container, which is why they stay when the quiz fades
    // out what is in it.
    middle_ = layer.add();
    middle_->add<ui::Badge>("tiger-face", around({400, 110}, 150, 150));
    middle_->add<Text>("Velmora", QRectF(200, 186, 400, 60), ui::title(48, ui::violet));
    status_ = middle_->addNamed<Text>("status", "", QRectF(60, 248, 680, 32), ui::body(22));
    message_ = middle_->addNamed<Text>("message", "", QRectF(20, 282, 760, 30), ui::title(18, ui::red.darker(120)));
    below_ = middle_->add();
    setBusy(true);
}

void LoadingScreen::write(const Ref<Text>& field, const QString& words) {
    if (field)
        field->setText(words);
}

void LoadingScreen::setBusy(bool busy) {
    if (!below_)
        return;
    // Clearing first keeps one control at a time: a new offer removes the spinner or an earlier
    // button together with its hint.
    below_->clear();
    if (busy)
        below_->add<ui::Panel>(around({400, 372}, 84, 84), ui::paper, 42).add<ui::Spinner>(around({42, 42}, 64, 64));
}

void LoadingScreen::offer(const QString& name, const QString& words, Action action) {
    // Empties the place below the texts without putting a spinner there, ready for the button.
    setBusy(false);
    if (!below_)
        return;
    auto& button = below_->add<ui::Button>(name, words, around({400, 356}, 220, 62));
    button.onTap(std::move(action));
    ui::popIn(button);
}

void LoadingScreen::offerRetry(const QString& hint, Action retry) {
    offer("retry_btn", "Retry", std::move(retry));
    if (below_)
        // Room for two lines: the words may say what a parent must do first.
        below_->addNamed<Text>("retry_hint", hint, QRectF(100, 398, 600, 56), ui::body());
}

void LoadingScreen::offerRetryAfterConnecting(Action retry) {
    setStatus("Please connect to the internet to continue.");
    offerRetry("Retry after connecting!", std::move(retry));
}

void LoadingScreen::offerLogin(Action login) {
    offer("login_btn", "Login", std::move(login));
}

void LoadingScreen::showQuiz(std::unique_ptr<Clip> quiz) {
    // The quiz is owned by this call, so on a hidden screen it is simply destroyed.
    if (!middle_)
        return;
    quiz->setObjectName("quiz");
    // The main module is often there within a moment; a quiz that is not needed should not flash up.
    constexpr int graceMs = 250;
    // Runs before the quiz is adopted, or the quiz would be among the children that fade out. The
    // old content fades from 250 to 400 ms and the quiz comes in from 350 to 550 ms, so they
    // overlap by 50 ms.
    for (Node* shown : middle_->childNodes())
        ui::fadeOut(*shown, 150, graceMs);
    ui::fadeIn(middle_->adopt(std::move(quiz)), 200, graceMs + 100);
}

} // namespace velmora::shell
