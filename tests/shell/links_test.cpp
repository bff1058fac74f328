/*
 * Checks how the words of a link or an invite are read, and what the app does with them. The
 * Markers tests call the text helpers directly and need no running app. The Links tests run the
 * whole app: most put the link in setup.options before launch(), and one hands links to the
 * running device. They then read the result from the screens, the registry keys and the number
 * kept in app/initinfo.txt.
 */
#include "platform/device/device.h"
#include "platform/settings.h"
#include "platform/storage/storage.h"
#include "shell/rules/markers.h"
#include "shell/shell_keys.h"
#include "support/signing_in.h"

#include <QJsonDocument>
#include <QUrlQuery>

namespace velmora {
namespace {

using shell::inviteAddress;
using shell::textAtMarker;

// The last argument counts from the start of the marker, not from its end. "user=student" has 12
// characters, so 13 also steps over the dash and "user=student-VS12" gives "VS12". An offset past
// the end gives an empty text, while a missing marker gives nullopt, so a caller can tell the two
// apart.
TEST(Markers, TextAfterAMarkerIsEmptyPastTheEndAndAbsentWithoutIt) {
    EXPECT_EQ(textAtMarker("ref=vxt-9000000055-7", "vxt-", 0), "vxt-9000000055-7");
    EXPECT_EQ(textAtMarker("user=student-VS12", "user=student", 13), "VS12");
    EXPECT_EQ(textAtMarker("user=student", "user=student", 13), "");
    EXPECT_EQ(textAtMarker("user=student-", "user=student", 40), "");
    EXPECT_EQ(textAtMarker("user=teacher", "user=student", 13), std::nullopt);
    // Fields are split at the dashes and counted from zero, the marker's own word included: "vxt"
    // is 0, the number 1 and "7" 2. A field that is not there is absent, not empty.
    EXPECT_EQ(shell::fieldAtMarker("vxt-9000000055-7", "vxt-", 0, 2), "7");
    EXPECT_EQ(shell::fieldAtMarker("vxt-9000000055", "vxt-", 0, 2), std::nullopt);
}

// An invite is text from outside that is joined to a page's query. Host, path and the page's own
// rid must survive it, and device_id must come from the argument alone.
TEST(Markers, AnInviteCannotLeaveTheQueryOrSetTheDevice) {
    const QString page = "https://example.invalid/teachers/app_signup_teacher.php?rid=appsignup";
    // In the third case the invite's own device_id is dropped, x=1 stays and D1 comes last. A "#"
    // stays inside the value of a, so it opens no fragment, and a device_id behind an encoded
    // blank is dropped as well.
    const struct {
        const char* invite;
        std::vector<std::pair<const char*, const char*>> pairs;
    } cases[] = {
        {"", {{"rid", "appsignup"}, {"device_id", "D1"}}},
        {"&centre=Bright%20Star", {{"rid", "appsignup"}, {"centre", "Bright Star"}, {"device_id", "D1"}}},
        {"&device_id=other&x=1", {{"rid", "appsignup"}, {"x", "1"}, {"device_id", "D1"}}},
        {"&a=1#fragment/../x", {{"rid", "appsignup"}, {"a", "1#fragment/../x"}, {"device_id", "D1"}}},
        {"&%20device_id=other", {{"rid", "appsignup"}, {"device_id", "D1"}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.invite);
        const QUrl address(inviteAddress(page, each.invite, "D1"));
        EXPECT_EQ(address.host(), "example.invalid");
        EXPECT_EQ(address.path(), "/teachers/app_signup_teacher.php");
        EXPECT_FALSE(address.hasFragment());
        std::vector<std::pair<QString, QString>> pairs;
        for (const auto& [name, value] : QUrlQuery(address).queryItems(QUrl::FullyDecoded))
            pairs.emplace_back(name, value);
        // Both lists keep their order and their repeats, so a second device_id or a moved pair
        // fails the comparison too.
        std::vector<std::pair<QString, QString>> expected;
        for (const auto& [name, value] : each.pairs)
            expected.emplace_back(name, value);
        EXPECT_EQ(pairs, expected);
    }
}

class Links : public Journey {
protected:
    // The number stands before the first "-$^$-" in the file. A file that is absent or cannot be
    // read gives an empty text.
    QString storedNumber() {
        return QString::fromUtf8(storage::readFile(dataPath("app/initinfo.txt")).value_or(QByteArray()))
            .section("-$^$-", 0, 0);
    }
};

TEST_F(Links, AnExpertLinkReplacesTheNumberOnlyOnceItsCodeIsAccepted) {
    returnAsStudent(*this);
    // The expert signs up on a phone of their own.
    const net::Pairs expert{{"name", "Vikram Shah"}, {"phone", "9000000077"}, {"device_id", "expert's phone"}};
    // The id is made by the server, so it has to be read from the reply. A reply without a text
    // under stud_id gives an empty string, which the assertion stops before a link is built from
    // it.
    const QString expertId =
        QJsonDocument::fromJson(
            askServerAsAnotherDevice(net::Form(settings().host + "/native/signup_expert", expert)).bytes)["stud_id"]
            .toString();
    ASSERT_FALSE(expertId.isEmpty());

    setup.options.link = "expert-" + expertId;
    launch();
    waitFor("otpcheckmc/number_txt");
    // While the code is being asked for, the file must still hold the student's number.
    EXPECT_EQ(storedNumber(), "9000000001");

    // A start without the link, with the code still unentered, must bring the student back: the
    // link alone has changed no account.
    setup.options.link.clear();
    launch();
    waitFor("student_panel/practice_btn");
    EXPECT_EQ(key::stud_name(), "Asha Rao");

    setup.options.link = "expert-" + expertId;
    launch();
    waitFor("otpcheckmc/number_txt");
    fill("otpcheckmc/number_txt", latestCode(*this));
    tap("otpcheckmc/savedetails_btnmc");
    // The file is written some time after the tap, so the test polls for it.
    waitUntil([this] { return storedNumber() == "9000000077"; }, "the expert's number stored");
}

TEST_F(Links, EachMarkerOfALinkSetsItsOwnKey) {
    returnAsStudent(*this);
    // Each link runs against the same signed-in app. A vxt link sets the number and the teacher's
    // id together: with "90000", which is too short, the id VT7 is not taken either.
    const struct {
        const char* link;
        const char* changes; ///< The keys that differ afterwards, as "key=value" joined by blanks.
    } cases[] = {
        {"https://example.invalid/app?user=mom-student", "parenttype=mother"},
        {"user=dad-student", "parenttype=father"},
        {"https://example.invalid/app?user=student&page=assignments", "showstudent=assignments"},
        {"user=teacher&page=my_students", "showteacher=my_students"},
        {"student-ABCDE-VS12", "gprefstudentid=VS12"},
        {"vxt-ABCDE-9000000055-VT7", "gprefmobilenum=9000000055 gprefteacherid=VT7"},
        {"vxt-ABCDE-90000-VT7", ""},
        {"student-ABCDE", ""},
        {"user=student", "showstudent="},
        {"nothing to see", ""},
    };
    // The order here is the order in which changes are joined below, so the expected text must
    // name gprefmobilenum before gprefteacherid.
    const std::vector<const TextKey*> watched{&key::parenttype,     &key::showstudent,    &key::showteacher,
                                              &key::gprefstudentid, &key::gprefmobilenum, &key::gprefteacherid};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.link);
        // The filler makes any write visible, even that of an empty text: "user=student" has to
        // show up as "showstudent=".
        for (const TextKey* watchedKey : watched)
            *watchedKey = "before";
        // The keys are read straight after this call, with no run() between, so the link must be
        // taken in before invoked() returns.
        device().invoked(each.link);
        QStringList changes;
        for (const TextKey* watchedKey : watched)
            if ((*watchedKey)() != "before")
                changes << QString(watchedKey->name()) + '=' + (*watchedKey)();
        EXPECT_EQ(changes.join(' '), each.changes);
    }
}

TEST_F(Links, ATeacherInviteOpensTheTeacherSignUpBeforeThePhoneStep) {
    setup.options.link = "user=newteacher";
    launch();
    waitFor("teacher_signup/save_btn");
    EXPECT_FALSE(canTap("signup/savedetails_btnmc"));
    EXPECT_TRUE(key::fromfbisteacher());
}

TEST_F(Links, AnExpertInviteOpensTheExpertSignUpOnlyOnANewInstall) {
    setup.options.link = "user=expert-VS12";
    launch();
    waitFor("expert_signup/save_btn");
    EXPECT_EQ(key::fb_referstr(), "VS12");
    EXPECT_TRUE(key::fromfbisexpert());
    // Cancelling the expert's form must lead on to the phone step, not out of the app.
    tap("expert_signup/cancel_btn");
    waitFor("signup/savedetails_btnmc");

    // The options last from one launch to the next, so the link is taken out before the student's
    // account is set up and put back for the start under test.
    setup.options.link.clear();
    returnAsStudent(*this);
    setup.options.link = "user=expert-VS12";
    launch();
    waitFor("student_panel/practice_btn");
    EXPECT_FALSE(canTap("expert_signup/save_btn"));
    // The link is still read for a known user: its keys are set, though the sign-up screen stays
    // away.
    EXPECT_EQ(key::fb_referstr(), "VS12");
    EXPECT_TRUE(key::fromfbisexpert());
}

} // namespace
} // namespace velmora
