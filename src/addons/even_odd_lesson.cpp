/*
 * Plays a short lesson in English or Hindi from a fixed table of lines, each shown on a card, some
 * with apples, and handed to the holder to be spoken. `speakoverFn` moves the lesson on, and
 * `waiting_` decides what the end of a speech means: go to the next line, wait for an answer or
 * allow another try. The holder must be set before `setArrays` starts the lesson, because nothing
 * is shown without one.
 */
#include "addons/even_odd_lesson.h"

#include "registry/keys/learning.h"

namespace velmora::addons {

namespace {

// Each line holds the number of apples, the answer (0 for no question, 1 for odd, 2 for even) and
// the two texts. In a question the number must stay the second word in English and the first in
// Hindi, because `answer` cuts it out by position.
constexpr LessonLine lessonLines[] = {
    {0, 0, "Hello {name}! Let us learn about even and odd numbers.", "नमस्ते {name}! आओ, सम और विषम संख्याएँ सीखें।"},
    {8, 0, "Even numbers can be shared into two equal groups. Eight apples make two groups of four.",
     "सम संख्याएँ दो बराबर हिस्सों में बँट जाती हैं। आठ सेब, चार-चार के दो हिस्सों में बँट जाते हैं।"},
    {7, 0, "Odd numbers cannot. Seven apples make two groups of three, and one apple is left over.",
     "विषम संख्याएँ ऐसे नहीं बँटतीं। सात सेब के तीन-तीन के दो हिस्से बनते हैं, और एक सेब बच जाता है।"},
    {0, 0, "An even number ends in 0, 2, 4, 6 or 8. An odd number ends in 1, 3, 5, 7 or 9.",
     "सम संख्या के अंत में 0, 2, 4, 6 या 8 होता है। विषम संख्या के अंत में 1, 3, 5, 7 या 9 होता है।"},
    {6, 2, "Is six even or odd?", "छह सम है या विषम?"},
    {9, 1, "Is nine even or odd?", "नौ सम है या विषम?"},
    {12, 2, "Is twelve even or odd?", "बारह सम है या विषम?"},
    {0, 0, "Well done {name}! Now you know even and odd numbers.", "शाबाश {name}! अब तुम सम और विषम संख्याएँ जानते हो।"},
};

bool inHindi() {
    return key::selectedlanguage == "hindi";
}

QString evenWord(bool even) {
    return inHindi() ? (even ? "सम" : "विषम") : (even ? "Even" : "Odd");
}

} // namespace

std::span<const LessonLine> EvenOddSteps::lines() {
    return lessonLines;
}

// Any language but "hindi" gives English. With an empty name "Hello {name}!" becomes "Hello !",
// and the last replacement closes that space.
QString EvenOddSteps::spoken(const LessonLine& line, const QString& language, const QString& name) {
    QString text = language == "hindi" ? line.hindi : line.english;
    return text.replace("{name}", name).replace(" !", "!");
}

// The pointer comes by reference because the lesson makes its steps before `setvars` has given it
// a holder.
EvenOddSteps::EvenOddSteps(LessonHolder*& holder) : Clip(stageRect), holder_(holder) {}

void EvenOddSteps::setArrays() {
    step_ = 0;
    show();
}

void EvenOddSteps::repeat() {
    if (waiting_ == Waiting::Feedback)
        waiting_ = Waiting::Speech;
    // The step has not moved on, so a question that was just answered is asked again in the new
    // language.
    show();
}

void EvenOddSteps::show() {
    // After the last line `step_` equals the number of lines, so a change of language then leaves
    // the screen as it is.
    if (!holder_ || step_ >= static_cast<int>(lines().size()))
        return;
    clear();
    const LessonLine& line = lines()[step_];
    const QString text = spoken(line, key::selectedlanguage(), key::namevar());
    auto& card = add<ui::Panel>(QRectF(60, 84, 680, 150), ui::paper, 24, 6);
    card.addNamed<Text>("sentence_txt", text, card.rect().adjusted(20, 10, -20, -10), ui::body(24));
    ui::fadeIn(card);

    for (int apple = 0; apple < line.apples; ++apple) {
        // Two rows, so that equal groups show as equal rows; the odd one out sits at the end.
        const int half = (line.apples + 1) / 2;
        // Seven apples give a `half` of 4: the first row starts at 400 - 108 = 292 with four
        // apples, and the second, 58 lower, holds the other three.
        const QPointF at(400 - half * 27 + (apple % half) * 54, 250 + (apple / half) * 58);
        auto& picture = add<Picture>("red-apple", QRectF(at, QSizeF(50, 50)));
        ui::popIn(picture, 60 * apple);
    }
    // Set before the sentence is spoken, so that a speech ending at once already finds the right
    // state.
    waiting_ = line.answer ? Waiting::Answer : Waiting::Speech;
    if (line.answer) {
        add<ui::Button>("even_btn", evenWord(true), QRectF(190, 390, 190, 70), ui::blue).onTap([this] {
            answer(true);
        });
        add<ui::Button>("odd_btn", evenWord(false), QRectF(420, 390, 190, 70), ui::violet).onTap([this] {
            answer(false);
        });
    }
    holder_->speakSentence(text);
}

void EvenOddSteps::answer(bool even) {
    // Taps count only while an answer is awaited, so a second tap during the praise or the hint is
    // not marked.
    if (waiting_ != Waiting::Answer)
        return;
    const LessonLine& line = lines()[step_];
    const bool right = even == (line.answer == 2);
    // "Is six even or odd?" gives "six", its word at index 1; the Hindi question has the number at
    // index 0.
    const QString number = spoken(line, key::selectedlanguage(), {}).section(' ', inHindi() ? 0 : 1, inHindi() ? 0 : 1);
    QString said;
    if (right) {
        holder_->rClicked();
        const QStringList praise = holder_->compArr();
        // The three values go into the Hindi text in one call, so a percent sign in the name is
        // not taken for a placeholder. The English text raises the number's first letter: "six"
        // becomes "Six is even."
        said = inHindi() ? QString("शाबाश %1! %2 %3 है।").arg(key::namevar(), number, evenWord(even))
                         : praise[holder_->ranN(0, praise.size() - 1)] + key::namevar() + ". " +
                               number.left(1).toUpper() + number.mid(1) + " is " + evenWord(even).toLower() + ".";
    } else {
        holder_->wClicked();
        said = inHindi() ? QString("फिर से सोचो। दो बराबर हिस्से बनते हैं क्या?")
                         : QString("Not quite. Can %1 be shared into two equal groups?").arg(number);
    }
    // An empty name can leave a space before the mark, as in "शाबाश !", and this takes it out.
    said = said.replace(" !", "!").replace(" .", ".");
    waiting_ = right ? Waiting::Feedback : Waiting::Retry;
    // Only the words change; the apples and buttons stay for another try.
    if (Node* sentence = find("sentence_txt"))
        static_cast<Text*>(sentence)->setText(said);
    holder_->speakSentence(said);
}

void EvenOddSteps::speakoverFn() {
    switch (waiting_) {
    // The question has been read out, and only a tap can move the lesson on.
    case Waiting::Answer:
        return;
    case Waiting::Retry:
        // The hint is over, so the buttons count again for the same question.
        waiting_ = Waiting::Answer;
        return;
    case Waiting::Speech:
    case Waiting::Feedback:
        break;
    }
    if (++step_ < static_cast<int>(lines().size()))
        return show();
    // This state makes later calls return at once, so the big back button is asked for only once
    // per run. The last line has no answer buttons, so no tap can look up a line past the end.
    waiting_ = Waiting::Answer;
    holder_->showbigback();
}

EvenOddLesson::EvenOddLesson() : Clip(stageRect) {
    add<ui::Backdrop>(ui::Day);
    add<ui::Ribbon>("Even and odd numbers", ui::green);
    auto& steps = addNamed<EvenOddSteps>("mc", holder_);
    const auto choose = [&steps](const char* language) {
        return [&steps, language] {
            // Tapping the language already in use does not restart the sentence.
            if (key::selectedlanguage == language)
                return;
            // The key changes first, because `repeat` builds the line from it.
            key::selectedlanguage = language;
            steps.repeat();
        };
    };
    add<ui::Button>("eng_btn", "English", QRectF(618, 12, 80, 54), ui::paper).onTap(choose("english"));
    add<ui::Button>("hin_btn", "हिन्दी", QRectF(706, 12, 80, 54), ui::paper).onTap(choose("hindi"));
}

// Only keeps the holder; the first line appears when `setArrays` is called on the steps.
void EvenOddLesson::setvars(LessonHolder* holder) {
    holder_ = holder;
}

} // namespace velmora::addons
