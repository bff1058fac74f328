/*
 * Follows congratulations both ways: choosing belt winners to congratulate, drawing and uploading
 * the card, and receiving wishes from others. Canned server replies and shared keys set up each
 * screen, which is then played directly from its frame 2. Results are read from what can be
 * tapped, the logged events and the requests sent. Two small functions, which pick the first
 * winner and word the senders' line, are also checked on their own.
 */
#include "navigation/main_module.h"
#include "platform/display/images.h"
#include "registry/keys/play.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "sharing/congratulations.h"
#include "support/signing_in.h"

#include <QUrlQuery>

namespace velmora {
namespace {

using testing::Contains;

class Congratulations : public MainModule {
protected:
    // Practice logs events and sends requests of its own, which are dropped so that the tests see
    // theirs alone.
    void SetUp() override {
        start();
        practise();
        forgetEvents();
        forgetRequests();
    }

    // Looks directly under the main base, where these screens are opened.
    bool isOpen(const char* screen) { return ScreenHandle(key::main_base.node()).child(screen).isOpen(); }
};

TEST_F(Congratulations, TheGridShowsTheAchieversThereAreFromTheLevelsCleared) {
    QStringList names, belts, ids;
    for (int index = 0; index < 25; ++index) {
        names << "Kid " + QString::number(index);
        belts << "Yellow";
        ids << QString::number(100 + index);
    }
    // The reply has four parts: the word success, then names, belts and ids, each a comma list in
    // the same order. One winner is the same place in all three.
    replyWith("getcongratslist.php", "success-$-" + names.join(',') + "-$-" + belts.join(',') + "-$-" + ids.join(','));
    set("levelclearedcount=2");
    driver().play("congscreenmc", 2);
    waitFor("proceedmc");
    run(500);
    shot("congratulate achievers");
    // Ten winners are skipped for each level cleared, so two levels start the grid at Kid 20. Of
    // 25 winners five remain, which fill cong0 to cong4.
    EXPECT_TRUE(shows("Kid 20"));
    EXPECT_FALSE(shows("Kid 19"));
    EXPECT_TRUE(canTap("cong4"));
    EXPECT_FALSE(canTap("cong5"));
    EXPECT_THAT(events(), Contains("congratulate_belt_achievers_displayed"));

    tap("cong1");
    EXPECT_THAT(events(), Contains("deselect_the_belt_achiever"));
    // One winner was unticked just before, so this tap ticks everybody again instead of clearing
    // the ticks.
    tap("checkmc");
    EXPECT_THAT(events(), Contains("reselect_all_the_belt_achiever"));
    tap("proceedmc");
    EXPECT_THAT(events(), Contains("congratulate_clicked"));
    run(2500);
    EXPECT_FALSE(isOpen("congscreenmc"));

    // Four levels skip 40. From five on the list starts at the beginning again, as it does when no
    // count is known.
    EXPECT_EQ(firstAchieverShown("4"), 40);
    EXPECT_EQ(firstAchieverShown("5"), 0);
    EXPECT_EQ(firstAchieverShown("none"), 0);
}

TEST_F(Congratulations, CongratulateWaitsForSomebodyToBeTicked) {
    replyWith("getcongratslist.php", "success-$-Ravi,Meera-$-Yellow,Green-$-21,22");
    driver().play("congscreenmc", 2);
    waitFor("proceedmc");
    tap("cong0");
    tap("cong1");
    // Both winners are unticked. The button stays in view but takes no taps until somebody is
    // ticked.
    EXPECT_FALSE(canTap("proceedmc")) << "no wishes to send";
    EXPECT_TRUE(shows("Congratulate"));
    shot("congratulate nobody ticked");
    tap("cong1");
    EXPECT_TRUE(canTap("proceedmc"));
    // Empties the selection once more, so that the box has to bring both back.
    tap("cong1");
    tap("checkmc");
    ASSERT_TRUE(canTap("proceedmc")) << "everybody ticked again";
    tap("proceedmc");
    waitForText("Your wishes are on their way!");
}

/// A new student in the whole app, with no belt winners on the server but the ones a test makes up.
class NoBeltWinners : public Journey, public testing::WithParamInterface<const char*> {};

TEST_P(NoBeltWinners, OfferOnlyTheWayBack) {
    signUp(*this);
    if (const QString list = GetParam(); !list.isEmpty()) {
        replyWith("getcongratslist.php", list);
        // One cleared level skips ten winners and the list has two, so nobody is left to show.
        key::levelclearedcount = 1;
    }
    driver().play("congscreenmc", 2);
    waitForText("No new belt winners yet.");
    EXPECT_FALSE(canTap("checkmc"));
    EXPECT_FALSE(canTap("proceedmc"));
    tap("congscreenmc/close_btnmc");
    run(500);
    EXPECT_FALSE(shows("belt winners"));
    // The screen underneath must take taps again once this one is closed.
    EXPECT_TRUE(canTap("c1"));
}

INSTANTIATE_TEST_SUITE_P(Congratulations, NoBeltWinners,
                         testing::Values("", // what the server has for a new student: nobody
                                         "success-$-Ravi,Meera-$-Yellow,Green-$-21,22")); // fewer than the levels skip

TEST_F(Congratulations, TheCardIsUploadedEvenWhenAPhotoIsMissing) {
    set("loggedin=yes sname=Asha rname=Ravi s_id=17 r_id=23 congratsvar=belt showlist=true rimage=none");
    // Nothing answers at this address, and the other photo is "none", so the card has to be
    // finished without either.
    key::simage = "https://127.0.0.1:1/gone.jpg";
    key::congratulatemsg = "Well done on the Yellow Belt!";
    // Eight winners without pictures, matched by place to the eight names below.
    key::congratulatedimglist = QStringList(8, "none").join("^-^");
    key::congratulatednamelist = QString("A^-^B^-^C^-^D^-^E^-^F^-^G^-^H");
    driver().play("congratulatemc", 2);
    waitFor("velmora_btnmc");
    run(500);
    shot("congratulation card");
    const auto sent = requests("sharecongratulateimg.php");
    ASSERT_EQ(sent.size(), 1u);
    const QUrlQuery query(QUrl(sent[0].request.url).query());
    // The name starts with the sender's id twice and has five digits that differ from run to run,
    // so a pattern is matched.
    EXPECT_TRUE(
        QRegularExpression("^17_17_\\d{5}_congratulate\\.jpg$").match(query.queryItemValue("filename")).hasMatch());
    EXPECT_EQ(query.queryItemValue("sid") + query.queryItemValue("rid") + query.queryItemValue("congratsvar"),
              "1723belt");
    // The body must decode to a picture of the card's full size, not merely be present.
    EXPECT_EQ(decodeImage(sent[0].request.body).size(), congratulatemc_370::cardSize);
    // Eight winners were given, but the card has no place numbered 6, so the last ones are left
    // out.
    EXPECT_TRUE(key::main_base.node()->find("congratulatemc/congmc/listcontainer/congimgmc5"));
    EXPECT_FALSE(key::main_base.node()->find("congratulatemc/congmc/listcontainer/congimgmc6"));
}

TEST_F(Congratulations, TheReceivedScreenNamesWhoIsThereAndReportsTheCount) {
    key::cong_nameArr = Fields{"Meera", "Kabir", "Ravi"};
    driver().play("congrats_screen_mcz", 2);
    waitFor("acpt_btn");
    run(1000);
    shot("congratulations received");
    // The count is not fixed: anything from 4 to 12 will do, but the same number must be reported
    // when the wishes are accepted.
    const int count = key::congcount();
    EXPECT_TRUE(count >= 4 && count <= 12);
    tap("acpt_btn");
    run(1500);
    EXPECT_EQ(requests("sendcongratscount.php").at(0)["congcount"], QString::number(count));
    EXPECT_FALSE(isOpen("congrats_screen_mcz"));
    EXPECT_EQ(get("showcongpopup"), "no");

    const Fields ten{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    // From a long list three names are taken from the end, passing over every other one: places 9,
    // 7 and 5 of ten are j, h and f. A list of three is shown whole and in its own order.
    EXPECT_EQ(congratulatorsLine(ten, 4), "From j, h, f and others.");
    EXPECT_EQ(congratulatorsLine(Fields{"Meera", "Kabir", "Ravi"}, 2), "From Meera, Kabir, Ravi and others.");
}

} // namespace
} // namespace velmora
