#pragma once

#include "contracts/learning.h"
#include "ui/kit.h"

namespace velmora::addons {

/// The sentences, questions and pictures of the even and odd lesson, in one language.
struct LessonLine {
    int apples; ///< How many apples the picture shows; 0 for none
    int answer; ///< 0 for a sentence, 2 when the right answer is "even", 1 when it is "odd"
    const char* english;
    const char* hindi;
};

/// The steps of the lesson, spoken one after another; a question waits for its answer.
class EvenOddSteps final : public Clip, public LessonSteps {
public:
    explicit EvenOddSteps(LessonHolder*& holder);

    void setArrays() override;
    void speakoverFn() override;

    static std::span<const LessonLine> lines();
    /// The line as spoken in the chosen language, with the child's name put in.
    static QString spoken(const LessonLine& line, const QString& language, const QString& name);

    /// Says the current step again, as in another language.
    void repeat();

private:
    void show();
    void answer(bool even);

    LessonHolder*& holder_;
    int step_ = 0;
    enum class Waiting { Speech, Answer, Feedback, Retry } waiting_ = Waiting::Speech;
};

/// A sample lesson module: even and odd numbers, read aloud in English or Hindi.
class EvenOddLesson final : public Clip, public LessonModule {
public:
    EvenOddLesson();

    void setvars(LessonHolder* holder) override;

private:
    LessonHolder* holder_ = nullptr;
};

} // namespace velmora::addons
