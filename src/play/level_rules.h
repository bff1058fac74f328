#pragma once

#include <QString>

#include <functional>
#include <optional>

// The rules of belt play, as plain values.
namespace velmora::play {

/// The draws that a level past the fifth takes its number of questions from.
inline constexpr int questionCounts[] = {3, 5, 3, 5, 3};

/// The questions of a practice level: fixed for the first five levels, else `questionCounts` at a place that `draw`
/// picks from 0 to 4. A level of 0 always draws.
int questionCount(int level, const std::function<int()>& draw);

/// The qualifier's seconds on a belt: the topic's time less the belt's reduction. A time that would not be positive is
/// the usual minute, so that a clock can always run.
int qualifierSeconds(double topicSeconds, int belt);

/// The seconds that a qualifier's clock runs: `qualifierSeconds`, except that White and Yellow keep the seconds they
/// had (`heldSeconds`, or the usual minute when that is no time) once the student went on from a cleared level.
int qualifierClockSeconds(double topicSeconds, int belt, bool wentOn, double heldSeconds);

/// The count of cleared levels after one more: from 0 to 4, and back to 0 at the fifth.
int clearedCountAfter(int count);

/// Right answers as a percent of all answers, to the nearest whole number, a half going up. 0 without answers.
int accuracyPercent(int right, int answered);

struct QualifierResult {
    int belt = 0;
    int right = 0;
    int answered = 0;
    /// The target as the server sent it, which may be no number at all.
    QString target;
    int tryAgains = 0;
};

/// White passes with a right answer and 60 percent. Later belts also need the target, unless this is the third try.
bool passesQualifier(const QualifierResult& result);

/// What a qualifier that was not passed fell short of, so that the child can be told.
enum class ShortOf { Answers, RightAnswers, Target, Accuracy, TargetAndAccuracy };
ShortOf shortOf(const QualifierResult& result);
/// The percent of right answers that a pass needs.
int passingAccuracy();

/// The coins that a slot win of so many points brings.
int coinsOfWin(int points);

/// The balance after a win, added as numbers: a balance that is no number counts as none.
double balanceAfterWin(const QString& balance, int points);

/// The flag of a cleared level for the level message. Only "l50", the topic's end, leads elsewhere.
QString levelFlag(int level);

/// What a belt's pass brings.
struct BeltReward {
    int autoSpins;
    int diamonds;
};
std::optional<BeltReward> rewardOf(const QString& belt);

/// The next qualifier target in a reply, which must be a whole number and nothing else.
std::optional<int> targetIn(const QString& reply);

/// What decides whether belt play and score play are open on a topic.
struct PlayChoiceFacts {
    bool ownClass = true;
    bool taskPlay = false;
    bool taskSetsBelt = false;
    bool taskBeltWon = false;
    bool taskSetsMedal = false;
    bool taskMedalWon = false;
    /// The student's score-play score; NaN when it is no number.
    double score = 0;
    /// The level to play next.
    int level = 1;
    /// The finished levels as the topic list counts them.
    double finishedLevels = 0;
};

/// "p" while score play is open, else why not: "wc", "tna", "atc", "a" or "w".
QString scorePlayState(const PlayChoiceFacts& facts);

/// Empty while belt play is open, else why not: "tna", "atc", or "done" once all levels are finished.
QString beltsClosedBy(const PlayChoiceFacts& facts);

} // namespace velmora::play
