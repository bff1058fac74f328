/*
 * Checks which devices the server admits to an account and which progress it accepts. A sign-in
 * either hands the device a key or, for a device the account does not know, asks for a code sent
 * to the phone, which `verifyOTP.php` exchanges for a key. The fixture's `keys` plays each
 * device's memory: erasing an entry makes that device forget its key, and putting an old one back
 * makes it show that key again. In the sign-in reply, field 2 is the student's id and field 35
 * says whether a code is needed.
 */
#include "server/server_fixture.h"

namespace velmora::server {
namespace {

using ServerDevices = ServerTest;
constexpr auto phone = "9876543210";
// Thirty-two hexadecimal digits, the form of device name that the tests below expect to be treated
// as random, unlike "old tablet".
constexpr auto randomId = "0123456789abcdef0123456789abcdef";

// Gives a code that is certain to be wrong: "1111" becomes "2222", and any other code becomes
// "1111".
QString codeOtherThan(const QString& code) {
    return code == "1111" ? "2222" : "1111";
}

TEST_F(ServerDevices, AStrangerSeesNoAccountBeforeTheCodeAndThenHoldsAKeyOfItsOwn) {
    // The first device of a new phone gets its key straight away, with no code.
    const QString id = signIn(phone)[2];
    const QByteArray homeKey = keys["home"];
    ASSERT_EQ(homeKey.size(), 64);
    EXPECT_EQ(signIn(phone)[2], id);
    EXPECT_EQ(keys["home"], homeKey) << "a device keeps the key it has";

    const auto before = signIn(phone, "tablet");
    // The reply keeps its full 58 fields, but those that would tell of the account say "none".
    // Only the phone, which the device sent itself, comes back.
    ASSERT_EQ(before.size(), 58);
    EXPECT_THAT(at(before, {0, 1, 2, 6, 8, 23, 24, 25, 34, 35, 36}),
                ElementsAre("success", "0", "none", "none", "none", "none", phone, "none", "none", "yes", "none"));
    EXPECT_TRUE(keys["tablet"].isEmpty());

    const QString code = outbox("code").back()["code"].toString();
    EXPECT_FALSE(
        accepts("verifyOTP.php", {{"stud_id", "none"}, {"device_id", "tablet"}, {"OTP", codeOtherThan(code)}}));
    EXPECT_TRUE(keys["tablet"].isEmpty());
    // The device has not been told the student's id, so it sends "none"; the code and the device's
    // name are enough.
    EXPECT_TRUE(accepts("verifyOTP.php", {{"stud_id", "none"}, {"device_id", "tablet"}, {"OTP", code}}));
    ASSERT_EQ(keys["tablet"].size(), 64);
    EXPECT_NE(keys["tablet"], homeKey);
    EXPECT_THAT(at(signIn(phone, "tablet"), {1, 2, 35}), ElementsAre("1", id, "no"));

    // The key is what admits: the device's name alone does not, not even the first device's.
    keys.erase("home");
    EXPECT_EQ(signIn(phone)[35], "yes");
    EXPECT_EQ(stored("SELECT count(*) AS keys FROM device_keys").front().number("keys"), 2)
        << "only digests are kept, one for each device";
    // Looking the key up as if it were stored as it is must find nothing.
    EXPECT_TRUE(stored("SELECT * FROM device_keys WHERE digest = '" + homeKey.toStdString() + "'").empty());
}

TEST_F(ServerDevices, ADeviceTrustedBeforeKeysGetsOneOnceByItsRandomName) {
    const QString id = signIn(phone)[2];
    // Written straight into the database, since these rows stand for devices that were trusted
    // without ever getting a key. Both belong to the same phone and differ only in their names.
    Database(data.filePath("velmora.db"))
        .run("INSERT INTO devices (phone, device) SELECT phone, ? FROM students UNION ALL SELECT phone, 'old tablet' "
             "FROM students",
             {randomId});

    EXPECT_THAT(at(signIn(phone, randomId), {2, 35}), ElementsAre(id, "no"));
    EXPECT_EQ(keys[randomId].size(), 64);
    // Having received its key, the device forgets it; the name alone must not earn a second one.
    keys.erase(randomId);
    EXPECT_EQ(signIn(phone, randomId)[35], "yes") << "only once";
    EXPECT_EQ(signIn(phone, "old tablet")[35], "yes") << "a name that could be guessed earns nothing";
}

TEST_F(ServerDevices, ANewCodeForTheSameDeviceRetiresItsOldKey) {
    const QString id = signIn(phone)[2];
    signIn(phone, "tablet");
    accepts("verifyOTP.php", {{"device_id", "tablet"}, {"OTP", outbox("code").back()["code"].toString()}});
    const QByteArray first = keys["tablet"];

    // Without its key the tablet is a stranger again and has to go through a new code.
    keys.erase("tablet");
    signIn(phone, "tablet");
    accepts("verifyOTP.php", {{"device_id", "tablet"}, {"OTP", outbox("code").back()["code"].toString()}});
    ASSERT_FALSE(keys["tablet"].isEmpty());
    EXPECT_NE(keys["tablet"], first);
    EXPECT_EQ(ask("getstudentdetails.php", {{"stud_id", id}, {"device_id", "tablet"}})[0], "success");

    // Showing the first key again proves that the second code replaced it rather than adding to
    // it.
    keys["tablet"] = first;
    EXPECT_EQ(signIn(phone, "tablet")[35], "yes");
}

TEST_F(ServerDevices, WrongCodesFromManyDevicesCountTogetherForTheirPhone) {
    signIn(phone);
    // Each try signs in first, as a real device would, then sends either the latest code or one
    // that differs from it.
    const auto tryCode = [&](const QString& device, bool right) {
        signIn(phone, device);
        const QString code = outbox("code").back()["code"].toString();
        return accepts("verifyOTP.php", {{"device_id", device}, {"OTP", right ? code : codeOtherThan(code)}});
    };
    // Five wrong codes from each of two devices make ten for the phone, though neither device
    // reaches ten alone.
    for (const char* device : {"guesser 1", "guesser 2"})
        for (int tried = 0; tried < 5; ++tried)
            EXPECT_FALSE(tryCode(device, false));
    // The tablet has guessed nothing and its code is right, yet it is refused, because the count
    // belongs to the phone. The clock then moves 601 seconds, just past the ten minutes.
    EXPECT_FALSE(tryCode("tablet", true)) << "ten wrong codes within ten minutes close the phone's codes";
    now = now.addSecs(601);
    EXPECT_TRUE(tryCode("tablet", true));
}

TEST_F(ServerDevices, ANumberIsSentAFewCodesInTenMinutesWhoeverAsks) {
    signIn(phone);
    // All five devices get the same answer, though only three codes go out, so the reply does not
    // show that the limit was reached.
    for (const char* device : {"tablet", "laptop", "guesser 1", "guesser 2", "guesser 3"})
        EXPECT_EQ(signIn(phone, device)[35], "yes") << device;
    EXPECT_EQ(outbox("code").size(), 3u);
    EXPECT_EQ(stored("SELECT count(*) AS codes FROM codes").front().number("codes"), 3);

    // The codes sent still work, and the number is sent one again once the earliest is ten minutes old.
    EXPECT_TRUE(
        accepts("verifyOTP.php", {{"device_id", "tablet"}, {"OTP", outbox("code").front()["code"].toString()}}));
    // Exactly 600 seconds are enough for the earliest code to stop counting, so the fourth goes
    // out.
    now = now.addSecs(600);
    signIn(phone, "guesser 3");
    EXPECT_EQ(outbox("code").size(), 4u);
}

TEST_F(ServerDevices, ASignInAskedAgainBeforeItsKeyIsShownIsStillTheSignUp) {
    // Its reply is on its way while the device asks again, showing the key of that reply for the first time.
    const QString id = signIn(phone, randomId)[2];
    // Fields 5 and 13 mark a sign-up. They still say so here because the key is shown for the
    // first time; the next request finds it already shown and gets "false" and "no".
    EXPECT_THAT(at(signIn(phone, randomId), {2, 5, 13}), ElementsAre(id, "true", "yes"));
    EXPECT_THAT(at(signIn(phone, randomId), {2, 5, 13}), ElementsAre(id, "false", "no")) << "the key has been shown";

    // Its reply was lost: the device asks again with no key, and gets a new one that retires the unused one.
    const QString tablet = "fedcba9876543210fedcba9876543210";
    const QString other = "9123456780";
    const QString second = signIn(other, tablet)[2];
    // Keeps the key for later while the device is left with none, as if the reply that carried it
    // had never arrived.
    const QByteArray unused = std::exchange(keys[tablet], {});
    EXPECT_THAT(at(signIn(other, tablet), {1, 2, 5, 35}), ElementsAre("1", second, "true", "no"));
    ASSERT_EQ(keys[tablet].size(), 64);
    EXPECT_NE(keys[tablet], unused);
    // This request shows the new key, so the sign-in after it no longer counts as the sign-up.
    EXPECT_EQ(ask("getstudentdetails.php", {{"stud_id", second}, {"device_id", tablet}})[0], "success");
    EXPECT_EQ(signIn(other, tablet)[5], "false");
    keys[tablet] = unused;
    EXPECT_EQ(signIn(other, tablet)[35], "yes") << "the unused key is retired";

    // Once its key has been shown, or after ten minutes, a device without its key gives the code.
    keys.erase(tablet);
    EXPECT_EQ(signIn(other, tablet)[35], "yes");
    const QString late = "0000000000000000000000000000000a";
    // A phone and a device not used before, so that only the passing of ten minutes, and not a key
    // already shown, can close the way back.
    signIn("9123456781", late);
    keys.erase(late);
    now = now.addSecs(601);
    EXPECT_THAT(at(signIn("9123456781", late), {2, 35}), ElementsAre("none", "yes"));
}

TEST_F(ServerDevices, ALevelOrBeltThatSkipsTheLevelsBeforeItIsRefused) {
    const QString id = signUp();
    const auto level = [&](int clevel) {
        return accepts("update_streaks.php", {{"stud_id", id}, {"content_id", evenAndOdd}, {"clevel", clevel}});
    };
    const auto belt = [&](const char* name) {
        return accepts("update_beltcomplete.php", {{"stud_id", id}, {"topic_id", evenAndOdd}, {"belt", name}});
    };
    // With nothing cleared, only level 1 is open, so both 27 and 2 skip levels. The belt is
    // refused too, and the count below shows that it was not stored.
    EXPECT_FALSE(level(27));
    EXPECT_FALSE(level(2));
    EXPECT_FALSE(belt("White"));
    EXPECT_EQ(stored("SELECT count(*) AS held FROM belts").front().number("held"), 0);

    // Levels 1 to 3 earn White. Yellow needs the next three, so it is refused straight afterwards.
    for (int clevel = 1; clevel <= 3; ++clevel)
        EXPECT_TRUE(level(clevel));
    EXPECT_TRUE(belt("White"));
    EXPECT_FALSE(belt("Yellow"));
    EXPECT_TRUE(level(2)) << "a level played again";
    // The highest level cleared is 3, so 4 is next and 5 skips it. The record stays at 3: the
    // replay of level 2 did not lower it, and the refused level did not raise it.
    EXPECT_FALSE(level(5));
    EXPECT_EQ(scoreRecord(id)[6], "3");
}

} // namespace
} // namespace velmora::server
