// The forms that send a message, the chat offer, the reactions and the rating prompts, on the real main module.
#include "contracts/learning.h"
#include "navigation/main_module.h"
#include "platform/settings.h"
#include "registry/keys/funzone.h"
#include "registry/keys/learning.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"

namespace velmora {
namespace {

// Screens are opened directly on the running main module instead of by the taps that lead to them,
// so a test sets the registry values that a screen reads before it calls `open`.
class Messages : public MainModule {
protected:
    void open(MainScreen screen) {
        mainScreen(screen).open();
        run(1000);
    }
    Node* node(const QString& path) { return key::main_base.clip()->find(path); }
};

// The refusal is given for one request only, so the second tap on the same form goes through.
// Nothing is typed again in between, which shows that the form kept its text.
TEST_F(Messages, FeedbackArrivesAsTypedAndIsGivenOnlyOnSuccess) {
    start("feedback_given=no");
    practise();
    key::feedbacktype = "more"; // as the game menu's button sets it
    open(Screen::feedbackmc);
    EXPECT_EQ(get("backkeypos"), "feed_back");

    replyWith("velmorafeedback.php", "failed,busy");
    // The spaces, "&", "=" and "+" are characters that would change or split a query if they were
    // sent as they are. In the address they appear encoded, "a&b=c" as "a%26b%3Dc", and they read
    // back as typed.
    fill("feedbackmc/fb_txt", " a&b=c  + more ");
    tap("feedbackmc/sub_btn");
    run(500);
    EXPECT_TRUE(shows("That did not go through")) << "a refusal returns to the form";
    EXPECT_FALSE(key::feedback_given());

    tap("feedbackmc/sub_btn");
    waitForText("Thank you for telling us!");
    const auto sent = requests("velmorafeedback.php");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["msg"], " a&b=c  + more ");
    EXPECT_EQ(sent[1]["ref"], "more");
    EXPECT_EQ(sent[1].request.contentType, "text/xml");
    EXPECT_TRUE(sent[1].request.url.contains("msg=%20a%26b%3Dc"));
    EXPECT_TRUE(key::feedback_given());

    tap("feedbackmc/close_btnmc");
    // Closing puts back the default source, so the "more" set above does not stick to the next
    // feedback.
    EXPECT_EQ(get("feedbacktype"), "direct");
}

TEST_F(Messages, ATopicRequestNamesWhereItCameFromAndCanAlwaysBeClosed) {
    start();
    practise();
    open(Screen::feedbackmconcert);
    tap("fck3");
    EXPECT_EQ(textAt("feedbackmconcert/fb_txt"), "Excellent and Fantastic");
    // The reply is kept back so that the form is seen while it waits, when the way out must still
    // work.
    hold("velmorafeedback.php");
    tap("feedbackmconcert/sub_btn");
    run(500);
    EXPECT_TRUE(canTap("feedbackmconcert/close_btnmc")) << "a reply that never comes strands nobody";
    tap("feedbackmconcert/close_btnmc");
    EXPECT_EQ(static_cast<Clip*>(node("feedbackmconcert"))->state(), 1);
    EXPECT_TRUE(
        requests("velmorafeedback.php").at(0).request.url.startsWith(settings().secondHost + "/velmorafeedback"));
}

TEST_F(Messages, NeedHelpTriesThreeTimesThenGivesTheFormBack) {
    start();
    practise();
    open(Screen::needhelpmc);
    EXPECT_EQ(get("backkeypos"), "need_help");
    fill("needhelpmc/query_txt", "How do I win the Black belt?");
    // One refusal for each try that a single tap makes. After these three the server answers as
    // usual, so the later tap succeeds.
    for (int refusal = 0; refusal < 3; ++refusal)
        replyWith("need_help.php", "failed-$-later");
    tap("needhelpmc/sub_btn");
    // Long enough for all three tries, with the pauses between them, to be over before they are
    // counted.
    run(10'000);

    const auto sent = requests("need_help.php");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0]["namevar"], "Click here") << "an untouched box is sent as it reads";
    EXPECT_EQ(sent[2]["queryvar"], "How do I win the Black belt?");
    EXPECT_EQ(events().count("form_submited"), 3);
    EXPECT_TRUE(shows("That did not go through"));

    tap("needhelpmc/sub_btn");
    waitForText("Thank you! Your question has been saved.");
}

TEST_F(Messages, TheChatIsConfirmedOnlyWhenTheRequestWentThrough) {
    start("showchatwindow=yes");
    practise();
    open(Screen::chatpop);
    // Fails one request. The offer must outlive it, so that the same button can be tapped again
    // and only the request that went through withdraws the offer.
    failRequest("requestchat.php");
    tap("echat_btnmc");
    run(500);
    EXPECT_TRUE(key::showchatwindow());
    EXPECT_TRUE(canTap("echat_btnmc"));

    tap("echat_btnmc");
    waitFor("ecclose_btnmc1");
    EXPECT_FALSE(key::showchatwindow());
    tap("ecclose_btnmc1");

    // Opened although the offer has been used up: the clip has to stay in its first state.
    mainScreen(Screen::chatwindowmc).open();
    run(500);
    EXPECT_EQ(static_cast<Clip*>(node("chatwindowmc"))->state(), 1) << "no chat is on offer any more";
}

TEST_F(Messages, AReactionIsSentForTheTopicWhoseCountsWereShownAndItsBarsFollowTheCounts) {
    start();
    practise();
    key::topicIdArray = Fields{"642", "795", "3"};
    key::reactedornotArr = Fields{"no", "no", "no"};
    // The current topic and the topic being rated differ on purpose. A reaction sent for the wrong
    // one would carry 642 in place of 795 and mark the first entry instead of the second.
    key::curtopicid = "642";
    key::ratingtopicid = "795";
    replyWith("get_topicreactions.php", "success-$-23,40,0,0,1");
    open(Screen::topicratingmc);
    run(4000);
    // The largest count is 40, so 23 gives 0.575, which rounds up to 0.58 of the full 250: a bar
    // 145 wide.
    EXPECT_DOUBLE_EQ(node("topicratingmc/bar1")->size().width(), 0.58 * 250);
    EXPECT_EQ(textAt("topicratingmc/txt2"), "40");

    tap("topicratingmc/re_btn");
    tap("topicratingmc/wow_btn");
    run(1500);
    const auto reaction = requests("update_topicreactions.php");
    ASSERT_EQ(reaction.size(), 1u);
    EXPECT_EQ(reaction[0]["topic_id"], "795");
    EXPECT_EQ(reaction[0]["reactiontype"], "3");
    // Topic 795 is second in the list of topics, so only the second mark turns to "yes": the two
    // lists go by position.
    EXPECT_EQ(key::reactedornotArr(), (Fields{"no", "yes", "no"}));
    EXPECT_EQ(get("curtopicid"), "642");
    EXPECT_EQ(requests("get_topicreactions.php").size(), 2u) << "the new counts follow the reaction";
    waitFor("topicratingmc/re_btn");
}

TEST_F(Messages, RatingTheAppOpensTheStoreAndLaterIsOfferedOnlyWhenAllowed) {
    start("rateitwithlater=no");
    practise();
    open(Screen::ratethisappmc);
    EXPECT_EQ(get("backkeypos"), "rate_this_app");
    EXPECT_FALSE(canTap("later_btnmc"));
    tap("ratethisapp_btnmc");
    run(500);
    EXPECT_EQ(driver().device().openedUrls, QStringList{settings().appStorePage()});
    EXPECT_EQ(requests("app_rateit.php").size(), 1u);
    EXPECT_TRUE(events().contains("rateit_clicked"));

    // The choice is read as the screen opens, so it is opened again after the change.
    key::rateitwithlater = true;
    open(Screen::ratethisappmc);
    tap("later_btnmc");
    EXPECT_TRUE(events().contains("rateit_later"));
}

TEST_F(Messages, CountsRefusedOrOnTheirWayStillOfferTheReactionsAndAClose) {
    start();
    practise();
    key::topicIdArray = Fields{"642"};
    key::reactedornotArr = Fields{"no"};
    key::ratingtopicid = "642";
    // A refusal, an empty reply and a "success" without counts must all look the same to the
    // child: a line that says so, and a close that works.
    for (const char* refusal : {"failed-$-busy", "", "success"}) {
        replyWith("get_topicreactions.php", refusal);
        open(Screen::topicratingmc);
        EXPECT_TRUE(shows("No counts just now")) << refusal;
        tap("topicratingmc/close_btn");
        EXPECT_FALSE(shows("No counts just now")) << refusal;
    }

    // With the counts still on their way a reaction can be given all the same, and it is marked
    // and sent without waiting for them.
    hold("get_topicreactions.php");
    open(Screen::topicratingmc);
    EXPECT_TRUE(shows("Counting everybody's reactions"));
    tap("topicratingmc/re_btn");
    tap("topicratingmc/love_btn");
    run(500);
    EXPECT_EQ(key::reactedornotArr(), Fields{"yes"});
    EXPECT_EQ(requests("update_topicreactions.php").at(0)["topic_id"], "642");
}

/// A trick playing on the real player, with its panel of stars opened over it.
class TrickStars : public Messages {
protected:
    // Starts the app afresh, so a test may call it more than once. The panel is opened straight
    // over the playing trick, without waiting for the trick to reach its end.
    void openStars() {
        start();
        practise();
        moveMainRoot(root::vx);
        tap("trickbtnmc0/btn");
        waitFor("skip_btn");
        ScreenHandle(mainScreen(Screen::trickmc).clip()->find("rateitmc1")).open();
        run(800);
    }

    /// The player's end controls have slid in.
    bool handedBack() {
        // Each call lets a second pass. A false result therefore means that the controls had not
        // come in after that second, not merely that they were late by a frame.
        run(1000);
        return canTap("trickmc/replay_btnmc");
    }
};

TEST_F(TrickStars, ATrickGetsTheLastStarsTappedAndHandsBackOnceThanked) {
    openStars();
    tap("rateitmc1/s4/btn");
    // The second tap replaces the first rather than adding to it, so the rating sent is 2.
    tap("rateitmc1/s2/btn");
    EXPECT_FALSE(canTap("rateitmc1/close_btnmc")) << "no way out before sending";
    EXPECT_FALSE(handedBack());
    tap("rateitmc1/sub_btn");
    waitForText("Thank you for your stars!");
    EXPECT_EQ(requests("tricks_rateit.php").at(0)["rating"], "2");
    EXPECT_EQ(requests("tricks_rateit.php").at(0)["msg"], "");
    tap("rateitmc1/close_btnmc");
    EXPECT_TRUE(handedBack());
}

TEST_F(TrickStars, RefusedStarsSaySoAndTheCloseHandsBack) {
    // An empty reply must be handled like a plain refusal. Each one gets its own fresh start,
    // because the close ends the panel.
    for (const char* refusal : {"failed,busy", ""}) {
        openStars();
        replyWith("tricks_rateit.php", refusal);
        tap("rateitmc1/sub_btn");
        waitForText("Your stars could not be sent just now.");
        EXPECT_FALSE(canTap("rateitmc1/sub_btn")) << "nothing is sent again";
        tap("rateitmc1/close_btnmc");
        EXPECT_TRUE(handedBack()) << refusal;
        EXPECT_FALSE(shows("Rate this trick"));
    }
}

TEST_F(TrickStars, StarsOnTheirWayCloseWithThePlayer) {
    openStars();
    hold("tricks_rateit.php");
    tap("rateitmc1/sub_btn");
    waitForText("Sending your stars..");
    EXPECT_TRUE(canTap("rateitmc1/close_btnmc")) << "a reply that never comes strands nobody";
    // The first step back takes the panel away with the player while the stars are still being
    // sent. The reply let go afterwards finds no panel, and must not open one.
    pressBack();
    release("tricks_rateit.php");
    run(1000);
    EXPECT_FALSE(shows("Rate this trick"));
    EXPECT_FALSE(shows("Thank you for your stars!"));
    pressBack();
    EXPECT_FALSE(shows("Rate this trick")) << "nor does it come back over the chapters";
}

} // namespace
} // namespace velmora
