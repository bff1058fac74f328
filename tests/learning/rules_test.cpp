/*
 * Calls plain functions with fixed inputs and compares what they return, from who is handed a task
 * to what a lesson says aloud. None of it needs a stage, a clock or a fixture. In the loops, a
 * value streamed after the check tells which case failed.
 */
#include "addons/eleven_times_trick.h"
#include "addons/even_odd_lesson.h"
#include "learning/add_on_slots.h"
#include "learning/lesson_holder.h"
#include "learning/shown_entries.h"
#include "platform/media/speech.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(AddOnRules, OnlyATuitionStudentInTaskPlayIsHandedTheTask) {
    EXPECT_TRUE(handsOverTask("TuitionStudent", true));
    for (const char* other : {"Student", "Teacher", "Expert"})
        EXPECT_FALSE(handsOverTask(other, true)) << other;
    EXPECT_FALSE(handsOverTask("TuitionStudent", false));
}

TEST(LessonRules, OnlyFourClassesHaveATopicLesson) {
    EXPECT_EQ(topicLessonFile("class1"), "roundoff");
    EXPECT_EQ(topicLessonFile("class2"), "even_odd");
    EXPECT_EQ(topicLessonFile("class5"), "acute_obtuse");
    EXPECT_EQ(topicLessonFile("class7"), "complmntry_suplmntry");
    for (const char* other : {"class3", "pp1", "class10", ""})
        EXPECT_EQ(topicLessonFile(other), "") << other;
}

TEST(ListRules, ShowNoMoreEntriesThanEveryListHolds) {
    // The shortest list sets the limit, so 5 asked of lists holding 5, 5, 2, 5 and 5 gives 2. A
    // negative request gives 0, and a call with no lists has no shortest one to take.
    EXPECT_EQ(shownEntries(5, {5, 5, 2, 5, 5}), 2);
    EXPECT_EQ(shownEntries(1, {3, 3, 3}), 1);
    EXPECT_EQ(shownEntries(-4, {3}), 0);
    EXPECT_EQ(shownEntries(0, {}), 0);
}

TEST(SampleTrick, MultipliesByElevenWithACarry) {
    // 23 has the digit sum 5 and gives 253 without a carry; 58 sums to 13 and carries into 638; 99
    // carries into a fourth digit, 1089.
    for (const int number : {10, 23, 45, 58, 99})
        EXPECT_EQ(addons::ElevenTimesTrick::timesEleven(number), number * 11) << number;
}

TEST(SampleLesson, SpeaksRealWordsInBothLanguages) {
    for (const char* language : {"english", "hindi"}) {
        const QString line = addons::EvenOddSteps::spoken(addons::EvenOddSteps::lines()[0], language, "Asha");
        EXPECT_TRUE(line.contains("Asha")) << line.toStdString();
        const Wave wave = speech::synthesise(
            line, {language == QString("hindi") ? speech::Language::Hindi : speech::Language::English, 1, 0.9});
        EXPECT_GT(wave.milliseconds(), 1000) << language;
        // A silent wave would pass the check on length, so some byte must differ from zero.
        EXPECT_TRUE(std::ranges::any_of(wave.samples, [](char sample) { return sample != 0; })) << language;
    }
    EXPECT_EQ(addons::EvenOddSteps::spoken(addons::EvenOddSteps::lines()[0], "english", ""),
              "Hello! Let us learn about even and odd numbers.");
}

} // namespace
} // namespace velmora
