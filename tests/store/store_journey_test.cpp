#include "registry/keys/account.h"
#include "registry/keys/navigation.h"
#include "registry/keys/shell.h"
#include "registry/keys/store.h"
#include "support/signing_in.h"

#include "platform/storage/storage.h"

#include <QDir>
#include <QJsonDocument>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int lollipop = 1500;
constexpr int doughnut = 3000;

/// A returning student, the real store on the native panel, and the real server.
class StoreJourney : public Journey {
protected:
    /// Gives the student coins or diamonds on the server, and starts the app again so that it knows them.
    void returnWith(const QString& endpoint, const QString& name, int amount) {
        returnAsStudent(*this);
        askServer(net::Form(endpoint, {{"stud_id", key::stud_id}, {name, amount}}));
        returnAsStudent(*this);
    }
    void returnWithCoins(int coins) { returnWith("update_velmora_coins.php", "total_coins", coins); }
    /// Leaves the native panel, so that a screen that nothing opens can be played on the main root.
    void leavePanel() {
        tap("student_panel/practice_btn");
        waitForText("pick a subject");
    }

    void openSweets() {
        tap("student_panel/store_btn");
        tap("sccatobj_1");
        waitFor("storebtnmc_1/bnbtn");
    }
    void buyFirstGift(const QString& recipient = {}) {
        tap("storebtnmc_1/bnbtn");
        if (!recipient.isEmpty())
            tapText(recipient);
        tap("confirm_btnmc");
    }
    QStringList serverProfile() {
        return askServer(net::Form("getstudentprofile_new.php", {{"stud_id", key::stud_id}})).text().split("-$^$-");
    }
    QStringList files(const QString& pattern) {
        return QDir(dataPath("server/outbox")).entryList({pattern}, QDir::Files);
    }
};

TEST_F(StoreJourney, AGiftForMotherIsPaidOnceAndOutlastsARestart) {
    returnWithCoins(4000);
    openSweets();
    buyFirstGift("My Mother");
    waitFor("buysuccessmsg/back_m");
    EXPECT_EQ(textAt("buysuccessmsg/bars_txt"), "2500");
    tap("buysuccessmsg/close_btnmc");
    EXPECT_EQ(textAt("coins_txt"), "2500");
    const auto purchases = requests("buyvelmoragifts.php");
    ASSERT_EQ(purchases.size(), 1U);
    EXPECT_EQ(purchases[0]["objfor"], "My Mother");
    EXPECT_EQ(purchases[0]["objcoins"], "1500");
    EXPECT_EQ(purchases[0]["objcatid"], "1");
    EXPECT_THAT(serverProfile().join("|").toStdString(), HasSubstr("Lollipop"));

    // The gift now shows its buyer, who leads to their profile.
    tap("back_btn1");
    tap("sccatobj_1");
    waitFor("storebtnmc_1/giftbuyerbtnmc1_1");
    EXPECT_EQ(textAt("giftbuyerbtnmc1_1/name_txt"), "Asha Rao");
    run(1500);
    shot("store-buyer");
    tap("giftbuyerbtnmc1_1");
    EXPECT_EQ(key::profilestud_id(), key::stud_id());
    tap("studprofilemc/gifts_btn");
    waitForText("For My Mother!");
    run(1500);
    EXPECT_EQ(textAt("mothergiftsmc/pitembtnmc0/name_txt"), "Lollipop");

    returnAsStudent(*this);
    EXPECT_EQ(key::totalcoins(), 4000 - lollipop);
}

TEST_F(StoreJourney, TheCloseButtonLeadsBackToThePanelTheStoreWasOpenedFrom) {
    returnAsStudent(*this);
    tap("student_panel/store_btn");
    tap("close_btnmc1");
    waitFor("student_panel/store_btn");
    EXPECT_EQ(key::callfromane(), false);

    // Back from the gifts to the categories asks for no list of categories again.
    openSweets();
    forgetRequests();
    tap("back_btn1");
    waitFor("sccatobj_2");
    EXPECT_TRUE(requests("app_giftcatlist.xml").empty());
    tap("sccatobj_2");
    waitFor("storebtnmc_1/bnbtn");
    EXPECT_EQ(requests("gift_2_store.xml").size(), 1U);
    EXPECT_EQ(textAt("numoftotq_txt"), "1 of 5");
}

TEST_F(StoreJourney, OnlyTheGiftsThatAreListedAndInStockCanBeBought) {
    returnAsStudent(*this);
    QString list = "<gifts><total>9</total>";
    const std::vector<std::pair<const char*, QStringList>> columns{
        {"objname", {"Kite", "Drum", "Bell", "Yo-Yo", "Crayon"}},
        {"objpath", {"kite", "drum", "bell", "yo-yo", "crayon"}},
        {"objprice", {"10", "20", "30", "40", "50"}},
        {"objid", {"203", "603", "601", "202", "701"}},
        {"objstock", {"0", "", "05", "many", "10"}}};
    for (const auto& [name, values] : columns)
        list += QString("<%1><v>%2</v></%1>").arg(name, values.join("</v><v>"));
    replyWith("gift_1_store.xml", list + "</gifts>");
    tap("student_panel/store_btn");
    tap("sccatobj_1");
    waitForText("1 of 5");
    EXPECT_ANY_THROW(driver().clip("storebtnmc_6"));
    // The pages beside the one shown are off the stage, so their buttons are looked at, not tapped.
    for (const auto& [tile, buyable] : {std::pair{"storebtnmc_1", false},
                                        {"storebtnmc_2", false},
                                        {"storebtnmc_3", true},
                                        {"storebtnmc_4", false},
                                        {"storebtnmc_5", true}})
        EXPECT_EQ(driver().clip(tile).find("bnbtn")->isVisible(), buyable) << tile;

    // A swipe of 20 units turns the page; one of 19 does not.
    const QPointF middle(200, 220);
    driver().drag(middle, {-19, 0});
    run(800);
    EXPECT_EQ(textAt("numoftotq_txt"), "1 of 5");
    EXPECT_FALSE(canTap("ra_btnmc"));
    driver().drag(middle, {-20, 0});
    run(800);
    EXPECT_EQ(textAt("numoftotq_txt"), "2 of 5");
    EXPECT_TRUE(canTap("ra_btnmc"));
}

TEST_F(StoreJourney, AGiftShowsAtMostThreeOfItsBuyersOrAsksForTheFirst) {
    returnAsStudent(*this);
    replyWith("getrecentbuyers_app.php", "success-$-1,2,3,4,5-$-Asha,Ravi,Meera,Kabir,Zoya-$-A,B,C,D,E-$-K,L,M,N,O");
    replyWith("getrecentbuyers_app.php", "success-$-none-$-none-$-none-$-none");
    tap("student_panel/store_btn");
    tap("sccatobj_1");
    waitForText("1 of 5");
    run(1000);
    // The tiles ask at once, so either of the first two may have had either reply.
    int withThree = 0, withInvitation = 0;
    for (const char* tile : {"storebtnmc_1", "storebtnmc_2"}) {
        const Node* strip = driver().clip(tile).find("recentbuyers");
        EXPECT_EQ(strip->find("giftbuyerbtnmc1_4"), nullptr);
        withThree += strip->find("giftbuyerbtnmc1_3") != nullptr;
        withInvitation += strip->find("msg_txt") != nullptr;
    }
    EXPECT_EQ(withThree, 1);
    EXPECT_EQ(withInvitation, 1);
}

TEST_F(StoreJourney, TheExactPriceIsEnoughAndOneCoinShortIsNot) {
    returnWithCoins(lollipop);
    openSweets();
    key::totalcoins = lollipop - 1;
    tap("storebtnmc_1/bnbtn");
    waitFor("notenoughcoinsmsg/close_btnmc");
    EXPECT_EQ(textAt("notenoughcoinsmsg/price_txt"), "1500");
    EXPECT_EQ(textAt("notenoughcoinsmsg/bars_txt"), "1499");
    tap("notenoughcoinsmsg/close_btnmc");

    key::totalcoins = lollipop;
    buyFirstGift();
    waitFor("buysuccessmsg/back_m");
    EXPECT_EQ(key::totalcoins(), 0);
    EXPECT_EQ(requests("buyvelmoragifts.php").back()["objfor"], "Myself");
}

TEST_F(StoreJourney, TheShareFollowsTheSuccessAndARefusalSaysSo) {
    returnWithCoins(4000);
    key::loggedin = "yes";
    openSweets();
    replyWith("buyvelmoragifts.php", "failed-$-This gift is out of stock.");
    buyFirstGift();
    waitForText("This gift is out of stock.");
    EXPECT_EQ(key::totalcoins(), 4000);
    EXPECT_TRUE(requests("share_auto_img.php").empty());
    tap("buysuccessmsg/close_btnmc");

    forgetRequests();
    buyFirstGift();
    waitFor("buysuccessmsg/back_m");
    run(500);
    QStringList order;
    for (const auto& exchange : requests())
        if (exchange.file() == "buyvelmoragifts.php" || exchange.file() == "share_auto_img.php")
            order << exchange.file();
    EXPECT_THAT(order, ElementsAre("buyvelmoragifts.php", "share_auto_img.php"));
    EXPECT_EQ(requests("share_auto_img.php")[0]["gift"], "Lollipop");

    tap("buysuccessmsg/close_btnmc");
    tap("storebtnmc_1/bnbtn");
    tap("ckmc");
    tap("confirm_btnmc");
    waitFor("buysuccessmsg/back_m");
    run(500);
    ASSERT_EQ(requests("update_count_not_shared.php").size(), 1U);
    EXPECT_EQ(requests("update_count_not_shared.php")[0]["type"], "gift_not_shared");
}

TEST_F(StoreJourney, ALateReplyTakesItsOwnPriceFromTheBalanceOfNow) {
    returnWithCoins(4000);
    openSweets();
    hold("buyvelmoragifts.php");
    buyFirstGift();
    back();
    waitFor("student_panel/store_btn");

    // Another gift is tapped before the reply comes, and coins are won meanwhile.
    openSweets();
    tap("la_btnmc");
    tap("storebtnmc_2/bnbtn");
    EXPECT_EQ(key::buyobjcoins(), doughnut);
    tap("confirmbuymsg/card/close_btnmc");
    key::totalcoins += 200;

    release("buyvelmoragifts.php");
    run(1000);
    EXPECT_EQ(key::totalcoins(), 4000 + 200 - lollipop);
    EXPECT_FALSE(canTap("buysuccessmsg/back_m"));
}

TEST_F(StoreJourney, ARedemptionWaitsForItsAnswerAndGoesOnOnlyAfterSuccess) {
    returnWith("update_diamonds.php", "diamonds", 150);
    ASSERT_EQ(key::totaldiamonds(), 150);
    leavePanel();
    driver().play("walletmc", 2);

    tap("dlt_2");
    waitFor("dsorrymc/close_btn");
    tap("dsorrymc/close_btn");

    replyWith("redeemdiamonds.php", "failed-$-Please give a number for the payout.");
    tap("dlt_1");
    tap("submit_btn");
    waitForText("Please give a number for the payout.");
    EXPECT_FALSE(canTap("tclose_btn"));
    EXPECT_EQ(key::totaldiamonds(), 150);

    forgetRequests();
    hold("redeemdiamonds.php");
    tap("submit_btn");
    EXPECT_FALSE(canTap("submit_btn"));
    release("redeemdiamonds.php");
    waitFor("tclose_btn");
    ASSERT_EQ(requests("redeemdiamonds.php").size(), 1U);
    EXPECT_EQ(requests("redeemdiamonds.php")[0]["amount_paid"], "5");
    EXPECT_EQ(key::totaldiamonds(), 50);
    EXPECT_EQ(files("*-payout.json").size(), 1);
}

TEST_F(StoreJourney, APayoutNumberIsAskedForBeforeTheFirstRedemption) {
    returnWith("update_diamonds.php", "diamonds", 150);
    leavePanel();
    key::paytmphone = "none";
    driver().play("walletmc", "cg");
    waitFor("addpaytmphnum_btnmc");
    EXPECT_FALSE(canTap("redeemnow_btnmc"));
    tap("redeemlater_btnmc");

    driver().play("walletmc", 2);
    tap("dlt_1");
    fill("ppnum", "987654321");
    tap("submit_btn");
    waitForText("Please Enter Mobile Number!");
    EXPECT_TRUE(requests("update_paytmphone.php").empty());
    fill("ppnum", "9333333333");
    tap("submit_btn");
    waitFor("cnfrm_order/submit_btn");
    EXPECT_EQ(key::paytmphone(), "9333333333");
    EXPECT_EQ(textAt("cnfrm_order/ds"), "100");

    tap("cnfrm_order/submit_btn");
    waitFor("tclose_btn");
    const QStringList payouts = files("*-payout.json");
    ASSERT_EQ(payouts.size(), 1);
    const auto payout = storage::readFile(dataPath("server/outbox/" + payouts[0]));
    EXPECT_EQ(QJsonDocument::fromJson(payout.value_or(QByteArray()))["to"].toString(), "9333333333");
}

TEST_F(StoreJourney, AListThatIsRefusedIsAskedThriceThenLeft) {
    returnAsStudent(*this);
    leavePanel();
    key::myrefcode = "none";
    const QString before = key::backkeypos();
    for (int refusal = 0; refusal < 3; ++refusal)
        replyWith("getreferralcode.php", "failed");
    driver().play("refnearnmc", 2);
    run(10'000);
    EXPECT_EQ(requests("getreferralcode.php").size(), 3U);
    EXPECT_EQ(key::backkeypos(), before);
    EXPECT_FALSE(canTap("refnearnmc/close_btn"));

    driver().play("refnearnmc", 2);
    waitFor("myref_btn");
    EXPECT_EQ(textAt("refnearnmc/myrefcode"), key::myrefcode());

    // A count beyond the names that came shows only the names.
    replyWith("getmyreferrals.php", "success-$-5-$-Ravi,Meera-$-4 Mar 2026,5 Mar 2026-$-10,10");
    tap("myref_btn");
    waitFor("close1_btn");
    EXPECT_EQ(textAt("refhist_2/ds"), "Meera");
    EXPECT_EQ(textAt("refhist_2/nu"), "2");
    EXPECT_EQ(textAt("refhist_3/ds"), "");
}

TEST_F(StoreJourney, TheBackKeyClosesTheReferralsListWithItsScreen) {
    returnAsStudent(*this);
    leavePanel();
    const QString before = key::backkeypos();
    driver().play("refnearnmc", 2);
    waitFor("myref_btn");
    replyWith("getmyreferrals.php", "success-$-1-$-Ravi-$-4 Mar 2026-$-10");
    tap("myref_btn");
    waitFor("close1_btn");
    back();
    run(500);
    EXPECT_FALSE(canTap("close1_btn"));
    EXPECT_FALSE(shows("Ravi"));
    EXPECT_EQ(key::backkeypos(), before);

    // Opened again, it asks afresh rather than showing the old list.
    driver().play("refnearnmc", 2);
    waitFor("myref_btn");
    EXPECT_FALSE(shows("Ravi"));
}

TEST_F(StoreJourney, AnAcceptedCodeBringsDiamondsEvenWhenTheEntryWasLeft) {
    returnAsStudent(*this);
    const QString friendId = askServerAsAnotherDevice(net::Form("userlogin_multiple.php", {{"paytmphone", "9111111111"},
                                                                                           {"device_id", "another"}}))
                                 .text()
                                 .section("-$^$-", 2, 2);
    const QString friendCode =
        askServerAsAnotherDevice(net::Form("getreferralcode.php", {{"stud_id", friendId}})).text().section("-$-", 1, 1);
    leavePanel();
    ASSERT_FALSE(friendCode.isEmpty());
    driver().play("enterrefcodemc", 2);
    fill("refcode", friendCode.toLower());
    EXPECT_EQ(textAt("refcode"), friendCode);
    hold("activaterefcode.php");
    tap("submit_btn");
    back();
    release("activaterefcode.php");
    run(1000);
    EXPECT_EQ(key::totaldiamonds(), 10);
    EXPECT_FALSE(canTap("continue_btn"));
}

TEST_F(StoreJourney, ARefusedCodeSaysWhyAndLeavesTheDiamondsWhateverNumberItCarries) {
    returnAsStudent(*this);
    leavePanel();
    const int diamonds = key::totaldiamonds();
    driver().play("enterrefcodemc", 2);
    fill("refcode", "AB12CD");
    replyWith("activaterefcode.php", "failed-$-This code is used up-$-500");
    tap("submit_btn");
    waitFor("try_btn");
    EXPECT_TRUE(shows("This code is used up"));
    EXPECT_EQ(key::totaldiamonds(), diamonds);
}

} // namespace
} // namespace velmora
