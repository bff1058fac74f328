/*
 * Passes a White qualifier, goes through the belt certificate and checks what comes up next: the
 * request for stars, the one for feedback, or neither. The shared helper makes the whole journey;
 * the tests differ in the two settings they add to the sign-in record and in what they expect
 * afterwards.
 */
#include "play/level_play.h"

#include "contracts/main_screens.h"

namespace velmora {
namespace {

/// A returning student, who did not sign up now, passes the White qualifier of a topic whose first two levels are
/// cleared; the belt certificate then ends.
class RatingPrompt : public LevelPlay {
protected:
    void passWhiteAndCloseTheCertificate(const QString& settings) {
        // Later is offered, as the sign-in's user record says.
        openTopics(2, "signup=false rateitwithlater=yes " + settings);
        chooseBelts();
        playCurrentLevel();
        waitFor("play_btn");
        tap("play_btn");
        answerQualifier({true, true, true});
        runOutTheClock();
        waitUntil([this] { return canTap("proceedbtn1") || canTap("proceedbtn"); }, "the time-up screen's Proceed");
        tap(canTap("proceedbtn1") ? "proceedbtn1" : "proceedbtn");
        waitFor("certificatemc/nextlevel_btnmc");
        tap("certificatemc/nextlevel_btnmc");
        // With both settings at yes no prompt is expected, so the level message's next button has
        // to count as an end too.
        waitUntil([this] { return rateOpen() || feedbackOpen() || canTap("msgmc/genmsg_mc/clip/next_btn"); },
                  "the end of the certificate");
        // The wait stops at the first sign of an end; this extra time lets a late prompt open
        // before a test checks that it is absent.
        run(1500);
    }

    static bool rateOpen() { return mainScreen(Screen::ratethisappmc).isOpen(); }
    static bool feedbackOpen() { return mainScreen(Screen::feedbackmc).isOpen(); }
};

TEST_F(RatingPrompt, OneWhoHasNotRatedIsAskedForStars) {
    passWhiteAndCloseTheCertificate("ratethisapp=no feedback_given=no");
    EXPECT_TRUE(rateOpen());
    EXPECT_FALSE(feedbackOpen());
    EXPECT_TRUE(canTap("ratethisappmc/later_btnmc"));
    shot("rating-prompt-after-certificate");
    tap("ratethisappmc/later_btnmc");
    // The prompt has to close before the level message's own button is tapped, which then leads on
    // to the next stage.
    waitUntil([] { return !rateOpen(); }, "the prompt to close");
    tap("msgmc/genmsg_mc/clip/next_btn");
    waitFor("stgplay_msg");
}

TEST_F(RatingPrompt, OneWhoHasRatedIsAskedForFeedback) {
    passWhiteAndCloseTheCertificate("ratethisapp=yes feedback_given=no");
    EXPECT_FALSE(rateOpen());
    EXPECT_TRUE(feedbackOpen());
    shot("feedback-after-certificate");
}

TEST_F(RatingPrompt, OneWhoHasRatedAndGivenFeedbackIsAskedNothing) {
    passWhiteAndCloseTheCertificate("ratethisapp=yes feedback_given=yes");
    EXPECT_FALSE(rateOpen());
    EXPECT_FALSE(feedbackOpen());
}

} // namespace
} // namespace velmora
