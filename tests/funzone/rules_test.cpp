// The plain rules of teacher tasks, the fun zone and the quick sums game.
#include "addons/quick_sums/sum.h"
#include "contracts/belts.h"
#include "funzone/fun_zone/game_list.h"
#include "funzone/tasks/task_record.h"

#include <gmock/gmock.h>

#include <QRegularExpression>
#include <QSet>

namespace velmora {

namespace {

using testing::ElementsAre;

// The names in the order of the app's own table. The expected indices are positions in this list,
// so a belt put in the middle of the table would shift them.
const QStringList belts = [] {
    QStringList names;
    for (const Belt& belt : allBelts)
        names << belt.name;
    return names;
}();
const QStringList medals{"Bronze", "Silver", "Gold"};

// Builds a record of thirteen fields. The tests below change it by position: 5 is the topic's
// folder, 8 its title, 9 and 10 the belts with their statuses, 11 and 12 the medals with theirs.
// Inside one of those last four fields the entries are parted by "$".
Fields record(const QString& beltNames, const QString& beltStatuses, const QString& medalNames,
              const QString& medalStatuses) {
    return Fields::split("success-$-2-$-2_even_and_odd-$-1437-$-Even and Odd-$-2_1_even_and_odd-$-642-$-c2_2_1-$-"
                         "Even and Odd-$-" +
                             beltNames + "-$-" + beltStatuses + "-$-" + medalNames + "-$-" + medalStatuses,
                         "-$-");
}

TEST(TaskRecord, TheTargetIsTheLastEntryAndItsStatusSaysWhetherItIsWon) {
    struct Case {
        const char *belts, *beltStatuses, *medals, *medalStatuses;
        QString belt;
        int beltIndex;
        bool beltWon;
        QString medal;
        int medalIndex;
        bool medalWon;
    };
    // Only the last entry decides. In "White$Yellow$Orange" the target is Orange at index 2, and
    // its own "pending" leaves it not won although both belts before it are completed. The next
    // case is the reverse: eight pending belts do not keep the completed Black from being won.
    // "none" is kept as the target's name, with index 0 and nothing achieved.
    const Case cases[] = {
        {"White$Yellow$Orange", "completed$completed$pending", "none", "", "Orange", 2, false, "none", 0, false},
        {"White$Yellow$Orange$Green$Blue$Purple$Red$Brown$Black",
         "pending$pending$pending$pending$pending$pending$pending$pending$completed", "Bronze", "pending", "Black", 8,
         true, "Bronze", 0, false},
        {"none", "", "Bronze$Silver", "completed$completed", "none", 0, false, "Silver", 1, true},
        // A name the app does not know counts as the first, so the first status decides.
        {"Pink", "completed", "Tin", "pending", "Pink", 0, true, "Tin", 0, false},
        // Fewer statuses than names: the missing one is not "completed".
        {"White$Yellow", "completed", "none", "", "Yellow", 1, false, "none", 0, false},
    };
    for (const Case& each : cases) {
        const auto task =
            readTaskRecord(record(each.belts, each.beltStatuses, each.medals, each.medalStatuses), belts, medals);
        ASSERT_TRUE(task) << each.belts;
        EXPECT_EQ(task->belts.target, each.belt);
        EXPECT_EQ(task->belts.targetIndex, each.beltIndex) << each.belts;
        EXPECT_EQ(task->belts.achieved, each.beltWon) << each.belts;
        EXPECT_EQ(task->medals.target, each.medal);
        EXPECT_EQ(task->medals.targetIndex, each.medalIndex) << each.medals;
        EXPECT_EQ(task->medals.achieved, each.medalWon) << each.medals;
    }
    const auto task = readTaskRecord(record("White", "pending", "none", ""), belts, medals);
    ASSERT_TRUE(task);
    // Joined so that one comparison covers four fields: "2", "642", "c2_2_1" and the title.
    EXPECT_EQ(task->classId + task->topicId + task->topicFile + task->topicTitle, "2642c2_2_1Even and Odd");
}

TEST(TaskRecord, ARefusalOrARecordThatLacksAFieldOrNamesAFolderOutsideIsRefused) {
    EXPECT_FALSE(readTaskRecord(Fields::split("not your student", "-$-"), belts, medals));
    EXPECT_FALSE(readTaskRecord({}, belts, medals));
    // Keeps fields 0 to 10, so the record stops after the belts' statuses and both fields for
    // medals are gone.
    Fields lacksMedals = Fields(record("White", "pending", "none", "").texts().mid(0, 11));
    EXPECT_FALSE(readTaskRecord(lacksMedals, belts, medals));
    QStringList outside = record("White", "pending", "none", "").texts();
    // The topic's folder comes from the server, and a path that climbs upwards makes the whole
    // record refused, not just this field.
    outside[5] = "../../secrets";
    EXPECT_FALSE(readTaskRecord(Fields(outside), belts, medals));
    QStringList noTitle = record("White", "pending", "none", "").texts();
    // A title of one space is refused as an empty one would be.
    noTitle[8] = " ";
    EXPECT_FALSE(readTaskRecord(Fields(noTitle), belts, medals));

    EXPECT_FALSE(readSubjectTaskRecord(Fields::split("success-$-3-$-../x-$-Nouns-$-12-$-puzzle", "-$-")));
    // The same record as the refused one but for its folder, so the folder alone made the
    // difference.
    const auto chapter = readSubjectTaskRecord(Fields::split("success-$-3-$-eng_nouns-$-Nouns-$-12-$-puzzle", "-$-"));
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->chapterFolder + chapter->chapterTitle + chapter->chapterId, "eng_nounsNouns12");
}

TEST(TaskRecord, MarksGoByPositionAndLeaveAnUnknownStatusAlone) {
    const QStringList names{"White", "Yellow", "Orange", "Green"};
    const QStringList statuses{"completed", "pending", "started"};
    std::vector<TaskMark> marks;
    // Runs past both lists on purpose. Index 2 has the unknown status "started" and index 3 has a
    // name but no status, so both are left unchanged; 4 and 5 have no name and are not in the
    // task.
    for (int index = 0; index < 6; ++index)
        marks.push_back(markOf(names, statuses, index));
    EXPECT_THAT(marks, ElementsAre(TaskMark::Completed, TaskMark::Pending, TaskMark::Unchanged, TaskMark::Unchanged,
                                   TaskMark::NotInTask, TaskMark::NotInTask));
}

// Ids, plays and targets always have seven entries, so a test shortens the result through the
// count, the names or the files. The outer separator parts the lists and the inner one their
// entries.
QString gameList(const QString& count, const QString& names, const QString& files) {
    const QString ids = "1-$-2-$-3-$-4-$-5-$-6-$-7";
    return "success-$^$-" + count + "-$^$-" + names + "-$^$-" + ids + "-$^$-12-$-0-$-3-$-4-$-5-$-6-$-7-$^$-" + files +
           "-$^$-10-$-20-$-30-$-40-$-50-$-60-$-70";
}

TEST(GameList, OnlyTheGamesThatTheCountAndEveryListReachAreKept) {
    const QString seven = "a.so-$-b.so-$-c.so-$-d.so-$-e.so-$-f.so-$-g.so";
    const auto all = readGameList(Fields::split(gameList("7", "A-$-B-$-C-$-D-$-E-$-F-$-G", seven), "-$^$-"));
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 7);
    // One game's entries are taken from the same position in each list: name A, id 1, 12 plays,
    // file a.so and target 10.
    EXPECT_EQ(all->first().name + all->first().id + all->first().plays + all->first().file + all->first().target,
              "A112a.so10");
    EXPECT_EQ(all->last().name + all->last().file, "Gg.so");

    // A count beyond the lists builds only what is there.
    const auto short_ = readGameList(Fields::split(gameList("9", "A-$-B", seven), "-$^$-"));
    ASSERT_TRUE(short_);
    // The count says nine and the other lists reach seven, but there are only two names.
    EXPECT_EQ(short_->size(), 2);

    // A file that is not a single name is never downloaded.
    const auto unsafe = readGameList(Fields::split(gameList("2", "A-$-B", "../../app.so-$-b.so"), "-$^$-"));
    ASSERT_TRUE(unsafe);
    ASSERT_EQ(unsafe->size(), 1);
    EXPECT_EQ(unsafe->first().file, "b.so");

    // A count of zero with empty lists is a valid answer: the result holds an empty list, which
    // differs from the missing result that a refusal gives.
    const auto none = readGameList(Fields::split("success-$^$-0-$^$--$^$--$^$--$^$--$^$-", "-$^$-"));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
}

TEST(GameList, ARefusalOrAReplyWithoutItsListsIsRefused) {
    EXPECT_FALSE(readGameList(Fields::split("no games", "-$^$-")));
    // The count has to be a number; "two" makes the reply refused even though its lists are
    // complete.
    EXPECT_FALSE(readGameList(Fields::split("success-$^$-two-$^$-A-$^$-1-$^$-0-$^$-a.so-$^$-5", "-$^$-")));
    // The last list, the targets, is absent here. A list that is short costs some games, but one
    // that is not there costs the whole reply.
    EXPECT_FALSE(readGameList(Fields::split("success-$^$-1-$^$-A-$^$-1-$^$-0-$^$-a.so", "-$^$-")));
}

TEST(GameScores, TheCurrentQuestionCountsAsUnansweredAndMissingListsAreLeftAlone) {
    const Fields questions{"1 + 2", "3 + 4", "5 + 6"};
    // The last argument is the index of the current question. At 2 the third answer, "11", is
    // replaced by "no", while the three times stay as they were.
    const GameScores answered = finishedGame(questions, {"3", "7", "11"}, {"2", "3", "1"}, 2);
    EXPECT_THAT(answered.answers, ElementsAre("3", "7", "no"));
    EXPECT_THAT(answered.timetaken, ElementsAre("2", "3", "1"));

    const GameScores onTheThird = finishedGame(questions, {"3", "7"}, {"2", "3"}, 2);
    EXPECT_THAT(onTheThird.answers, ElementsAre("3", "7", "no"));
    EXPECT_THAT(onTheThird.questions, ElementsAre("1 + 2", "3 + 4", "5 + 6"));

    // With one answer and the current question at 2, position 1 is filled as well, so the answers
    // are as many as the questions reached.
    const GameScores skipped = finishedGame(questions, {"3"}, {"2"}, 2);
    EXPECT_THAT(skipped.answers, ElementsAre("3", "no", "no"));

    // Before the game has made its lists there is nothing to mark.
    EXPECT_TRUE(finishedGame({}, {}, {}, 0).answers.isEmpty());
    EXPECT_TRUE(finishedGame({}, {}, {}, 5).answers.isEmpty());
    // An index below zero marks nothing, and the answers come back as they were given.
    EXPECT_THAT(finishedGame(questions, {"3"}, {"2"}, -1).answers, ElementsAre("3"));
}

TEST(QuickSums, EverySumHasItsAnswerOnceAmongFourOptionsNoneBelowZero) {
    // A fixed seed draws the same sums on each run, so a failure can be repeated.
    Random random(7);
    // The pattern has no place for a minus sign before either number, so a sum with a negative
    // operand fails to match.
    static const QRegularExpression asked(R"(^(\d+) ([+-]) (\d+)$)");
    for (int round = 0; round < 500; ++round) {
        const quick_sums::Sum sum = quick_sums::Sum::draw(random);
        const auto match = asked.match(sum.question());
        ASSERT_TRUE(match.hasMatch()) << sum.question().toStdString();
        const int left = match.captured(1).toInt(), right = match.captured(3).toInt();
        EXPECT_EQ(sum.answer(), match.captured(2) == "+" ? left + right : left - right);
        EXPECT_GE(sum.answer(), 0);

        const QStringList options = sum.options(random);
        ASSERT_EQ(options.size(), 4);
        // Four different options and the answer counted once, taken together, mean three wrong
        // ones that differ from each other and from the answer.
        EXPECT_EQ(QSet<QString>(options.begin(), options.end()).size(), 4) << options.join(' ').toStdString();
        EXPECT_EQ(options.count(QString::number(sum.answer())), 1);
        for (const QString& option : options)
            EXPECT_GE(option.toInt(), 0);
    }
}

} // namespace

} // namespace velmora
