/*
 * These tests drive the server's account requests by name and check the replies by field position.
 * Most begin with a sign-in or sign-up, because the student id it yields keys the later requests.
 * A change made through one request is then read back through another, or through a second
 * sign-in, so each test relies on the order of its steps. Where time or settings matter, the test
 * moves the fixture's clock or restarts the server with other options.
 */
#include "server/server_fixture.h"

namespace velmora::server {
namespace {

using ServerAccounts = ServerTest;
constexpr auto phone = "9876543210";

// Field 2 of the sign-in reply is the student id that the requests below pass back. Field 5 is
// "true" for the sign-in that makes the account and "false" for the later one that finds it.
TEST_F(ServerAccounts, ANewNumberMakesOneAccountWhichALaterSignInFinds) {
    // Nine digits are one too few, so this is refused before the real sign-in.
    EXPECT_FALSE(accepts("userlogin_multiple.php", {{"paytmphone", "987654321"}}));
    const auto first = signIn(phone, "home", {{"cert_name", "none"}, {"cert_gender", "female"}});
    ASSERT_EQ(first.size(), 58);
    EXPECT_THAT(
        at(first, {0, 1, 5, 24, 28, 35, 36, 37, 44, 45, 50, 51, 57}),
        ElementsAre("success", "1", "true", phone, "Student", "no", "none", "female", "none", "50", "3", "no", "no"))
        << "no class yet, so the class the student picks becomes her own";
    EXPECT_EQ(ask("getstudentdetails.php", {{"stud_id", first[2]}})[9], "none");

    post("update_velmora_coins.php", {{"stud_id", first[2]}, {"total_coins", 4500}});
    // The gender sent here is "none", which counts as unset: the sign-in after the restart still
    // gives "female" from the first one.
    post("savestudentnamengender.php", {{"stud_id", first[2]}, {"cert_name", "Asha Rao"}, {"cert_gender", "none"}});
    post("updateclass_flash.php", {{"stud_id", first[2]}, {"stud_class", 3}});
    restart();
    EXPECT_THAT(at(signIn(phone), {1, 2, 5, 8, 35, 36, 37, 44, 56}),
                ElementsAre("1", first[2], "false", "4500", "no", "Asha Rao", "female", "3", "Asha"));
    EXPECT_EQ(ask("getstudentdetails.php", {{"stud_id", first[2]}})[9], "3");
}

TEST_F(ServerAccounts, AStudentWithoutAPhotoIsShownTheDefaultPicture) {
    const Reply picture = send("profilepic_dummy.jpg");
    EXPECT_EQ(picture.status, HttpStatus::Ok);
    EXPECT_TRUE(picture.body.contains("<svg"));
}

TEST_F(ServerAccounts, SeveralAccountsComeAsListsInOneOrder) {
    const QString first = signIn(phone, "home", {{"cert_name", "Asha"}})[2];
    const auto added = native("add_account", {{"stud_id", first}, {"name", "Ravi"}, {"class_id", "pp2"}});
    EXPECT_EQ(added["accounts"], 2);
    // Each per-account field is a list joined by "-$-", and position ties the lists together: the
    // second id, "Ravi" and "pp2" belong to one account. An account without a class holds its
    // place with "0", while the phone, shared by both, appears once.
    EXPECT_THAT(at(signIn(phone), {1, 2, 6, 7, 24, 53}), ElementsAre("2", first + "-$-" + added["stud_id"].toString(),
                                                                     "Asha-$-Ravi", "0-$-pp2", phone, "none-$-none"));
}

TEST_F(ServerAccounts, AnUnknownDeviceNeedsTheCodeFromTheOutbox) {
    const QString id = signIn(phone)[2];
    // Each call signs in from the tablet, which leaves a new code in the outbox, and returns the
    // newest one. The clock and the tries below therefore start afresh with every call.
    const auto askForCode = [&] {
        EXPECT_EQ(signIn(phone, "tablet")[35], "yes");
        return outbox("code").back()["code"].toString();
    };
    const auto verify = [&](const QString& code, const char* device = "tablet") {
        return accepts("verifyOTP.php", {{"stud_id", id}, {"device_id", device}, {"OTP", code}});
    };

    QString code = askForCode();
    now = now.addSecs(601);
    EXPECT_FALSE(verify(code)) << "expired";

    code = askForCode();
    // Five wrong codes use up the tries, so even the right one is refused afterwards.
    for (int wrong = 0; wrong < 5; ++wrong)
        EXPECT_FALSE(verify("0000"));
    EXPECT_FALSE(verify(code)) << "a sixth try";

    code = askForCode();
    // The right code from another device is refused and does not count against the tablet. With
    // the four wrong ones below that makes five failures, as many as locked the code above, yet
    // the tablet's next try succeeds.
    EXPECT_FALSE(verify(code, "another device"));
    for (int wrong = 0; wrong < 4; ++wrong)
        verify("0000");
    EXPECT_TRUE(verify(code));
    EXPECT_FALSE(verify(code)) << "used already";
    EXPECT_EQ(signIn(phone, "tablet")[35], "no");
}

TEST_F(ServerAccounts, NoStoredTextBreaksASeparator) {
    // The text holds separator strings, a comma and a closing hyphen that could run into a
    // separator placed after it. Any that got through would shift the fields, which the exact
    // sizes below would show.
    const QString text = "a-$-b-$^$-c^-^d-^-e$f, आशा-";
    const QString id = signIn(phone, "home", {{"cert_name", text}, {"parenttype", text}})[2];
    native("school_info", {{"stud_id", id}, {"school", text}, {"state", text}, {"city", text}, {"class_id", 2}});
    finishLevel(id, 3);

    EXPECT_EQ(signIn(phone).size(), 58);
    // This reply is split at commas, so a comma kept from the stored text would give more than 58
    // fields.
    EXPECT_EQ(ask("getteacherstudent_data.php", {{"stud_id", id}}, ",").size(), 58);
    EXPECT_EQ(scoreRecord(id).size(), 36);
    EXPECT_EQ(ask("getstudentprofile_new.php", {{"stud_id", id}}).size(), 28);
    const auto details = ask("getstudentdetails.php", {{"stud_id", id}});
    ASSERT_EQ(details.size(), 15);
    EXPECT_TRUE(details[1].endsWith("f, आशा-")) << "a comma stays where it separates nothing";
    const auto wall = ask("getclasslevelbelts_fb.php", {{"stud_class", 2}});
    EXPECT_EQ(wall.size(), 7);
    EXPECT_FALSE(wall.join("").contains(','));
}

TEST_F(ServerAccounts, TypedTextLosesMarksThatTurnItsDirectionAndANewNumberMustBeAMobileOne) {
    const QString id = signIn(phone)[2];
    native("school_info", {{"stud_id", id},
                           {"name", QString::fromUtf16(u"\u202EAsha\u2066 Rao\u2069")},
                           {"school", QString::fromUtf16(u"\u200FHill\u061C School\u200E")},
                           {"city", QString::fromUtf16(u"\u202APune\u202C")},
                           {"class_id", 2}});
    EXPECT_THAT(at(ask("getstudentdetails.php", {{"stud_id", id}}), {1, 3, 5}),
                ElementsAre("Asha Rao", "Hill School", "Pune"));

    EXPECT_FALSE(accepts("userlogin_multiple.php", {{"paytmphone", "0000000000"}, {"device_id", "home"}}));
    EXPECT_FALSE(accepts("update_paytmphone.php", {{"stud_id", id}, {"phonevar", "0123456789"}}));
    // The row goes straight into the database because a sign-in would refuse to make a number that
    // starts with 0.
    Database(data.filePath("velmora.db")).run("INSERT INTO phones (number) VALUES ('0123456789')");
    EXPECT_EQ(signIn("0123456789")[0], "success") << "a number kept from before still signs in";
}

TEST_F(ServerAccounts, TheGatesFollowTheOptions) {
    const QString id = signIn(phone)[2];
    const auto check = [&](const char* version) {
        return at(ask("checkversion.php", {{"stud_id", id}, {"versionvar", version}}, ","), {1, 2});
    };
    EXPECT_THAT(check("v_2.3.2"), ElementsAre("no", "no"));
    EXPECT_THAT(at(signIn(phone), {11, 20}), ElementsAre("no", "no"));

    // Versions compare by number, part by part: 3 is below 10, so v_2.3.2 is too old, though as
    // text it would sort after v_2.10.0. The shorter v_2.10 meets the requirement.
    restart({.requiredVersion = "v_2.10.0", .maintenance = true, .chat = true, .advisor = true});
    EXPECT_THAT(at(signIn(phone), {11, 20}), ElementsAre("yes", "yes"));
    EXPECT_THAT(check("v_2.3.2"), ElementsAre("yes", "yes"));
    post("requestchat.php", {{"stud_id", id}});
    post("save_advisor.php", {{"stud_id", id}, {"phonevar", phone}});
    EXPECT_THAT(check("v_2.10"), ElementsAre("no", "no"));
    EXPECT_EQ(signIn(phone)[11], "no");
}

TEST_F(ServerAccounts, UnsetValuesKeepTheDetailsAndAStatedClassOutlastsPicks) {
    const QString id = signUp("Asha", "Kerala", "Kochi");
    const auto details = [&] { return at(ask("getstudentdetails.php", {{"stud_id", id}}), {1, 3, 4, 5, 8, 9, 10}); };
    EXPECT_FALSE(accepts("savestudentnamengender.php", {{"stud_id", id}, {"cert_name", "Click here"}}));
    post("savestudentdetails.php", {{"stud_id", id}, {"cert_state", "none"}, {"cert_city", ""}});
    post("updateclass_flash.php", {{"stud_id", id}, {"stud_class", 4}});
    EXPECT_THAT(details(), ElementsAre("Asha", "none", "Kerala", "Kochi", "no", "4", "none"));

    // Stating a class turns field 8 to "yes" and fixes field 9 at 5. The later pick of 2 leaves
    // both alone and shows only in field 7 of the teacher's reply.
    native("school_info", {{"stud_id", id}, {"school", "Hill School"}, {"class_id", 5}});
    post("updateclass_flash.php", {{"stud_id", id}, {"stud_class", 2}});
    EXPECT_THAT(details(), ElementsAre("Asha", "Hill School", "Kerala", "Kochi", "yes", "5", "none"));
    EXPECT_EQ(ask("getteacherstudent_data.php", {{"stud_id", id}}, ",")[7], "2");
}

TEST_F(ServerAccounts, OnlyAnExpertsNumberIsGivenOutAndAFamilysNumberCannotBecomeOne) {
    const QString student = signIn(phone)[2];
    // The number already belongs to a student from the sign-in above, which is why the expert
    // sign-up fails.
    EXPECT_EQ(native("signup_expert", {{"phone", phone}, {"name", "Dr Iyer"}})["ok"], false);
    EXPECT_FALSE(accepts("getexpert_phonenumber.php", {{"expert_id", student}}));

    const auto expert = native("signup_expert", {{"phone", "9111111111"}, {"name", "Dr Iyer"}});
    EXPECT_EQ(post("getexpert_phonenumber.php", {{"expert_id", expert["stud_id"].toString()}}), "success-$-9111111111");
    EXPECT_THAT(at(signIn("9111111111"), {35, 57}), ElementsAre("no", "yes"));
}

TEST_F(ServerAccounts, ASocialAccountIsLinkedToOneNumberByADeviceThatHoldsItsKey) {
    // A number that nobody has signed in with yet is linked by nobody, and is not made by trying.
    const QByteArray link = QByteArray("fb_userid=77&paytmphone=") + phone;
    EXPECT_EQ(service->answer({"https://127.0.0.1:1", "/velmora/update_fbphone.php", "", "text/xml", link}).status,
              HttpStatus::Forbidden);
    EXPECT_TRUE(stored("SELECT 1 FROM phones").empty());

    // Both numbers must exist before linking, so that the two refusals below come from the link
    // already made and not from an unknown number.
    signIn(phone);
    signIn("9111111111");
    EXPECT_EQ(ask("checkfblogin.php", {{"fb_userid", 77}})[1], "no");
    EXPECT_TRUE(accepts("update_fbphone.php", {{"fb_userid", 77}, {"paytmphone", phone}}));
    // The link is one to one: neither a second social account for this number nor a second number
    // for account 77 is taken, and the last check finds the first link unchanged.
    EXPECT_FALSE(accepts("update_fbphone.php", {{"fb_userid", 78}, {"paytmphone", phone}}));
    EXPECT_FALSE(accepts("update_fbphone.php", {{"fb_userid", 77}, {"paytmphone", "9111111111"}}));
    EXPECT_THAT(ask("checkfblogin.php", {{"fb_userid", 77}}), ElementsAre("success", "yes", phone));
}

} // namespace
} // namespace velmora::server
