/*
 * Walks through signing in with several accounts under one phone number: entering the code on a
 * new device, picking and switching accounts, and adding players. The account arrays in the keys
 * run in the order of the rows shown, so index 0 belongs to user1 and index 1 to user2. Several
 * tests clear the request log just before the step they examine, and the requests after it tell
 * whether the app signed in again or used the accounts it knew.
 */
#include "platform/storage/storage.h"
#include "registry/keys/navigation.h"
#include "shell/shell_keys.h"
#include "support/signing_in.h"

#include <QDir>

namespace velmora {
namespace {

class Accounts : public Journey {
protected:
    /// A student and the player added beside them, on this device.
    void makeTwoAccounts() {
        returnAsStudent(*this);
        addPlayer("Ravi Rao");
    }

    /// The same phone number on a device that has never seen it, up to the code. Until then it is shown no account.
    void moveToANewDevice() {
        // The app is stopped before its folder is removed, so it cannot write its files back, and
        // the next launch finds nothing of the old sign-in. The accounts themselves remain on the
        // server.
        quit();
        QDir(dataPath("app")).removeRecursively();
        launch();
        typeNumber(*this);
        waitFor("otpcheckmc/number_txt");
        EXPECT_FALSE(shows("Asha Rao") || shows("Ravi Rao"));
        EXPECT_TRUE(key::stud_idArr().isEmpty());
        EXPECT_EQ(key::stud_id(), "none");
    }

    void addPlayer(const QString& name) {
        tap("add_account_btn");
        fill("account_form/name", name);
        tap("account_form/save_btn");
        tap("ok_btn");
    }

    void enterCode(const QString& code) {
        fill("otpcheckmc/number_txt", code);
        tap("otpcheckmc/savedetails_btnmc");
        run(500);
    }
};

TEST_F(Accounts, ANewDeviceListsTheAccountsOnlyOnceItsCodeIsAccepted) {
    makeTwoAccounts();
    moveToANewDevice();
    EXPECT_TRUE(key::sendotp());

    const QString code = latestCode(*this);
    ASSERT_EQ(code.size(), 4);
    // The wrong code is chosen to differ from the real one whatever that is: 1111 normally, and
    // 2222 if the real code is 1111.
    enterCode(code == "1111" ? "2222" : "1111");
    EXPECT_TRUE(canTap("otpcheckmc/number_txt"));
    // No request for velmora_main.so is the sign that the sign-in did not go on.
    EXPECT_TRUE(requests("velmora_main.so").empty());

    enterCode(code);
    waitFor("user2");
    run(1000);
    EXPECT_TRUE(shows("Asha Rao") && shows("Ravi Rao"));
    tap("user2");
    tap("school_form/cancel_btn");
    waitFor("student_panel/practice_btn");
    EXPECT_EQ(key::stud_name(), "Ravi Rao");

    back();
    waitFor("user1");
    tap("bmc/hit_btn");
    waitForText("connection : wifi_net");
    // The key is what follows the first line break in the file.
    const QString deviceKey = QString::fromUtf8(storage::read(Folder::App, "device_key.txt").value()).section('\n', 1);
    // Checked first, because the loop below would prove nothing about a key that could not be
    // read.
    ASSERT_FALSE(deviceKey.isEmpty());
    for (const QString& secret : {code, key::token_id(), deviceKey})
        EXPECT_FALSE(shows(secret)) << "the debug view shows " << secret.toStdString();
}

TEST_F(Accounts, ACodeWorksOnlyFiveTimes) {
    makeTwoAccounts();
    moveToANewDevice();
    const QString code = latestCode(*this);
    const QString wrong = code == "1111" ? "2222" : "1111";
    // Five wrong tries use the code up, so the right one, entered sixth, is refused as well.
    for (int attempt = 0; attempt < 5; ++attempt)
        enterCode(wrong);
    enterCode(code);
    EXPECT_TRUE(canTap("otpcheckmc/number_txt"));
    EXPECT_TRUE(requests("velmora_main.so").empty());
}

TEST_F(Accounts, ASecondPickWaitsUntilTheFirstIsAnswered) {
    makeTwoAccounts();
    tap("switch_account_btn");
    waitFor("user2");
    run(1000);
    const Fields ids = key::stud_idArr();
    forgetRequests();
    // Holding the answer back makes both taps fall while the first pick is still open.
    hold("checkversion.php");
    tap("user1");
    tap("user2");
    release("checkversion.php");
    waitFor("student_panel/practice_btn");
    const auto checks = requests("checkversion.php");
    // A single check, for the first account, shows that the second tap was dropped and not queued.
    ASSERT_EQ(checks.size(), 1U);
    EXPECT_EQ(checks[0]["stud_id"], ids[0]);
    EXPECT_EQ(key::stud_id(), ids[0]);

    tap("switch_account_btn");
    tap("user2");
    // Picking the added player brings up the school form, which the first account's pick does not.
    tap("school_form/cancel_btn");
    waitFor("student_panel/practice_btn");
    EXPECT_EQ(key::stud_id(), ids[1]) << "once settled, another pick is taken";
}

TEST_F(Accounts, ATypedNameKeepsNoMarkThatTurnsItsDirection) {
    returnAsStudent(*this);
    forgetRequests();
    // The name carries a right-to-left override, a right-to-left isolate and a right-to-left mark.
    // These are taken out, while the ordinary space stays.
    addPlayer(QString::fromUtf16(u"\u202ERavi\u2067 Rao\u200F"));
    const auto added = requests("add_account");
    ASSERT_EQ(added.size(), 1U);
    EXPECT_EQ(added[0]["name"], "Ravi Rao");
}

TEST_F(Accounts, PickingAnAccountAgainKeepsWhatItWon) {
    makeTwoAccounts();
    tap("switch_account_btn");
    tap("user1");
    waitFor("student_panel/practice_btn");
    const QString firstId = key::stud_id();
    // Changes the current total alone. Opening the list must copy it into the account's row, or
    // picking the account again would bring back the older total.
    key::totalcoins = 4321;

    tap("switch_account_btn");
    waitFor("user2");
    EXPECT_EQ(key::totalcoinsArr()[0], "4321");
    EXPECT_EQ(key::stud_idArr()[0], firstId);
    tap("user1");
    waitFor("student_panel/practice_btn");
    EXPECT_EQ(key::totalcoins(), 4321);
}

TEST_F(Accounts, AGainedAccountSignsInAgainWithTheStoredNumber) {
    makeTwoAccounts();
    addPlayer("Mira Rao");
    // As a practised student's record or the payout number would leave it.
    key::paytmphone = "9000000055";
    forgetRequests();
    tap("switch_account_btn");
    // The player just added is not yet among the known rows, so the list needs a new sign-in.
    waitFor("user3");
    ASSERT_FALSE(requests("userlogin_multiple.php").empty());
    EXPECT_EQ(requests("userlogin_multiple.php").front()["paytmphone"], "9000000001");
}

TEST_F(Accounts, TheKnownAccountsShowAgainWithoutASignInAndAPickTakesItsOwnRow) {
    makeTwoAccounts();
    // This first switch brings the list up to date after the added player, so that the second one
    // can be shown without a request.
    tap("switch_account_btn");
    tap("user1");
    waitFor("student_panel/practice_btn");

    forgetRequests();
    tap("switch_account_btn");
    waitFor("user2");
    run(1000);
    EXPECT_TRUE(requests("userlogin_multiple.php").empty());
    EXPECT_EQ(key::fromsu(), true);
    EXPECT_EQ(key::backkeypos(), "exitapp");
    const QRectF first = driver().control("user1").area, second = driver().control("user2").area;
    EXPECT_DOUBLE_EQ(second.top() - first.bottom(), 20);
    EXPECT_EQ(first.left(), second.left());
    for (const QString& words : {"Class " + key::class_idArr[0], "Class " + key::class_idArr[1], key::stud_nameArr[1]})
        EXPECT_TRUE(shows(words)) << words.toStdString();

    tap("user2");
    tap("school_form/cancel_btn");
    waitFor("student_panel/practice_btn");
    EXPECT_EQ(key::stud_id(), key::stud_idArr[1]);
    EXPECT_EQ(key::stud_name(), key::stud_nameArr[1]);
    EXPECT_EQ(key::curclass(), "class" + key::class_idArr[1]);
    EXPECT_FALSE(key::fromsu());
}

TEST_F(Accounts, AStrangeCountInARecordIsAFailedSignIn) {
    returnAsStudent(*this);
    // "two" is no number, "1.5" is not whole, and "3" promises more accounts than the other fields
    // hold.
    for (const char* count : {"two", "1.5", "3"}) {
        SCOPED_TRACE(count);
        QStringList fields(58, "none");
        fields[0] = "success";
        fields[1] = count;
        launch();
        // Set after the launch but before time runs on, so that it answers the sign-in at the
        // start.
        replyWith("userlogin_multiple.php", fields.join("-$^$-"));
        run(3000);
        EXPECT_FALSE(canTap("user1"));
        EXPECT_FALSE(canTap("student_panel/practice_btn"));
        EXPECT_TRUE(requests("checkversion.php").empty());
    }
}

} // namespace
} // namespace velmora
