/*
 * Runs a spelling quiz on two timeline states, one for the questions and one for the result.
 * init() enters the first, where ask() speaks a word and offers three spellings; answer() scores
 * the tap and either asks the next word or moves to the result. The counters round_, score_ and
 * rival_ carry the game between these steps, and "Play again" resets them before going back.
 */
#include "addons/voice_spelling.h"

#include "contracts/navigation.h"
#include "platform/media/speech.h"
#include "platform/random.h"
#include "registry/keys/learning.h"

namespace velmora::addons {

namespace {

constexpr int turns = 2;
constexpr int over = 3;

// The right spelling must stay first in each row, because ask() takes choice 0 as the right one.
constexpr VoiceSpelling::Round spellingRounds[] = {
    {"elephant", {"ELEPHANT", "ELEFANT", "ELEPHENT"}},
    {"because", {"BECAUSE", "BECOZ", "BECAUS"}},
    {"friend", {"FRIEND", "FREIND", "FRIND"}},
    {"school", {"SCHOOL", "SKOOL", "SCOOL"}},
};

} // namespace

std::span<const VoiceSpelling::Round> VoiceSpelling::rounds() {
    return spellingRounds;
}

VoiceSpelling::VoiceSpelling() : Clip(stageRect) {
    // The backdrop, the heading and the back button span both states, so they stay behind the
    // result dialog.
    during(turns, over, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        layer.add<ui::Ribbon>(battle_ ? "Spelling battle" : "Spell it!", ui::red);
        layer.add<ui::RoundButton>("back_btn", ui::Glyph::Back).onTap([] { key::navigation->backfromvoice(); });
    });
    // Arriving at this state asks a word, so whatever ask() reads must be set before the jump
    // here.
    stopAt(turns, [this] { ask(); });
    stopAt(over);
    during(over, over, [this](Layer& layer) {
        // A tie counts as a win for the player.
        const bool won = score_ >= rival_;
        auto& dialog = layer.add<ui::Dialog>(won ? "trophy" : "flexed-biceps", won ? "You win!" : "So close!");
        dialog.addMessage(QString("You spelt %1 of %2 words.").arg(score_).arg(rounds().size()));
        dialog.addButton("again_btn", "Play again").onTap([this] {
            round_ = score_ = rival_ = 0;
            jumpTo(turns);
        });
        dialog.addButton("leave_btn", "Leave", ui::Quiet).onTap([] { key::navigation->backfromvoice(); });
        if (won)
            ui::confetti(ui::behind(dialog.card));
    });
}

void VoiceSpelling::init(ShellRoot*, QuestionHost*, const QString&, const QString&, double, const QString& vtype) {
    // Set before the jump, as the heading is chosen when the layer is built. The battle changes
    // that heading and nothing in the scoring.
    battle_ = vtype == "battle";
    key::sbase = this;
    // The back key leaves from every screen of this module.
    key::qnapos = "c_turns";
    jumpTo(turns);
}

// Replaces the last turn with a new one; round_ must be a valid index into rounds().
void VoiceSpelling::ask() {
    if (Node* old = find("turn"))
        old->remove();
    auto& turn = addNamed("turn", stageRect);
    const Round& round = rounds()[round_];
    speech::say(turn.life(), QString("Spell the word: %1").arg(round.word));

    auto& scores = turn.add<ui::Panel>(QRectF(240, 80, 320, 50), ui::shade, 25);
    scores.addNamed<Text>("score_txt", QString("You %1  ·  Rival %2").arg(score_).arg(rival_), scores.rect(),
                          ui::title(22, ui::white));
    auto& hear =
        turn.add<ui::Button>("hear_btn", "Hear it again", QRectF(280, 150, 240, 64), ui::violet, "speaker-high-volume");
    hear.onTap([&turn, word = QString(round.word)] { speech::say(turn.life(), "Spell the word: " + word); });

    // The places are shuffled but each button remembers its choice: with the order 2, 0, 1, the
    // right spelling stands in the middle.
    QList<int> order{0, 1, 2};
    chance().shuffle(order);
    for (int place = 0; place < 3; ++place) {
        const int choice = order[place];
        auto& option = turn.add<ui::Button>("spelling" + QString::number(place), round.spellings[choice],
                                            QRectF(60 + place * 236, 260, 212, 80), ui::accent(place));
        option.onTap([this, choice] { answer(choice == 0); });
        ui::popIn(option, 150 * place);
    }
}

void VoiceSpelling::answer(bool right) {
    speech::stop();
    if (right)
        ++score_;
    // The rival scores by chance, two times in three, whatever the player answered.
    if (chance().between(0, 2) > 0)
        ++rival_;
    // Both scores are counted before this, since ask() prints them. After the fourth word round_
    // is 4, past the end of the list, so ask() must not run again.
    if (++round_ < static_cast<int>(rounds().size()))
        return ask();
    // The turn was added to the clip itself and not to a layer, so leaving the state would not
    // take it away from under the dialog.
    if (Node* turn = find("turn"))
        turn->remove();
    jumpTo(over);
}

} // namespace velmora::addons
