#include "contracts/student.h"
#include "drive/stage_survey.h"
#include "navigation/main_module.h"
#include "registry/keys/shell.h"
#include "support/signing_in.h"

namespace velmora {
namespace {

class Retries;
using Step = void (*)(Retries&);

/// A Retry that a child may tap while the first request is still on its way.
struct RetryRow {
    const char* name;
    /// The request that is asked again.
    const char* file;
    /// From a fresh data folder to the moment just before the request; the app is running.
    Step reach;
    /// The tap that makes the first request.
    Step ask;
    /// How long the first request waits, at most, before the Retry shows.
    int patienceMs;
    /// The Retry, which shows when the patience is up.
    const char* retry;
    /// Asks again, as the child would.
    Step again;
    /// Checks that the app stands where one good reply would have left it.
    Step end;
};

class Retries : public MainModule, public testing::WithParamInterface<RetryRow> {
public:
    /// The accounts that the server holds under the number, which this device is told of once its key opens it.
    int accountsOf(const QString& number) {
        const net::Form signIn("userlogin_multiple.php", {{"paytmphone", number}, {"device_id", "another device"}});
        return askServer(signIn).fields("-$^$-").whole(1);
    }

    static void launchOnly(Retries& journey) { journey.launch(); }
    static void launchReturning(Retries& journey) {
        returnAsStudent(journey);
        journey.launch();
    }
    static void nothing(Retries&) {}
    static void saveNumber(Retries& journey) { typeNumber(journey); }
    static void tapRetry(Retries& journey) { journey.tap("loading/retry_btn"); }
    /// A number that another device holds already asks this one for a code.
    static void toCodeForm(Retries& journey) {
        journey.launch();
        journey.askServerAsAnotherDevice(
            net::Form("userlogin_multiple.php", {{"paytmphone", someNumber}, {"device_id", "another device"}}));
        typeNumber(journey);
        journey.waitFor("otpcheckmc/number_txt");
    }
    static void enterCode(Retries& journey) {
        journey.fill("otpcheckmc/number_txt", latestCode(journey));
        journey.tap("otpcheckmc/savedetails_btnmc");
    }

    static void atNewUserSteps(Retries& journey) {
        journey.waitFor("board_form/save_btn");
        EXPECT_TRUE(signedUpNow());
        EXPECT_FALSE(journey.shows("Where do you go to school?"));
        EXPECT_EQ(journey.accountsOf(someNumber), 1);
    }
    static void toWorksheetChapters(Retries& journey) {
        journey.start("isexpert=yes");
        journey.tap("teacher_zone/worksheet_btn");
    }
    static void pickWorksheetChapter(Retries& journey) { journey.tapText("Even and Odd"); }
    static void tapWorksheetRetry(Retries& journey) { journey.tap("ws_failed/retry_btn"); }
    static void atWorksheetMaker(Retries& journey) {
        journey.waitFor("wsmclipmc/write_btn");
        EXPECT_EQ(drive::nodesAt(journey.driver().stage().root(), "wsmclipmc/write_btn").size(), 1u);
        EXPECT_FALSE(journey.shows("could not be opened"));
    }
    /// The number for the voucher of a cleared daily contest, typed in.
    static void toPayoutNumber(Retries& journey) {
        journey.start("paytmphone=none dc_play=yes");
        journey.practise();
        mainScreen(Screen::dccompleted_mc).open();
        journey.tap("proceed_btnmc");
        journey.fill("ppnum", "9876543210");
    }
    static void submitNumber(Retries& journey) { journey.tap("submit_btn"); }
    static void atThanks(Retries& journey) {
        journey.waitForText("Your voucher will be sent to 9876543210.");
        EXPECT_EQ(key::paytmphone(), "9876543210");
        EXPECT_FALSE(journey.canTap("submit_btn"));
        journey.tap("ok_btn");
        journey.run(1500);
        EXPECT_FALSE(journey.shows("Thank you!"));
    }
    static void atSchoolForm(Retries& journey) {
        journey.waitFor("school_form/cancel_btn");
        EXPECT_FALSE(journey.canTap("otpcheckmc/number_txt"));
        EXPECT_EQ(journey.requests("checkversion.php").size(), 1u);
    }
    static void atStudentPanel(Retries& journey) {
        journey.waitFor("student_panel/practice_btn");
        EXPECT_EQ(journey.accountsOf(someNumber), 1);
        EXPECT_EQ(drive::nodesAt(journey.driver().stage().root(), "velmora_main").size(), 1u);
    }
};

/// Asks, taps the Retry, and lets both replies in, the first ask's first or the Retry's.
void askTwice(Retries& journey, const RetryRow& row, bool retrysFirst) {
    row.reach(journey);
    // Both asks are held, so that the replies come in the order chosen, one after the other.
    journey.hold(row.file);
    journey.hold(row.file);
    row.ask(journey);
    journey.waitFor(row.retry, row.patienceMs + 1000);
    row.again(journey);
    journey.waitUntil([&] { return journey.requests(row.file).size() == 2; }, QString("the second ask of ") + row.file);
    journey.release(row.file, retrysFirst);
    journey.run(1000);
    journey.release(row.file);
    journey.run(2000);
    row.end(journey);
}

TEST_P(Retries, AReplyLetInLateAfterRetryLeavesTheAppWhereOneGoodReplyWould) {
    askTwice(*this, GetParam(), false);
}

TEST_P(Retries, TheRetrysReplyLetInBeforeTheFirstLeavesTheAppWhereOneGoodReplyWould) {
    askTwice(*this, GetParam(), true);
}

// clang-format off
const RetryRow rows[] = {
    {"SignInOfANewNumber", "userlogin_multiple.php", Retries::launchOnly, Retries::saveNumber, 10'000, "loading/retry_btn", Retries::tapRetry, Retries::atNewUserSteps},
    {"SignInOfAReturningStudent", "userlogin_multiple.php", Retries::launchReturning, Retries::nothing, 10'000, "loading/retry_btn", Retries::tapRetry, Retries::atStudentPanel},
    {"VersionCheck", "checkversion.php", Retries::launchReturning, Retries::nothing, 10'000, "loading/retry_btn", Retries::tapRetry, Retries::atStudentPanel},
    {"MainModule", "velmora_main.so", Retries::launchReturning, Retries::nothing, 60'000, "loading/retry_btn", Retries::tapRetry, Retries::atStudentPanel},
    {"WorksheetMaker", "worksheet_maker.so", Retries::toWorksheetChapters, Retries::pickWorksheetChapter, 10'000, "ws_failed/retry_btn", Retries::tapWorksheetRetry, Retries::atWorksheetMaker},
    {"PayoutNumber", "update_paytmphone.php", Retries::toPayoutNumber, Retries::submitNumber, 10'000, "submit_btn", Retries::submitNumber, Retries::atThanks},
    {"CodeCheck", "verifyOTP.php", Retries::toCodeForm, Retries::enterCode, 10'000, "otpcheckmc/savedetails_btnmc", Retries::enterCode, Retries::atSchoolForm},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EveryRetry, Retries, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<RetryRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora
