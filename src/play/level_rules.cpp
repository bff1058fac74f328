/*
 * Holds the arithmetic and decisions of level play as plain functions: question counts, clock
 * times, passing, coins, rewards and which kinds of play are open. They touch no screen or key, so
 * the same input gives the same result, apart from the draw passed to questionCount.
 * passesQualifier and shortOf have to stay in step, since one gives the verdict and the other its
 * reason.
 */
#include "play/level_rules.h"

#include "contracts/belts.h"
#include "platform/fields.h"

#include <array>
#include <cmath>

namespace velmora::play {

namespace {

constexpr std::array secondsOff{1, 2, 1, 2, 3, 4, 5, 6, 7};
constexpr int usualSeconds = 60;
constexpr int accuracyToPass = 60;
/// From the third try on, accuracy alone passes.
constexpr int tryAgainsForAccuracyAlone = 2;

bool reachesTarget(const QualifierResult& result) {
    // A target that is not a number is never reached, which leaves accuracy on a later try as the
    // way to pass.
    const double target = toNumber(result.target);
    return !std::isnan(target) && result.right >= target;
}

} // namespace

int questionCount(int level, const std::function<int()>& draw) {
    constexpr std::array fixed{3, 3, 5, 3, 5};
    if (level >= 1 && level <= int(fixed.size()))
        return fixed[std::size_t(level - 1)];
    // The draw is made only from level 6 on and is held within the table, so a number out of range
    // picks its first or last entry.
    return questionCounts[std::clamp(draw(), 0, int(std::size(questionCounts)) - 1)];
}

int qualifierSeconds(double topicSeconds, int belt) {
    const double seconds = topicSeconds - secondsOff[std::size_t(std::clamp(belt, 0, beltCount - 1))];
    // Belt 4 takes 3 seconds off, so 60 becomes 57. A time that is unreadable or falls below 1
    // gives 60.
    return std::isnan(seconds) || seconds < 1 ? usualSeconds : toWhole(seconds);
}

int qualifierClockSeconds(double topicSeconds, int belt, bool wentOn, double heldSeconds) {
    constexpr int firstBeltAlwaysTimed = 2;
    if (belt >= firstBeltAlwaysTimed || !wentOn)
        return qualifierSeconds(topicSeconds, belt);
    return heldSeconds > 0 ? toWhole(heldSeconds) : usualSeconds;
}

int clearedCountAfter(int count) {
    constexpr int clearedLevelsInARound = 5;
    return count + 1 >= clearedLevelsInARound ? 0 : count + 1;
}

int accuracyPercent(int right, int answered) {
    if (answered <= 0)
        return 0;
    // Rounds to the nearest whole in integers, halves upwards: 2 of 3 gives 403 / 6 = 67, and 1 of
    // 8 gives 208 / 16 = 13.
    return (200 * right + answered) / (2 * answered);
}

bool passesQualifier(const QualifierResult& result) {
    const int accuracy = accuracyPercent(result.right, result.answered);
    if (result.belt == 0)
        return result.right > 0 && accuracy >= accuracyToPass;
    return accuracy >= accuracyToPass && (reachesTarget(result) || result.tryAgains >= tryAgainsForAccuracyAlone);
}

// Meant for a result that did not pass: one that did would also end at Accuracy. The checks run
// from the most basic lack upwards, so no answers at all is not reported as low accuracy.
ShortOf shortOf(const QualifierResult& result) {
    if (result.answered <= 0)
        return ShortOf::Answers;
    if (result.right <= 0)
        return ShortOf::RightAnswers;
    const bool accurate = accuracyPercent(result.right, result.answered) >= accuracyToPass;
    const bool targetNeeded = result.belt > 0 && result.tryAgains < tryAgainsForAccuracyAlone;
    if (targetNeeded && !reachesTarget(result))
        return accurate ? ShortOf::Target : ShortOf::TargetAndAccuracy;
    return ShortOf::Accuracy;
}

int passingAccuracy() {
    return accuracyToPass;
}

int coinsOfWin(int points) {
    constexpr int coinsPerPoint = 500;
    return std::max(points, 0) * coinsPerPoint;
}

double balanceAfterWin(const QString& balance, int points) {
    const double before = toNumber(balance);
    return (std::isnan(before) ? 0 : before) + coinsOfWin(points);
}

QString levelFlag(int level) {
    if (level >= levelCount)
        return "l50";
    // Numbering starts again after 10, 20 and 23: level 20 gives "l10", 21 gives "l1", 23 gives
    // "l3" and 24 gives "l1".
    if (level > 20)
        return QString("l%1").arg(level > 23 ? level - 23 : level - 20);
    return QString("l%1").arg(level > 10 ? level - 10 : level);
}

std::optional<BeltReward> rewardOf(const QString& belt) {
    const int index = beltIndex(belt);
    // The name has to match exactly, whatever beltIndex accepts. The belt at index 0 earns 3 spins
    // and 1 diamond.
    if (index < 0 || belt != allBelts[std::size_t(index)].name)
        return std::nullopt;
    return BeltReward{index + 3, index + 1};
}

std::optional<int> targetIn(const QString& reply) {
    const QString trimmed = reply.trimmed();
    if (!isWholeNumber(trimmed))
        return std::nullopt;
    return trimmed.toInt();
}

QString scorePlayState(const PlayChoiceFacts& facts) {
    constexpr double highestOpenScore = 200;
    if (!facts.ownClass)
        return "wc";
    // A task decides by its own medal alone; score and level count only outside tasks, where
    // exactly 200 is still open.
    if (facts.taskPlay)
        return !facts.taskSetsMedal ? "tna" : facts.taskMedalWon ? "atc" : "p";
    if (facts.score > highestOpenScore)
        return "a";
    return facts.level < 3 ? "w" : "p";
}

QString beltsClosedBy(const PlayChoiceFacts& facts) {
    // Past the last level there is none to play, whatever the task or the topic list says.
    if (facts.level > levelCount)
        return "done";
    if (facts.taskPlay)
        return !facts.taskSetsBelt ? "tna" : facts.taskBeltWon ? "atc" : "";
    return facts.finishedLevels > levelCount - 1 ? "done" : "";
}

} // namespace velmora::play
