/*
 * Checks that a save repeated under the same id and device is answered with its first reply and
 * not applied twice. newSave() picks a fresh id, which the fixture attaches to every request until
 * it is changed or cleared, so calling diamonds() twice in a row is a resend. Replies are compared
 * with the stored balance and with the count of kept replies. Set-up requests run with an empty
 * saveId where they must not leave a reply of their own.
 */
#include "content/offers.h"
#include "server/server_fixture.h"

// A save that the app sends again, because it heard no reply, comes with the id it had the first time.
namespace velmora::server {
namespace {

class ResentSaves : public ServerTest {
protected:
    // The base constructor has already started the service, and saveId is still empty, so this
    // sign-in carries no id.
    ResentSaves() { student = signIn("9876543210")[2]; }

    /// A save id of its own, as the app makes one for each save.
    void newSave() { saveId = QByteArray::number(++saves, 16).rightJustified(32, '0'); }
    // Replies with the new balance, so a repeated 150 tells a replayed answer from a second
    // addition, which would say 300.
    QString diamonds() { return post("update_diamonds.php", {{"stud_id", student}, {"diamonds", 150}}); }
    qint64 storedDiamonds() const { return stored("SELECT diamonds FROM phones").front().number("diamonds"); }
    qint64 keptReplies() const { return stored("SELECT count(*) AS n FROM save_replies").front().number("n"); }

    QString student;
    // Counts the ids handed out. They are written in hex and padded to 32 digits, so the tenth is
    // 31 zeros and an "a".
    int saves = 0;
};

TEST_F(ResentSaves, EachSaveThatAddsIsAnsweredAsBeforeAndChangesNothingWhenItComesAgain) {
    // The number and the certificate are needed by the last route in the table, and are saved
    // without an id.
    saveId.clear();
    accepts("save_whatsappno.php", {{"stud_id", student}, {"whatsapp_no", "9333333333"}});
    const QString certificate =
        QString::fromUtf8(send("save_img_cert_medal.php", {{"stud_id", student}, {"filename", "belt.jpg"}}, jpeg).body)
            .section("-$-", 1, 1);
    // stud_id is left out of the rows because the loop puts it in front of each.
    const struct {
        const char* route;
        Pairs pairs;
    } adding[] = {
        {"update_diamonds.php", {{"diamonds", 150}}},
        {"save_levelfailcount.php", {{"topic_id", evenAndOdd}, {"belt", "Yellow"}, {"totq", 5}, {"ansq", 4}}},
        {"save_beltlevelinfo.php", {{"topic_id", evenAndOdd}, {"belt", "White"}, {"answeredq", 6}}},
        {"funzone_scores.php", {{"game_id", games().front().id}, {"questions", "1 + 1,2 x 3"}, {"answers", "2,5"}}},
        {"save_learnvideocount.php", {{"topic_id", evenAndOdd}, {"savecount", "yes"}}},
        {"update_livevideotopicviewcount.php", {{"topicid", lessons().front().id}, {"updatecount", "yes"}}},
        {"update_trickopens.php", {{"trick_id", tricks().front().id}}},
        {"send_cert_whatsapp.php", {{"cert_path", certificate}}},
    };
    for (const auto& [route, more] : adding) {
        Pairs pairs{{"stud_id", student}};
        pairs.insert(pairs.end(), more.begin(), more.end());
        newSave();
        const QString first = post(route, pairs);
        // A first save that failed would change nothing when repeated either, and the comparison
        // below would pass without proving anything.
        ASSERT_FALSE(first.isEmpty() || first.startsWith("failed")) << route << ": " << first.toStdString();
        // Taken after the first save, so it includes both its effect and its kept reply.
        const QString before = everything();
        EXPECT_EQ(post(route, pairs), first) << route;
        EXPECT_EQ(everything(), before) << route << " sent again is applied once";

        // Without an id the request is handled as ever, and counts again.
        saveId.clear();
        post(route, pairs);
        // Shows that the route really does add, which gives the unchanged state above its meaning.
        EXPECT_NE(everything(), before) << route << " adds to what it saves";
    }
}

TEST_F(ResentSaves, TwoSavesOfTheirOwnBothCountAndEachKeepsItsOwnReply) {
    newSave();
    const QByteArray first = saveId;
    EXPECT_EQ(diamonds(), "success,150");
    newSave();
    EXPECT_EQ(diamonds(), "success,300");
    EXPECT_EQ(diamonds(), "success,300");
    saveId = first;
    // The reply is the one stored at the time, 150, and not the present balance of 300.
    EXPECT_EQ(diamonds(), "success,150") << "the first save's own reply";
    EXPECT_EQ(storedDiamonds(), 300);
}

TEST_F(ResentSaves, AnotherDevicesSaveOfTheSameIdIsItsOwn) {
    // A second device of the same number, whose accounts share its diamonds.
    signIn("9876543210", "tablet");
    // The code just sent is the newest in the outbox. Once it is verified, the tablet may save for
    // the student.
    ASSERT_TRUE(accepts("verifyOTP.php", {{"device_id", "tablet"}, {"OTP", outbox("code").back()["code"].toString()}}));
    newSave();
    diamonds();
    device = "tablet";
    // The same id as home's save, yet it is applied: 150 + 150 = 300. Going back to home then
    // replays home's own 150.
    EXPECT_EQ(diamonds(), "success,300");
    EXPECT_EQ(diamonds(), "success,300");
    device = "home";
    EXPECT_EQ(diamonds(), "success,150");
    EXPECT_EQ(storedDiamonds(), 300);
}

TEST_F(ResentSaves, ASaveThatIsForbiddenOrRefusedKeepsNoReply) {
    device = "stranger";
    const QString own = signIn("9111111111", device)[2];
    newSave();
    // Uses send because post expects status 200. The next request is refused in the other way,
    // with status 200 and a body that starts with "failed".
    EXPECT_EQ(send("update_diamonds.php", {{"stud_id", student}, {"diamonds", 150}}).status, HttpStatus::Forbidden);
    EXPECT_TRUE(post("redeemdiamonds.php", {{"stud_id", own}, {"diamonds", 1}}).startsWith("failed"));
    EXPECT_EQ(keptReplies(), 0);

    // The owner's save of the same id is then taken in, once.
    device = "home";
    // The first call adds 150, since the stranger's attempts under this id left nothing behind;
    // the second is a replay.
    EXPECT_EQ(diamonds(), "success,150");
    EXPECT_EQ(diamonds(), "success,150");
    EXPECT_EQ(storedDiamonds(), 150);
}

TEST_F(ResentSaves, ADeviceGivenANewKeyLeavesTheRepliesOfItsOldOneBehind) {
    newSave();
    diamonds();
    // Otherwise the sign-in and the verification would carry the id too.
    saveId.clear();
    // With its key forgotten, the device shows an empty one at the next sign-in, and the fixture
    // stores whichever key comes back.
    keys.erase("home");
    signIn("9876543210");
    ASSERT_TRUE(accepts("verifyOTP.php", {{"device_id", "home"}, {"OTP", outbox("code").back()["code"].toString()}}));
    EXPECT_EQ(keptReplies(), 0);
}

TEST_F(ResentSaves, OnlyEachDevicesNewestRepliesAreKept) {
    newSave();
    const QByteArray oldest = saveId;
    diamonds();
    for (int save = 0; save < 150; ++save) {
        newSave();
        diamonds();
    }
    // 151 saves were made in all, so the 51 oldest replies have been dropped.
    EXPECT_EQ(keptReplies(), 100);
    // 151 × 150 = 22650, and the resend adds nothing.
    EXPECT_EQ(diamonds(), "success,22650") << "the newest is answered as before";
    saveId = oldest;
    // Without its reply the oldest id looks new, so the save is applied again: 22650 + 150 =
    // 22800.
    EXPECT_EQ(diamonds(), "success,22800") << "the oldest has gone";
}

} // namespace
} // namespace velmora::server
