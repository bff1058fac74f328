// The fun zone by taps: the games, a game of quick sums ended early, another go, and ways out.
#include "contracts/fun_zone.h"
#include "registry/keys/funzone.h"
#include "registry/keys/navigation.h"
#include "support/signing_in.h"

namespace velmora {

namespace {

// Each helper leaves the app where the next one begins: the zone chooser, then the list of games,
// then a running game. A test that changes the list's reply must do so between the first two,
// because the list is asked for when the zone is opened.
class FunZone : public Journey {
protected:
    /// From the student panel's Practice, back twice to the zone chooser.
    void reachTheZones() {
        returnAsStudent(*this);
        tap("student_panel/practice_btn");
        waitFor("maths_pro_btnmc");
        back();
        waitFor("c1");
        back();
    }

    void openFunZone() {
        reachTheZones();
        tap("funzone_btnmc");
        waitFor("funzone_cat_btnmc0");
        run(1500);
    }

    /// Answers the sum on the stage with the first of its options, and waits for the next.
    void answerFirst() {
        // The count is taken before the tap because the sum on the stage is already in the list.
        // With one sum asked, the wait ends when the list holds two.
        const int asked = key::fzQArr.size();
        tap("answer_btn0");
        waitUntil([asked] { return key::fzQArr.size() == asked + 1; }, "the next sum");
    }
};

TEST_F(FunZone, AGameEndedOnItsThirdSumUploadsItsAnswersAndCanBePlayedAgain) {
    openFunZone();
    EXPECT_EQ(key::backkeypos(), "funzone");
    EXPECT_EQ(textAt("funzone_cat_btnmc0/title_txt"), "Quick Sums");
    EXPECT_EQ(textAt("funzone_cat_btnmc0/x_txt"), "Played : 0 Times");

    tap("funzone_cat_btnmc0");
    waitFor("answer_btn0");
    EXPECT_EQ(key::backkeypos(), "funzoneplay");
    EXPECT_EQ(key::fzgame_id(), "1");
    EXPECT_TRUE(key::fzstreaks);
    EXPECT_EQ(textAt("target_txt/value"), "Today's target: 10");
    // Requests are counted from the start of the test, so the second go further down brings this
    // to two.
    ASSERT_EQ(requests("quick_sums.so").size(), 1u);
    EXPECT_THAT(requests("quick_sums.so")[0].request.url.toStdString(), testing::HasSubstr("foo=rnum"));

    answerFirst();
    answerFirst();
    // Copied before the game is ended, since ending it adds a "no" for the sum still on the stage.
    // Two answers on the third sum are sent as three questions, three answers and two times.
    const QString answered = key::fzUserAArr().texts().join(',');
    tap("finish_btnmc");
    waitFor("sendmc/retry_btnmc");
    const auto uploads = requests("funzone_scores.php");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0]["game_id"], "1");
    EXPECT_EQ(uploads[0]["questions"], key::fzQArr().texts().join(','));
    EXPECT_EQ(uploads[0]["questions"].split(',').size(), 3);
    EXPECT_EQ(uploads[0]["answers"], answered + ",no");
    EXPECT_EQ(uploads[0]["timetaken"].split(',').size(), 2);

    // The game-over buttons come to rest on the panel, not below its edge.
    run(1500);
    // Counted so that the loop cannot pass by finding no buttons at all.
    int buttons = 0;
    for (const drive::Sighting& control : driver().controls())
        if (control.path.contains("sendmc/")) {
            ++buttons;
            const Node* card = control.node->parentNode();
            EXPECT_TRUE(card->sceneBoundingRect().contains(control.node->sceneBoundingRect()))
                << control.path.toStdString();
        }
    EXPECT_EQ(buttons, 3);

    // Another go fetches the game again and starts on empty lists.
    tap("sendmc/retry_btnmc");
    waitFor("answer_btn0");
    EXPECT_EQ(requests("quick_sums.so").size(), 2u);
    EXPECT_EQ(key::fzQArr.size(), 1);
    EXPECT_EQ(key::fzUserAArr.size(), 0);
    EXPECT_EQ(key::fzQcounter(), 0);
    // Ended on its first sum, this game has one unanswered question, so the upload is a single
    // "no".
    tap("finish_btnmc");
    waitFor("sendmc/backbtn");
    ASSERT_EQ(requests("funzone_scores.php").size(), 2u);
    EXPECT_EQ(requests("funzone_scores.php")[1]["answers"], "no") << "none of the first game's answers";

    // The back key leaves the game for the list, which now counts the play.
    back();
    waitFor("funzone_cat_btnmc0");
    EXPECT_FALSE(key::fzstreaks);
    EXPECT_FALSE(canTap("answer_btn0"));
    EXPECT_EQ(key::backkeypos(), "funzone");
}

// A play counts even when no sum was answered: the list goes from 0 to 1 although the upload holds
// only "no".
TEST_F(FunZone, TheGamesBackButtonReturnsToTheListAndCountsThePlay) {
    openFunZone();
    tap("funzone_cat_btnmc0");
    waitFor("answer_btn0");
    tap("finish_btnmc");
    tap("sendmc/toppers_btn");
    waitFor("toppers/back_btn");
    EXPECT_EQ(key::curfunzoneid(), "1");
    ASSERT_EQ(requests("funzone_toppers").size(), 1u);
    EXPECT_EQ(requests("funzone_toppers")[0]["game_id"], "1");
    // The first step back closes just the list of toppers. The game-over panel is still there
    // beneath it, and its own button then leaves the game.
    back();
    EXPECT_FALSE(canTap("toppers/back_btn"));
    tap("sendmc/backbtn");
    waitFor("funzone_cat_btnmc0");
    run(1500);
    EXPECT_EQ(textAt("funzone_cat_btnmc0/x_txt"), "Played : 1 Times");
    EXPECT_EQ(requests("funzone_scores.php")[0]["answers"], "no");

    tap("funzone_mc/backbtncat");
    waitFor("trainnow_btn");
    EXPECT_EQ(key::backkeypos(), "tryorbat");
}

TEST_F(FunZone, AGameThatArrivesAfterTheStudentLeftDoesNotRun) {
    openFunZone();
    // Held before the tap, so the game file is still on its way when the student goes back to the
    // list.
    hold("quick_sums.so");
    tap("funzone_cat_btnmc0");
    waitFor("backtogames_btn");
    back();
    waitFor("funzone_cat_btnmc0");
    release("quick_sums.so");
    // Gives the late file time to do something, as the checks below would pass at once if it had
    // not yet arrived.
    run(2000);
    EXPECT_FALSE(key::fzstreaks);
    EXPECT_TRUE(key::fzQArr().isEmpty());
    EXPECT_FALSE(canTap("answer_btn0"));
}

TEST_F(FunZone, AGameFileThatIsNotASingleNameIsNotOffered) {
    reachTheZones();
    // The first of the two games names a path that climbs out of its folder. It is dropped from
    // the list rather than shown disabled, so Quick Sums, second in the reply, takes button 0 and
    // the total is 1.
    replyWith("get_funzone_topics.php",
              "success-$^$-2-$^$-Bad-$-Quick Sums-$^$-9-$-1-$^$-0-$-0-$^$-../../evil.so-$-quick_sums.so-$^$-5-$-10");
    tap("funzone_btnmc");
    waitFor("funzone_cat_btnmc0");
    run(1500);
    EXPECT_EQ(textAt("funzone_cat_btnmc0/title_txt"), "Quick Sums");
    EXPECT_FALSE(canTap("funzone_cat_btnmc1"));
    EXPECT_EQ(key::totalFunzoneCats(), 1);
}

} // namespace

} // namespace velmora
