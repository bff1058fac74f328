#pragma once

#include "navigation/main_module.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "support/answering.h"

namespace velmora {

/// The real main module on the real server, from the topic list into the levels of its first topic.
class LevelPlay : public MainModule {
public:
    /// Opens the topic list, with `finishedLevels` of the first topic already stored on the server.
    void openTopics(int finishedLevels = 0, const QString& settings = {});
    /// From the topic list to the belts.
    void chooseBelts();
    /// From the level path to the level's first question.
    void playCurrentLevel();
    void pickCard(const QString& card = "card02");
    /// Lets the qualifier's clock run out.
    void runOutTheClock();
    /// From the topic list, with two levels stored, a White qualifier of three right answers, up to its time-up.
    void passWhiteQualifier();
    /// Taps Next on the level message and waits for the level path.
    void nextFromLevelMessage();
    /// Taps the belt certificate's Next and waits for the level message's, past the rating prompt by its Later, as
    /// a student who has not rated the app meets it.
    void closeCertificate();
    /// From a passed qualifier's result, by its time-up screen and the auto spins, through the belt certificate to
    /// the level message's Next.
    void proceedToLevelMessage();
    /// On from there, through the refreshment break, to the next level's path.
    void proceedFromPassedQualifier();

    /// Answers the qualifier's questions, right or wrong in turn, while its clock runs.
    void answerQualifier(std::initializer_list<bool> answers);
    /// Stores the qualifier target on the server, as a passed White qualifier with this score would.
    void storeWhiteScore(int score);
    /// The coins that the server holds for the student.
    QString storedCoins();

public:
    void answerRight() { answerRightly(*this); }
    void answerWrong() {
        answerWrongly(*this);
        finishWorkedAnswer(*this);
    }

protected:
    QString topicId;
};

} // namespace velmora
