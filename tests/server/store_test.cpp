/*
 * Plays store customers against the server's scripts: buying gifts, fetching pictures, redeeming
 * diamonds and entering referral codes. The fixture makes an account with a chosen balance, orders
 * for it and reads its profile back, so a test can compare a reply with what was really stored.
 * Orders and redemptions carry a false price or payout, which must not change the result. One test
 * needs no server and compares two lists of recipients.
 */
#include "content/offers.h"
#include "contracts/store.h"
#include "model/recipients.h"
#include "server/server_fixture.h"
#include <thread>

namespace velmora::server {
namespace {

class ServerStore : public ServerTest {
protected:
    // The balance is posted as a total, so an account made with exactly a gift's price must end at
    // 0 after buying it.
    QString withCoins(qint64 coins) {
        QString id = signUp();
        post("update_velmora_coins.php", {{"stud_id", id}, {"total_coins", coins}});
        return id;
    }
    // The order claims a price of 1 coin whatever the gift costs. If the server believed it, the
    // buyer who is one coin short would succeed.
    bool buy(const QString& id, const Gift& gift, const char* recipient = "Myself") {
        return accepts("buyvelmoragifts.php",
                       {{"stud_id", id}, {"objid", gift.id}, {"objcoins", 1}, {"objfor", recipient}});
    }
    QStringList profile(const QString& id) { return ask("getstudentprofile_new.php", {{"stud_id", id}}); }
};

TEST_F(ServerStore, APurchaseCostsTheServersPriceAndShowsInTheProfile) {
    const Gift& gift = giftCategories().front().gifts.front();
    // One coin below the price is the nearest balance that must fail, and the refusal must leave
    // no buyer on record.
    EXPECT_FALSE(buy(withCoins(gift.price - 1), gift));
    EXPECT_EQ(ask("getrecentbuyers_app.php", {{"product_id", gift.id}})[1], "none");

    const QString id = withCoins(gift.price);
    // The account holds the exact price, so this order fails for its recipient alone. It must take
    // no coins, or the next order could not succeed.
    EXPECT_FALSE(buy(id, gift, "My Cat"));
    EXPECT_TRUE(buy(id, gift, "My Mother"));
    const auto record = profile(id);
    // Field 3 is the balance left. Field 6 has one count for each recipient in list order, so a
    // gift for My Mother puts a 1 in the third place.
    EXPECT_THAT(at(record, {3, 6, 26}), ElementsAre("0", "0,0,1,0,0,0,0,0,0,0,0,0,0,0", "1"));
    EXPECT_EQ(record[9], gift.name + "-$^$-https://127.0.0.1:1/velmora/store/pictures/" + gift.picture + ".svg");
    EXPECT_THAT(at(ask("getrecentbuyers_app.php", {{"product_id", gift.id}}), {1, 2}), ElementsAre(id, "Asha"));
    EXPECT_THAT(ask("getrecentproducts_app.php", {}), ElementsAre("success", "Asha", "4 Mar 2026", id, "My Mother"));
    // Three orders were sent and one was accepted, so the stock falls by exactly one.
    EXPECT_TRUE(send("store/gift_1_store.xml").body.contains("<v>" + QByteArray::number(gift.stock - 1) + "</v>"));
}

TEST_F(ServerStore, RacingBuyersGetTheLastGiftOnce) {
    const Gift& unicorn = *findGift(505);
    // The race proves nothing unless a single unicorn is in stock, so the test stops here
    // otherwise.
    ASSERT_EQ(unicorn.stock, 1);
    QStringList buyers;
    while (buyers.size() < 12)
        buyers << withCoins(unicorn.price);
    // Atomic because twelve threads add to it.
    std::atomic<int> sold = 0;
    {
        // The threads join when this block ends, so the count is final before it is read. Each one
        // copies its buyer's id, while the rest is captured by reference.
        std::vector<std::jthread> racers;
        for (const QString& id : buyers)
            racers.emplace_back([&, id] { sold += buy(id, unicorn) ? 1 : 0; });
    }
    EXPECT_EQ(sold, 1);
    // One account is down to 0, so the eleven losers kept their coins.
    EXPECT_EQ(std::ranges::count_if(buyers, [&](const QString& id) { return profile(id)[3] == "0"; }), 1);
}

// A purchase is stored, and the profile groups its gifts, by the recipient's place in the list.
TEST(GiftRecipients, StandInOneOrderInTheAppAndOnTheServer) {
    // Stops the test when the lengths differ, since the loop uses one list's places to index the
    // other.
    ASSERT_EQ(std::size_t(recipients.size()), giftRecipients.size());
    for (std::size_t place = 0; place < giftRecipients.size(); ++place)
        EXPECT_EQ(recipients[qsizetype(place)], giftRecipients[place]) << place;
}

TEST_F(ServerStore, EveryListedPictureIsServed) {
    QStringList paths{"learn_live_topics/" +
                          ask("getlivevideotopics.php", {{"stud_id", signUp()}}, "-$^$-")[5].section("-$-", 0, 0),
                      "tricks_videos/" + tricks().front().pictureFile()};
    for (const Chapter& chapter : chapters())
        paths << QString("classes_app/class%1/app_%2.png").arg(chapter.classNumber).arg(chapter.folder);
    QString lists = send("store/app_giftcatlist.xml").body;
    for (const GiftCategory& category : giftCategories())
        lists += send(QString("store/gift_%1_store.xml").arg(category.id)).body;
    // Cuts the joined lists at each address. The piece before the first cut holds no path and is
    // dropped, and the others end at the next tag: "store/pictures/a.svg</v>" gives
    // "store/pictures/a.svg".
    for (const QString& rest : lists.split("/velmora/").mid(1))
        paths << rest.section('<', 0, 0);
    // The loop below would pass on an empty list, so a minimum is asked for first.
    EXPECT_GT(paths.size(), 50);
    for (const QString& path : paths)
        EXPECT_EQ(send(path).status, HttpStatus::Ok) << path.toStdString();
}

TEST_F(ServerStore, ARedemptionPaysTheServersTierToThePayoutNumber) {
    const QString id = signIn("9876543210")[2];
    const auto redeem = [&](int diamonds) {
        return post("redeemdiamonds.php", {{"stud_id", id}, {"diamonds", diamonds}, {"amount_paid", 999}});
    };
    EXPECT_EQ(ask("get_diamondsredeeminfo.php", {{"stud_id", id}})[1], "none");
    post("update_diamonds.php", {{"stud_id", id}, {"diamonds", 150}});
    post("update_paytmphone.php", {{"stud_id", id}, {"phonevar", "9333333333"}});
    // With 150 diamonds held, 200 is more than the balance, 150 is covered but still refused, and
    // -100 would add diamonds if it were simply subtracted.
    for (const int diamonds : {200, 150, -100})
        EXPECT_TRUE(redeem(diamonds).startsWith("failed")) << diamonds;
    EXPECT_EQ(redeem(100), "success,50");

    // 150 less 100 leaves 50. The account's own number stays as it was, although payouts go to
    // another.
    EXPECT_THAT(at(signIn("9876543210"), {2, 23, 24}), ElementsAre(id, "50", "9876543210"));
    EXPECT_THAT(at(ask("get_diamondsredeeminfo.php", {{"stud_id", id}}), {1, 2}), ElementsAre("100", "4 Mar 2026"));
    const auto payouts = outbox("payout");
    // The three refusals must not have queued a payout. The amount is 5, not the 999 that the
    // request claimed.
    ASSERT_EQ(payouts.size(), 1U);
    EXPECT_EQ(payouts[0]["to"], "9333333333");
    EXPECT_EQ(payouts[0]["amount"], 5);
}

TEST_F(ServerStore, AReferralCodeCountsOnceAndNeverForItsOwner) {
    const QString owner = signUp();
    const QString ravi = signUp("Ravi");
    const QString code = ask("getreferralcode.php", {{"stud_id", owner}})[1];
    const auto enter = [&](const QString& id, const QString& typed) {
        return ask("activaterefcode.php", {{"stud_id", id}, {"refcode", typed}});
    };
    EXPECT_EQ(enter(owner, code)[0], "failed");
    EXPECT_EQ(enter(ravi, "")[0], "failed");
    // A leading space and small letters are forgiven, so a code typed by hand still matches.
    EXPECT_THAT(at(enter(ravi, " " + code.toLower()), {0, 2}), ElementsAre("success", "10"));
    // Ravi has used his one referral, so the owner's list below must still show a single entry.
    EXPECT_EQ(enter(ravi, code)[0], "failed");
    EXPECT_THAT(ask("getmyreferrals.php", {{"stud_id", owner}}),
                ElementsAre("success", "1", "Ravi", "4 Mar 2026", "10"));
    EXPECT_THAT(at(ask("getteacherstudent_data.php", {{"stud_id", owner}}, ","), {23, 25}), ElementsAre("10", code));
}

} // namespace
} // namespace velmora::server
