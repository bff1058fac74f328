#include "contracts/catalogue.h"
#include "contracts/main_screens.h"
#include "contracts/main_states.h"
#include "play/level_play.h"
#include "registry/keys/account.h"
#include "registry/keys/shell.h"
#include "support/signing_in.h"

#include <QElapsedTimer>
#include <QFile>

namespace velmora {
namespace {

/// What a broken or hostile server may send instead of a good reply, or that nothing comes at all.
enum class Kind { empty, refusal, tooFewFields, hugeCount, invalidUtf8, afterLeaving, never };

/// A student of the teacher's own, who signs in on the teacher's device.
constexpr const char* taskedNumber = "9000000002";

class BadReplies;
using Step = void (*)(BadReplies&);

enum class Trait {
    none,
    /// A good reply takes coins or diamonds, as a purchase does.
    spends,
    /// The tap starts the app again, so that the bad reply can be set up only after it.
    startsApp,
    /// The screen that asked goes on to a film and a verdict that lead on by themselves, and only then offer a way.
    playsOn,
};

/// The screen that asked, and how a child leaves it.
struct Ways {
    /// A name in the path of everything of that screen.
    const char* screen;
    /// The controls that leave it, where it offers one, apart by blanks; else the row's own leaving is the way out.
    const char* out;
};

/// A reply that the app reads, and how to reach the screen that asks for it.
struct Row {
    const char* file;
    /// From a fresh data folder to the moment just before the request.
    Step reach;
    /// The tap that makes the request.
    Step ask;
    /// Leaves the screen that asked.
    Step leave;
    /// What the screen that asked offers after a bad reply.
    Ways ways;
    /// How the reply's fields are parted; "xml" for a list file.
    const char* separator = "-$-";
    Trait trait = Trait::none;

    bool spends() const { return trait == Trait::spends; }
    bool startsApp() const { return trait == Trait::startsApp; }
};

struct Case {
    Row row;
    Kind kind;
};

QByteArray badReply(const Row& row, Kind kind) {
    const QByteArray separator = row.separator;
    const bool xml = separator == "xml";
    const auto fields = [&](std::initializer_list<QByteArray> texts) {
        QByteArray joined = "success";
        for (const QByteArray& text : texts)
            joined += separator + text;
        return joined;
    };
    switch (kind) {
    case Kind::empty:
        return {};
    case Kind::refusal:
        return "failed-$-no";
    case Kind::tooFewFields:
        return xml ? "<list><total>3</total></list>" : "success";
    case Kind::hugeCount:
        return xml ? "<list><total>999999999</total><count>999999999</count><item><id>1</id></item></list>"
                   : fields({"999999999", "1,2", "a$b", "999999999", "x"});
    case Kind::invalidUtf8:
        return xml ? "<list><total>\xff\xfe</total><item><name>\xc3\x28\xed\xa0\x80</name></item></list>"
                   : fields({"\xff\xfe", "\xed\xa0\x80"});
    case Kind::afterLeaving:
    case Kind::never:
        break;
    }
    return {};
}

/// The progress that no reply may spoil.
struct Progress {
    QString studentId;
    int coins = 0;
    int diamonds = 0;
    int level = 0;
    QString topicId;
    int storedCoins = 0;
    int storedDiamonds = 0;
    /// The level that the server would start the topic in hand at.
    int storedLevel = 0;
};

class BadReplies : public LevelPlay, public testing::WithParamInterface<Case> {
public:
    /// Asking the server signs in, so an app that has not yet signed up is left to do that itself.
    Progress progress(bool withServer) {
        Progress now{key::stud_id(), key::totalcoins(), key::totaldiamonds(), key::clevel(), key::curtopicid()};
        if (withServer) {
            const net::Form signIn("userlogin_multiple.php", {{"paytmphone", someNumber}, {"device_id", "test"}});
            const Fields record = askServer(signIn).fields("-$^$-");
            now.storedCoins = record.whole(8);
            now.storedDiamonds = record.whole(23);
            if (!now.topicId.isEmpty()) {
                const net::Form scores("getscores_mobile.php", {{"stud_id", record[2]}, {"curtopicid", now.topicId}});
                now.storedLevel = askServer(scores).fields().whole(6) + 1;
            }
        }
        return now;
    }

    /// After a bad reply the screen that asked, or the one it led to, offers a way on or out other than the back key;
    /// once it is left, by its own way out or by the row's, nothing of it is left on the stage. A reply that comes
    /// after the screen was left must not bring it back.
    void checkWays(const Row& row, Kind kind) {
        const Ways& ways = row.ways;
        if (driver().device().exited)
            return; // The back key may close the app, as it does on the first screen.
        if (row.trait == Trait::playsOn) {
            for (int waited = 0; waited < 20'000 && fingerSizedControls().empty(); waited += 500)
                run(500);
        }
        if (kind != Kind::afterLeaving) {
            EXPECT_FALSE(fingerSizedControls().empty()) << "nothing but the back key leads on";
        }
        // A screen left before its reply came is not left again by the row's own way.
        if (kind == Kind::afterLeaving)
            leaveByItsOwnWay(row);
        else
            leave(row);
        run(1000);
        EXPECT_FALSE(showsAnyOf(ways.screen)) << "something of " << ways.screen << " is left on the stage";
    }

    /// By the screen's own way out where it offers one, else as the row says.
    void leave(const Row& row) {
        if (!leaveByItsOwnWay(row))
            row.leave(*this);
    }

    bool leaveByItsOwnWay(const Row& row) {
        for (const QString& out : QString(row.ways.out).split(' ', Qt::SkipEmptyParts)) {
            if (canTap(out)) {
                tap(out);
                return true;
            }
        }
        return false;
    }

    bool showsAnyOf(const QString& screen) {
        const auto ofScreen = [&](const drive::Sighting& sighting) {
            return sighting.path.split('/').contains(screen);
        };
        return std::ranges::any_of(driver().controls(), ofScreen) || std::ranges::any_of(driver().texts(), ofScreen);
    }

    /// The path of the first control named the word and a number, as "task642".
    QString firstControl(const QString& word) {
        for (const drive::Sighting& control : driver().controls()) {
            const QString name = control.path.section('/', -1);
            bool numbered = false;
            name.mid(word.size()).toInt(&numbered);
            if (name.startsWith(word) && numbered)
                return control.path;
        }
        return {};
    }

    // The roads to the screens that ask.
    /// Starts, and goes on from the panel as a child does.
    static void toSubjectsWith(BadReplies& test, const QString& settings) {
        test.start(settings);
        test.practise();
    }
    static void toSubjects(BadReplies& test) { toSubjectsWith(test, {}); }
    static void toChapters(BadReplies& test) {
        toSubjects(test);
        test.tap("maths_pro_btnmc");
        test.waitFor("chapterbtnmc0");
        test.run(1500);
    }
    static void toTopics(BadReplies& test) {
        test.openTopics(5);
        test.run(500);
    }
    static void toFeedback(BadReplies& test) {
        toSubjectsWith(test, "feedback_given=no");
        mainScreen(Screen::feedbackmc).open();
        test.fill("feedbackmc/fb_txt", "More clocks, please");
    }
    static void toHelp(BadReplies& test) {
        toSubjects(test);
        mainScreen(Screen::needhelpmc).open();
        test.fill("needhelpmc/query_txt", "How do I win the Black belt?");
    }
    static void toChatOffer(BadReplies& test) {
        toSubjectsWith(test, "showchatwindow=yes");
        mainScreen(Screen::chatpop).open();
        test.waitFor("echat_btnmc");
    }
    static void toTricks(BadReplies& test) {
        toSubjects(test);
        moveMainRoot(root::vx);
        test.waitFor("trickbtnmc0/btn");
    }
    static void toLastAnswer(BadReplies& test) {
        test.openTopics();
        key::totalcoins = QString("700");
        test.chooseBelts();
        test.playCurrentLevel();
        test.pickCard();
        test.waitUntil([&] { return canAnswer(test); }, "the first question");
        for (int answered = 1; answered < key::cltotq(); ++answered)
            test.answerRight();
        test.waitUntil([&] { return canAnswer(test); }, "the last question");
    }
    static void toSignUp(BadReplies& test) {
        test.launch();
        test.waitFor("signup/savedetails_btnmc");
    }
    /// A returning student with coins enough for a gift and diamonds enough for a payout.
    static void toStudentPanel(BadReplies& test) {
        returnAsStudent(test);
        test.askServer(net::Form("update_velmora_coins.php", {{"stud_id", key::stud_id}, {"total_coins", 4000}}));
        test.askServer(net::Form("update_diamonds.php", {{"stud_id", key::stud_id}, {"diamonds", 150}}));
        returnAsStudent(test);
    }
    static void toTeacherPanel(BadReplies& test) { returnAsTeacher(test); }
    /// The next start is opened by an expert's link.
    static void toExpertLink(BadReplies& test) {
        toStudentPanel(test);
        test.setup.options.link = "expert-12345";
    }
    /// A number that has signed in on another device, typed in on this one.
    static void toCodeForm(BadReplies& test) {
        toSignUp(test);
        test.askServerAsAnotherDevice(
            net::Form("userlogin_multiple.php", {{"paytmphone", someNumber}, {"device_id", "another"}}));
        typeNumber(test);
        test.waitFor("otpcheckmc/number_txt");
    }
    static void toStore(BadReplies& test) {
        toStudentPanel(test);
        test.tap("student_panel/store_btn");
        test.waitFor("sccatobj_1");
        test.run(500);
    }
    static void toSweets(BadReplies& test) {
        toStore(test);
        test.tap("sccatobj_1");
        test.waitFor("storebtnmc_1/bnbtn");
        test.run(500);
    }

    /// On the main module's screens, where the wallet and the referrals are.
    static void toWallet(BadReplies& test) {
        toStudentPanel(test);
        test.tap("student_panel/practice_btn");
        test.waitForText("pick a subject");
    }
    static void toReferrals(BadReplies& test) {
        toWallet(test);
        test.driver().play("refnearnmc", 2);
        test.waitFor("myref_btn");
    }
    static void toCodeEntry(BadReplies& test) {
        toWallet(test);
        test.driver().play("enterrefcodemc", 2);
        test.fill("refcode", "AB12CD");
    }
    static void toPayout(BadReplies& test) {
        toWallet(test);
        test.driver().play("walletmc", 2);
        test.waitFor("dlt_1");
    }

    /// Playing a level, with the game menu's drawer open.
    static void toGameMenu(BadReplies& test) {
        test.openTopics();
        test.chooseBelts();
        test.playCurrentLevel();
        test.pickCard();
        test.waitUntil([&] { return canAnswer(test); }, "the first question");
        test.tap("game_menu/mmore_btnmc/btn");
        test.run(500);
    }
    /// A student with no name yet, before the form that asks for it is sent.
    static void toNameForm(BadReplies& test) {
        toSubjectsWith(test, "cert_name=none cert_gender=none class_id=pp2");
        test.fill("stname", "Asha Rao");
        test.tap("fck");
    }
    static void toWeeklyQuestions(BadReplies& test) {
        toSubjects(test);
        moveMainRoot(root::wcontest);
        test.waitFor("playwoc");
        test.tap("playwoc");
        test.waitUntil([&] { return canAnswer(test); }, "the first question");
    }

    /// A student whose teacher has given her a task, on her panel's list of tasks.
    static void toTasks(BadReplies& test, bool chapter) {
        returnAsTeacher(test);
        addStudent(test, "Asha Rao", 2, taskedNumber);
        test.tap("assign_btn");
        if (chapter) {
            test.waitUntil([&] { return !test.firstControl("chapter").isEmpty(); }, "the chapters");
            test.tap(test.firstControl("chapter"));
        } else {
            test.tap("topic642");
            test.tap("assign_form/belt/next");
            test.tap("assign_form/medal/next");
        }
        test.tap("assign_form/save_btn");
        test.waitUntil([&] { return !test.requests("assign_task").empty(); }, "the task saved");
        QFile::remove(test.dataPath("app/initinfo.txt"));
        test.launch();
        typeNumber(test, taskedNumber);
        // The teacher's key opens none of the family's number, so the device gives its code.
        test.fill("otpcheckmc/number_txt", latestCode(test));
        test.tap("otpcheckmc/savedetails_btnmc");
        test.tap("school_form/cancel_btn");
        test.waitFor("student_panel/tasks_btn");
        test.tap("tasks_btn");
        test.waitUntil([&] { return !test.firstControl("task").isEmpty(); }, "the task");
    }
    static void toTopicTask(BadReplies& test) { toTasks(test, false); }
    static void toChapterTask(BadReplies& test) { toTasks(test, true); }
    /// The main module's first screens, one tap from the fun zone.
    static void toFunZoneDoor(BadReplies& test) {
        returnAsStudent(test);
        test.tap("student_panel/practice_btn");
        test.waitFor("maths_pro_btnmc");
        test.back();
        test.waitFor("c1");
        test.back();
        test.waitFor("funzone_btnmc");
    }
    static void toFunZone(BadReplies& test) {
        toFunZoneDoor(test);
        test.tap("funzone_btnmc");
        test.waitFor("funzone_cat_btnmc0");
        test.run(1500);
    }

    /// A trick played, with its panel of stars open and four of them lit.
    static void toTrickStars(BadReplies& test) {
        toTricks(test);
        test.tap("trickbtnmc0/btn");
        Node* panel = nullptr;
        test.waitUntil(
            [&] {
                Clip* player = mainScreen(Screen::trickmc).clip();
                return player && (panel = player->find("rateitmc1")) != nullptr;
            },
            "the trick");
        ScreenHandle(panel).open();
        test.run(800);
        test.tap("rateitmc1/s4/btn");
    }

    /// A trick played to its end, where it asks how the trick felt.
    static void toTrickEnd(BadReplies& test) {
        toTricks(test);
        test.tap("trickbtnmc0/btn");
        test.tap("skip_btn");
        test.waitFor("rateitmc/happy_btn");
    }
    /// The fun zone's form that asks for a new game, filled in.
    static void toGameRequest(BadReplies& test) {
        toFunZone(test);
        test.tap("requestatopic_btnmc");
        test.fill("requesatopic_mc/fb_txt", "A game with trains");
    }

    /// A White qualifier passed with three right of five, with the clock run out.
    static void toPassedQualifier(BadReplies& test) {
        toQualifierAnswered(test);
        test.LevelPlay::runOutTheClock();
    }

    /// A White qualifier with three right of five, while its clock still runs. The student has rated the app and
    /// given her feedback, so the belt's certificate leads straight on to the level message.
    static void toQualifierAnswered(BadReplies& test) {
        test.openTopics(2, "ratethisapp=yes feedback_given=yes");
        test.chooseBelts();
        test.playCurrentLevel();
        test.waitFor("play_btn");
        test.run(500);
        test.tap("play_btn");
        test.waitUntil([&] { return canAnswer(test); }, "the first question");
        for (const bool right : {true, false, true, false, true}) {
            test.waitUntil([] { return key::timerstarted(); }, "the clock");
            right ? answerRightly(test) : answerWrongly(test);
            test.run(400);
        }
    }

    /// The certificate details of a student whose server asks for every detail, filled in up to the save.
    static void toDetailsForm(BadReplies& test) {
        toWallet(test);
        key::showUpgrade = "yes";
        test.driver().play("dfc", 2);
        test.fill("dfc/stname", "Asha Rao");
        test.fill("dfc/school_txt", "Sun School");
        test.tap("dfc/next_btnmc");
        test.waitFor("dfc/savedetails_btnmc1");
    }

    static void toPayoutNumber(BadReplies& test) {
        toPayout(test);
        key::paytmphone = "none";
        test.tap("dlt_1");
        test.fill("ppnum", "9333333333");
    }

    // The taps that ask.
    static void askReferralCode(BadReplies& test) {
        key::myrefcode = "none";
        test.driver().play("refnearnmc", 2);
    }
    static void tapReferrals(BadReplies& test) { test.tap("myref_btn"); }
    static void submit(BadReplies& test) { test.tap("submit_btn"); }
    static void redeem(BadReplies& test) {
        test.tap("dlt_1");
        test.tap("submit_btn");
    }
    static void tapMaths(BadReplies& test) { test.tap("maths_pro_btnmc"); }
    static void tapChapter(BadReplies& test) { test.tap("chapterbtnmc0"); }
    static void tapTopic(BadReplies& test) { test.tap("topicbtnmc0"); }
    static void sendFeedback(BadReplies& test) { test.tap("feedbackmc/sub_btn"); }
    static void askForHelp(BadReplies& test) { test.tap("needhelpmc/sub_btn"); }
    static void askForChat(BadReplies& test) { test.tap("echat_btnmc"); }
    static void askClassLevels(BadReplies&) { key::chapter_sources->getclassTopers(); }
    static void readTopicList(BadReplies&) { key::topic_sources->loadTopicTitles(); }
    static void askContest(BadReplies&) { key::daily_contest->getContestInfo(); }
    static void answerLast(BadReplies& test) { test.answerRight(); }
    static void passQualifier(BadReplies& test) { test.proceedFromPassedQualifier(); }
    static void endQualifier(BadReplies& test) { test.runOutTheClock(); }
    static void sendStars(BadReplies& test) { test.tap("rateitmc1/sub_btn"); }
    static void openTrick(BadReplies& test) { test.tap("trickbtnmc0/btn"); }
    static void reactToTrick(BadReplies& test) { test.tap("rateitmc/happy_btn"); }
    static void requestGame(BadReplies& test) { test.tap("requesatopic_mc/sub_btn"); }
    static void tapTask(BadReplies& test) { test.tap(test.firstControl("task")); }
    static void openFunZone(BadReplies& test) { test.tap("funzone_btnmc"); }
    static void pickGame(BadReplies& test) { test.tap("funzone_cat_btnmc0"); }
    static void missAnswer(BadReplies& test) { answerWrongly(test); }
    static void openPayTable(BadReplies& test) { test.tap("mmenu/pt_btn"); }
    static void openOwnGifts(BadReplies&) {
        key::viewpro = "gif";
        openProfileOf(key::stud_id());
    }
    /// The chapter screen asks for the class's new belts, and the topic screen's wall shows them.
    static void openClassWall(BadReplies& test) {
        test.tap("maths_pro_btnmc");
        test.waitFor("chapterbtnmc0");
        test.run(500);
        test.tap("chapterbtnmc0");
        test.waitFor("topicbtnmc0");
    }
    static void openWinners(BadReplies& test) { test.driver().play("ywinnersmc", 2); }
    static void closeWinners(BadReplies& test) { test.tap("ywinnersmc/close_btn"); }
    static void saveDetails(BadReplies& test) { test.tap("dfc/savedetails_btnmc1"); }
    static void saveName(BadReplies& test) { test.tap("savedetails_btnmc"); }
    static void openWeeklyContest(BadReplies&) { moveMainRoot(root::wcontest); }
    static void openLessons(BadReplies&) { moveMainRoot(root::learnvids); }
    static void openTricks(BadReplies&) { moveMainRoot(root::vx); }
    static void askTopicReactions(BadReplies& test) {
        key::ratingtopicid = key::topicIdArray[0];
        test.driver().play("topicratingmc", 3);
    }
    static void askTrickReactions(BadReplies& test) { test.driver().play("trickratingmc", 3); }
    static void saveNumber(BadReplies& test) { typeNumber(test); }
    static void relaunch(BadReplies& test) { test.launch(); }
    static void tapPractice(BadReplies& test) { test.tap("teacher_panel/practice_btn"); }
    static void enterCode(BadReplies& test) {
        test.fill("otpcheckmc/number_txt", latestCode(test));
        test.tap("otpcheckmc/savedetails_btnmc");
    }
    static void openRedemptions(BadReplies& test) { test.driver().play("redeemhistorymc", 2); }
    static void tapStore(BadReplies& test) { test.tap("student_panel/store_btn"); }
    static void tapSweets(BadReplies& test) { test.tap("sccatobj_1"); }
    static void askRecentBuys(BadReplies& test) { test.driver().play("storemc/storemc", "rb"); }
    static void buyGift(BadReplies& test) {
        test.tap("storebtnmc_1/bnbtn");
        test.tap("confirm_btnmc");
    }

    // The ways out.
    /// The level's end, whose coins are saved, leads to the level message, left by its back button once offered.
    static void leaveLevelMessage(BadReplies& test) { test.tap("genmsg_mc/back_btnmc"); }
    static void pressBackKey(BadReplies& test) { test.pressBack(); }
    static void pressEscape(BadReplies& test) { test.back(); }
};

const Row rows[] = {
    // clang-format off
    {"getchapterxmldata_n.php", BadReplies::toSubjects, BadReplies::tapMaths, BadReplies::pressBackKey, {"back_to1", "back_to1"}},
    {"getuserclasslevels.php", BadReplies::toChapters, BadReplies::askClassLevels, BadReplies::pressBackKey, {"back_to1", "back_to1"}},
    {"gettopicxmldata_n.php", BadReplies::toChapters, BadReplies::tapChapter, BadReplies::pressBackKey, {"back_to", "back_to"}},
    {"getuserchapterlevels.php", BadReplies::toChapters, BadReplies::tapChapter, BadReplies::pressBackKey, {"backtochap_btnmc", "backtochap_btnmc"}},
    {"getadid.php", BadReplies::toTopics, BadReplies::tapTopic, BadReplies::pressBackKey, {"backtotopics_btnmc", "backtotopics_btnmc"}},
    {"topiclist.xml", BadReplies::toTopics, BadReplies::readTopicList, BadReplies::pressBackKey, {"back_to", "back_to"}, "xml"},
    {"getcontestdetails.php", BadReplies::toSubjects, BadReplies::askContest, BadReplies::pressBackKey, {"contestmc", nullptr}},
    {"getlearntopicids.php", BadReplies::toStudentPanel, BadReplies::relaunch, BadReplies::pressEscape, {"student_panel", "student_panel/practice_btn"}, "-$-", Trait::startsApp},
    {"getscores_mobile.php", BadReplies::toTopics, BadReplies::tapTopic, BadReplies::pressBackKey, {"waiting_txt", "backtotopicsz_btnmc"}},
    {"update_velmora_coins.php", BadReplies::toLastAnswer, BadReplies::answerLast, BadReplies::leaveLevelMessage, {"genmsg_mc", nullptr}, "-$-", Trait::playsOn},
    {"update_streaks.php", BadReplies::toLastAnswer, BadReplies::answerLast, BadReplies::leaveLevelMessage, {"genmsg_mc", nullptr}, "-$-", Trait::playsOn},
    {"get_topicreactions.php", BadReplies::toTopics, BadReplies::askTopicReactions, BadReplies::pressBackKey, {"topicratingmc", "topicratingmc/close_btn"}},
    {"get_trickreactions.php", BadReplies::toTricks, BadReplies::askTrickReactions, BadReplies::pressBackKey, {"trickratingmc", "trickratingmc/close_btn"}},
    {"velmorafeedback.php", BadReplies::toFeedback, BadReplies::sendFeedback, BadReplies::pressBackKey, {"feedbackmc", "feedbackmc/close_btnmc"}, ", "},
    {"need_help.php", BadReplies::toHelp, BadReplies::askForHelp, BadReplies::pressBackKey, {"needhelpmc", "needhelpmc/close_btnmc"}},
    {"requestchat.php", BadReplies::toChatOffer, BadReplies::askForChat, BadReplies::pressBackKey, {"chatpop", "chatpop/ecclose_btnmc1 chatpop/ecclose_btnmc"}},
    {"getlivevideotopics.php", BadReplies::toSubjects, BadReplies::openLessons, BadReplies::pressBackKey, {"learnvids_mc", "learnvids_mc/backbtncat"}, "-$^$-"},
    {"trickslist.xml", BadReplies::toSubjects, BadReplies::openTricks, BadReplies::pressBackKey, {"tricksmenumc", "tricksmenumc/close_btnmc"}, "xml"},
    {"gettricktotalreactions.php", BadReplies::toSubjects, BadReplies::openTricks, BadReplies::pressBackKey, {"tricksmenumc", "tricksmenumc/close_btnmc"}},
    {"userlogin_multiple.php", BadReplies::toSignUp, BadReplies::saveNumber, BadReplies::pressEscape, {"loading", "retry_btn"}, "-$^$-"},
    {"userlogin_multiple.php", BadReplies::toStudentPanel, BadReplies::relaunch, BadReplies::pressEscape, {"loading", "retry_btn"}, "-$^$-", Trait::startsApp},
    {"getstudentdetails.php", BadReplies::toStudentPanel, BadReplies::relaunch, BadReplies::pressEscape, {"loading", nullptr}, "-$-", Trait::startsApp},
    {"bgprocess_ajax.php", BadReplies::toStudentPanel, BadReplies::relaunch, BadReplies::pressEscape, {"loading", nullptr}, "^-^", Trait::startsApp},
    {"getshareimages.php", BadReplies::toStudentPanel, BadReplies::relaunch, BadReplies::pressEscape, {"loading", nullptr}, "-$-", Trait::startsApp},
    {"getteacherstudent_data.php", BadReplies::toTeacherPanel, BadReplies::tapPractice, BadReplies::pressEscape, {"loading", nullptr}, ", "},
    {"getexpert_phonenumber.php", BadReplies::toExpertLink, BadReplies::relaunch, BadReplies::pressEscape, {"loading", nullptr}, "-$-", Trait::startsApp},
    {"verifyOTP.php", BadReplies::toCodeForm, BadReplies::enterCode, BadReplies::pressEscape, {"otpcheckmc", "otpcheckmc/change_btn"}},
    {"checkversion.php", BadReplies::toSignUp, BadReplies::saveNumber, BadReplies::pressEscape, {"loading", "retry_btn"}},
    {"app_giftcatlist.xml", BadReplies::toStudentPanel, BadReplies::tapStore, BadReplies::pressEscape, {"storemc", "storemc/close_btnmc1"}, "xml"},
    {"gift_1_store.xml", BadReplies::toStore, BadReplies::tapSweets, BadReplies::pressEscape, {"storemc", "storemc/close_btnmc"}, "xml"},
    {"getrecentbuyers_app.php", BadReplies::toStore, BadReplies::tapSweets, BadReplies::pressEscape, {"storemc", "storemc/close_btnmc"}},
    {"getreferralcode.php", BadReplies::toWallet, BadReplies::askReferralCode, BadReplies::pressEscape, {"refnearnmc", "refnearnmc/close_btn"}},
    {"get_diamondsredeeminfo.php", BadReplies::toPayout, BadReplies::openRedemptions, BadReplies::pressEscape, {"redeemhistorymc", "redeemhistorymc/close_btn"}},
    {"getrecentproducts_app.php", BadReplies::toStore, BadReplies::askRecentBuys, BadReplies::pressEscape, {"storemc", "storemc/close_btnmc1"}},
    {"getmyreferrals.php", BadReplies::toReferrals, BadReplies::tapReferrals, BadReplies::pressEscape, {"myrefmc", "myrefmc/close1_btn myrefmc/close2_btn"}},
    {"activaterefcode.php", BadReplies::toCodeEntry, BadReplies::submit, BadReplies::pressEscape, {"enterrefcodemc", "enterrefcodemc/fclose_btn"}},
    {"update_paytmphone.php", BadReplies::toPayoutNumber, BadReplies::submit, BadReplies::pressEscape, {"prvdMno", "prvdMno/close_btn"}},
    {"redeemdiamonds.php", BadReplies::toPayout, BadReplies::redeem, BadReplies::pressEscape, {"cnfrm_order", "cnfrm_order/close_btn"}, ", ", Trait::spends},
    {"buyvelmoragifts.php", BadReplies::toSweets, BadReplies::buyGift, BadReplies::pressEscape, {"buysuccessmsg", "buysuccessmsg/close_btnmc"}, "-$-", Trait::spends},
    {"ptlist.xml", BadReplies::toGameMenu, BadReplies::openPayTable, BadReplies::pressBackKey, {"ptmc", "ptmc/close_btnmc"}, "xml"},
    {"savestudentnamengender.php", BadReplies::toNameForm, BadReplies::saveName, BadReplies::pressBackKey, {"namengendermc", nullptr}, ", "},
    {"get_wcontest_info.php", BadReplies::toSubjects, BadReplies::openWeeklyContest, BadReplies::pressBackKey, {"w_contest_mc", "w_contest_mc/wait_back_btn"}, "-$^$-"},
    {"save_wc_scores.php", BadReplies::toWeeklyQuestions, BadReplies::missAnswer, BadReplies::pressBackKey, {"topicmc", "w_contest_mc/finish_btnmc"}},
    {"gettopictaskdata.php", BadReplies::toTopicTask, BadReplies::tapTask, BadReplies::pressBackKey, {"taskoverviewmc", "taskoverviewmc/back_btn"}},
    {"getchaptertaskdata.php", BadReplies::toChapterTask, BadReplies::tapTask, BadReplies::pressBackKey, {"taskoverviewmc", "taskoverviewmc/back_btn"}},
    {"get_funzone_topics.php", BadReplies::toFunZoneDoor, BadReplies::openFunZone, BadReplies::pressBackKey, {"funzone_mc", "funzone_mc/backbtncat"}, "-$^$-"},
    {"eleven_times_app.so", BadReplies::toTricks, BadReplies::openTrick, BadReplies::pressBackKey, {"lcclip", "trickmc/back_btn trickmc/stop_btn"}},
    {"update_trickreactions.php", BadReplies::toTrickEnd, BadReplies::reactToTrick, BadReplies::pressBackKey, {"rateitmc", "trickmc/close_btnmc"}},
    {"save_request_topic.php", BadReplies::toGameRequest, BadReplies::requestGame, BadReplies::pressBackKey, {"requesatopic_mc", "requesatopic_mc/close_btnmc"}},
    {"tricks_rateit.php", BadReplies::toTrickStars, BadReplies::sendStars, BadReplies::pressBackKey, {"rateitmc1", "rateitmc1/close_btnmc"}, ", "},
    {"save_beltlevelinfo.php", BadReplies::toQualifierAnswered, BadReplies::endQualifier, BadReplies::pressBackKey, {"speeddiplay", "speeddiplay/proceedbtn1"}, "-$-", Trait::playsOn},
    {"update_beltcomplete.php", BadReplies::toPassedQualifier, BadReplies::passQualifier, BadReplies::pressBackKey, {"certificatemc", nullptr}},
    {"save_img_cert_medal.php", BadReplies::toPassedQualifier, BadReplies::passQualifier, BadReplies::pressBackKey, {"certificatemc", nullptr}},
    {"send_cert_whatsapp.php", BadReplies::toPassedQualifier, BadReplies::passQualifier, BadReplies::pressBackKey, {"certificatemc", nullptr}},
    {"quick_sums.so", BadReplies::toFunZone, BadReplies::pickGame, BadReplies::pressBackKey, {"note_txt", "funzone_mc/backtogames_btn"}},
    {"getstudentprofile_new.php", BadReplies::toWallet, BadReplies::openOwnGifts, BadReplies::pressBackKey, {"studprofilemc", "studprofilemc/backtochptl_btnmc"}},
    {"getclasslevelbelts_fb.php", BadReplies::toSubjects, BadReplies::openClassWall, BadReplies::pressBackKey, {"chlbthumbsmc", nullptr}},
    {"getyesterdaywinners.php", BadReplies::toWallet, BadReplies::openWinners, BadReplies::closeWinners, {"ywinnersmc", "ywinnersmc/close_btn"}},
    {"savestudentdetails.php", BadReplies::toDetailsForm, BadReplies::saveDetails, BadReplies::pressBackKey, {"dd_city", "dfc/back_btnmc"}, ", "},
    // clang-format on
};

const char* nameOf(Kind kind) {
    static const char* const names[] = {"Empty",       "Refusal",      "TooFewFields", "HugeCount",
                                        "InvalidUtf8", "AfterLeaving", "Never"};
    return names[static_cast<int>(kind)];
}

void PrintTo(const Case& each, std::ostream* out) {
    *out << each.row.file << ", " << nameOf(each.kind);
}

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Row& row : rows)
        for (const Kind kind : {Kind::empty, Kind::refusal, Kind::tooFewFields, Kind::hugeCount, Kind::invalidUtf8,
                                Kind::afterLeaving, Kind::never})
            all.push_back({row, kind});
    return all;
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    std::string name = QString(info.param.row.file).section('.', 0, 0).remove('_').toStdString();
    if (info.param.row.startsApp())
        name += "AtStart";
    return name + '_' + nameOf(info.param.kind);
}

/// Requests for one file within this much virtual time after a bad reply; more means it asks without end.
constexpr int mostRepeats = 6;

TEST_P(BadReplies, LeaveTheAppRunningAndTheProgressWhole) {
    const auto& [row, kind] = GetParam();
    row.reach(*this);
    const Progress before = progress(!key::stud_id().isEmpty());
    forgetRequests();

    const auto asked = [&] { return !requests(row.file).empty(); };
    const auto inject = [&] {
        // The huge count's list names a chapter folder that has no picture on the server.
        driver().network().allowUnanswered("app_999999999.png");
        if (kind == Kind::afterLeaving || kind == Kind::never)
            hold(row.file);
        else
            driver().network().replace(row.file, {true, badReply(row, kind)});
    };
    if (!row.startsApp())
        inject();
    row.ask(*this);
    if (row.startsApp())
        inject();
    waitUntil(asked, row.file);
    if (kind == Kind::afterLeaving) {
        leave(row);
        run(300);
        release(row.file);
    } else if (kind != Kind::never) {
        ASSERT_EQ(requests(row.file).front().reply.bytes, badReply(row, kind)) << "the app read the bad reply";
    }
    // A reply that leads to asking again without end shows as virtual time that cannot pass.
    QElapsedTimer spent;
    spent.start();
    run(10'000);
    EXPECT_LT(spent.elapsed(), 60'000) << "ten seconds of the app's time take a minute";

    EXPECT_LE(requests(row.file).size(), size_t(mostRepeats)) << "it keeps asking";
    const Progress after = progress(!before.studentId.isEmpty() || !key::stud_id().isEmpty());
    checkWays(row, kind);
    // An app that could not sign in knows no progress of its own, and must only leave the server's alone.
    const bool knowsStudent = !after.studentId.isEmpty() || !row.startsApp();
    if (!before.studentId.isEmpty() && knowsStudent) {
        EXPECT_EQ(after.studentId, before.studentId);
    }
    if (!row.spends()) {
        EXPECT_GE(after.storedCoins, before.storedCoins) << "the server keeps the coins";
        EXPECT_GE(after.storedDiamonds, before.storedDiamonds) << "the server keeps the diamonds";
    }
    if (!knowsStudent)
        return;
    if (row.spends()) {
        // A purchase may go through on a bad reply, but a balance that the reply lacks is never wiped.
        EXPECT_EQ(after.coins > 0, before.coins > 0);
        EXPECT_EQ(after.diamonds > 0, before.diamonds > 0);
        if (kind != Kind::hugeCount) {
            EXPECT_LE(after.coins, before.coins);
            EXPECT_LE(after.diamonds, before.diamonds);
        }
        if (kind == Kind::afterLeaving) {
            EXPECT_EQ(after.coins, after.storedCoins) << "the app spends only what the server took";
            EXPECT_EQ(after.diamonds, after.storedDiamonds) << "the app spends only what the server took";
        }
    } else {
        EXPECT_GE(after.coins, before.coins) << "no coins are lost";
        EXPECT_GE(after.diamonds, before.diamonds) << "no diamonds are lost";
    }
    if (after.level != before.level) {
        EXPECT_GE(after.level, after.storedLevel) << "the topic never starts below the server's level";
        EXPECT_LE(after.level, std::max(before.level + 1, after.storedLevel)) << "nor above the next one";
    }
    if (!before.topicId.isEmpty() && kind != Kind::afterLeaving) {
        EXPECT_EQ(after.topicId, before.topicId);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, BadReplies, testing::ValuesIn(cases()), caseName);

} // namespace
} // namespace velmora
