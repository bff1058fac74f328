/*
 * Drives the add-ons that come as .so modules (word puzzles, worksheet maker, spelling battle,
 * lessons, tricks) by taps on a started app, with the server's replies scripted. Tests mostly
 * start the app, move the main root to the state that loads a module, wait for one of its controls
 * and then read what changed. What they read is shared state: the keys, the files in storage, the
 * recorded requests and the recorded sounds. A reply has to be scripted or held before the step
 * that asks for it, and released afterwards to play a late arrival.
 */
#include "contracts/learning.h"
#include "contracts/main_screens.h"
#include "drive/stage_survey.h"
#include "navigation/main_module.h"
#include "platform/media/sound.h"
#include "platform/media/speech.h"
#include "platform/storage/storage.h"
#include "registry/keys/learning.h"
#include "shell/app_files.h"

namespace velmora {
namespace {

// The modules whose copies a start keeps in storage. The cache tests remove, await and count
// exactly these, so a module added to or dropped from the kept set belongs here too.
constexpr std::array keptModules{"voice_spell_check.so", "word_puzzle_main_p.so", "word_puzzle_main_l.so"};

// Path of a module's copy relative to Folder::App: "voice_spell_check.so" gives
// "velmora_files/voice_spell_check.so".
QString kept(const QString& file) {
    return "velmora_files/" + file;
}

class AddOns : public MainModule {
protected:
    // Leaves the app in practice with all three copies freshly downloaded. The hook removes older
    // copies during the start, so the downloads that follow belong to this start.
    void startWithCache() {
        // The sign-up that made the account may have kept them already: this start is the first to keep them.
        beforeMainModule = [] {
            for (const char* file : keptModules)
                storage::remove(Folder::App, kept(file));
        };
        start();
        // The hook is dropped because a test may start again: left in place, it would delete the
        // copies once more and the second start would have to download them.
        beforeMainModule = {};
        practise();
        // Waits for the files rather than for the requests, so a test can read or alter a copy as
        // soon as this returns.
        waitUntil(
            [] {
                return std::ranges::all_of(keptModules,
                                           [](const char* file) { return storage::exists(Folder::App, kept(file)); });
            },
            "the modules kept");
    }

    // The root is moved to the subject list first, so this works from a subject that is already
    // open as well. The default subject, science, opens with word_puzzle_main_p.so, the copy that
    // the cache tests look at.
    void openSubject(const char* button = "science_pro_btnmc") {
        moveMainRoot(root::ssub);
        tap(button);
        waitFor("flip_btn");
    }

    // The cast lets the count be compared with plain int literals without mixing signed and
    // unsigned.
    int requestCount(const QString& file) { return static_cast<int>(requests(file).size()); }
};

TEST_F(AddOns, TheFirstStartKeepsThreeModulesAndTheNextNone) {
    startWithCache();
    for (const char* file : keptModules)
        EXPECT_EQ(requestCount(file), 1) << file;

    // Counting begins anew here, so the zeros below speak of the second start alone.
    forgetRequests();
    start();
    practise();
    // A download that must not happen cannot be waited for, so time is given for it to show up
    // before the counts are read.
    run(1000);
    for (const char* file : keptModules)
        EXPECT_EQ(requestCount(file), 0) << file;
    openSubject();
    // The address tells where the module came from: "file:" is the kept copy, "https:" the server.
    EXPECT_TRUE(key::eng_topicfile().startsWith("file:")) << key::eng_topicfile().toStdString();
    EXPECT_EQ(requestCount("word_puzzle_main_p.so"), 0);
}

TEST_F(AddOns, AnAlteredCopyNeverRuns) {
    startWithCache();
    QByteArray copy = storage::read(Folder::App, kept("word_puzzle_main_p.so")).value();
    // XOR with a nonzero mask is sure to change the byte, while the length stays as it was. The
    // copy therefore differs in content alone, which a check of existence or size would not
    // notice.
    copy[copy.size() / 2] = static_cast<char>(copy[copy.size() / 2] ^ 0x5a);
    storage::write(Folder::App, kept("word_puzzle_main_p.so"), copy);
    forgetRequests();

    openSubject();
    // The changed copy is passed over for the server's module, downloaded once, and is deleted, so
    // a later opening cannot pick it up.
    EXPECT_TRUE(key::eng_topicfile().startsWith("https:")) << key::eng_topicfile().toStdString();
    EXPECT_EQ(requestCount("word_puzzle_main_p.so"), 1);
    EXPECT_FALSE(storage::exists(Folder::App, kept("word_puzzle_main_p.so")));
}

TEST_F(AddOns, ASubjectOpensFlipsAndIsLeft) {
    start("subinvoke=new");
    practise();
    // Removed beforehand, so that finding the file further down proves that opening the subject
    // wrote it.
    storage::remove(Folder::App, shell::subjectsSeenFile);
    openSubject();
    EXPECT_TRUE(shows("Science words"));
    EXPECT_EQ(get("backkeypos"), "languages");
    EXPECT_TRUE(driver().clip("subloadmc").isAt(1));
    EXPECT_TRUE(storage::exists(Folder::App, shell::subjectsSeenFile)) << "the next start knows the subjects";

    // Both layouts have a flip_btn, so the full path is needed to say which of the two is showing:
    // engtopicmc_p goes with subview "p", engtopicmc_l with "l".
    tap("engtopicmc_p/flip_btn");
    waitFor("engtopicmc_l/flip_btn");
    EXPECT_EQ(get("subview"), "l");
    tap("engtopicmc_l/flip_btn");
    waitFor("engtopicmc_p/flip_btn");
    EXPECT_EQ(get("subview"), "p");

    pressBack();
    EXPECT_EQ(rootState(), root::ssub);
    EXPECT_FALSE(key::streaksEng);
}

TEST_F(AddOns, AWordIsBuiltFromItsLetters) {
    start();
    practise();
    openSubject();
    // Finds a key by the letter it shows, as the place of a letter among the keys is not fixed by
    // the test. FAIL() returns from the lambda alone, so the test itself goes on after a missing
    // key.
    const auto tapLetter = [this](QChar letter) {
        for (const drive::Sighting& control : driver().controls())
            if (control.path.contains("/key") && control.text == letter)
                return driver().tap(control.spot);
        FAIL() << "no key " << QString(letter).toStdString();
    };
    // P is right and T is wrong as the second letter of PLANT. The mistake empties the word, first
    // letter included, so the loop below spells it again from P.
    tapLetter('P');
    tapLetter('T');
    EXPECT_EQ(textAt("letter0"), "");
    for (const QChar letter : QString("PLANT"))
        tapLetter(letter);
    waitForText("Well done!");
    // No tap comes between the praise and this clue: the puzzle moves on by itself, which is why
    // the wait has a limit of its own.
    waitForText("We drink it every day", 5000);
}

TEST_F(AddOns, OnlyATuitionStudentInTaskPlayGetsTheTasksChapter) {
    start();
    practise();
    set("user_type=TuitionStudent tstaskplay=yes eng_chaptertitle=Plants");
    // With both conditions met, the puzzle shows the title from eng_chaptertitle instead of the
    // subject's usual words.
    openSubject();
    EXPECT_TRUE(shows("Plants"));

    set("tstaskplay=no");
    // The user type is still TuitionStudent, so ending task play is enough to bring back the
    // subject's own chapter, although eng_chaptertitle still says Plants.
    openSubject("english_pro_btnmc");
    EXPECT_TRUE(shows("English words")) << textAt("engtopicmc_p").toStdString() << get("selectedSub").toStdString();
}

TEST_F(AddOns, EditorTextReachesTheWorksheet) {
    start("isexpert=yes");
    tap("teacher_zone/worksheet_btn");
    tapText("Even and Odd");
    waitFor("wsmclipmc/write_btn");
    // The teacher's panel is a native screen and has to be gone while the worksheet shows. It is
    // expected again after the back press at the end.
    EXPECT_THAT(nativeScreens(), testing::IsEmpty());
    EXPECT_EQ(get("ws_chapter_id"), "1437");
    EXPECT_EQ(get("wsloaded"), "yes");
    EXPECT_EQ(get("backkeypos"), "worksheets");

    tap("write_btn");
    waitFor("editor/done_btn");
    fill("editor/text", "Colour the even numbers red.");
    tap("editor/done_btn");
    run(100);
    EXPECT_TRUE(shows("Colour the even numbers red."));
    EXPECT_THAT(nativeScreens(), testing::IsEmpty());

    set("savestuddata=no");
    pressBack();
    EXPECT_EQ(rootState(), root::levs);
    EXPECT_EQ(get("wsloaded"), "no");
    // Set to "no" just before the back press, so this shows that leaving the worksheet does not
    // turn it on.
    EXPECT_EQ(get("savestuddata"), "no");
    EXPECT_THAT(nativeScreens(), testing::ElementsAre("teacher_zone"));
}

TEST_F(AddOns, AWorksheetMakerThatDoesNotComeSaysSoAndOffersRetry) {
    start("isexpert=yes");
    // Two ways to fail: an empty reply, and a reply that is held back. The first round ends at the
    // teacher's panel, where the second one starts.
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "refused" : "never answered");
        answered ? replyWith("worksheet_maker.so", "") : hold("worksheet_maker.so");
        tap("teacher_zone/worksheet_btn");
        tapText("Even and Odd");
        // An empty reply is known to have failed at once, whereas silence becomes a failure only
        // when the loader stops waiting, hence the far longer limit in the second round.
        waitFor("ws_failed/retry_btn", answered ? 1000 : 11'000);
        EXPECT_TRUE(shows("The worksheet maker could not be opened"));
        EXPECT_FALSE(shows("Opening the worksheet maker.."));
        if (answered) {
            // Back leads to the panel.
            tap("ws_failed/back_btn");
            waitUntil([&] { return rootState() == root::levs; }, "back at the panel");
            EXPECT_THAT(nativeScreens(), testing::ElementsAre("teacher_zone"));
            EXPECT_EQ(get("wsloaded"), "no");
            EXPECT_FALSE(shows("could not be opened"));
            continue;
        }
        // Retry opens it, and the first ask, let in late, adds no second one.
        tap("ws_failed/retry_btn");
        waitFor("wsmclipmc/write_btn");
        EXPECT_FALSE(shows("could not be opened"));
        release("worksheet_maker.so");
        run(500);
        // Counts the nodes at this path, because waiting for the button would pass just as well
        // with two worksheet makers on the stage.
        EXPECT_EQ(drive::nodesAt(driver().stage().root(), "wsmclipmc/write_btn").size(), 1u);
        EXPECT_EQ(get("backkeypos"), "worksheets");
    }
}

TEST_F(AddOns, OnlyTeachersAndTuitionStudentsAreHandedToTheirPanel) {
    start();
    practise();
    // A null panel means that no native screen may open. "moved" is the value set before each
    // call, so finding it afterwards shows that the call left backkeypos alone: Expert goes in
    // with "moved" and comes out with "moved".
    const struct {
        const char* userType;
        const char* panel;
        const char* backPosition;
    } rows[] = {
        {"Teacher", "teacher_panel", "teacher_panel"},
        {"TuitionStudent", "student_panel", "student_panel"},
        {"Student", nullptr, "moved"},
        {"Expert", nullptr, "moved"},
    };
    for (const auto& row : rows) {
        set(QString("user_type=%1 backkeypos=moved").arg(row.userType));
        // Closes what the previous row opened, or the Student row would still find the tuition
        // student's panel.
        closeNativeScreens();
        key::addon_host->opentspanel();
        EXPECT_EQ(get("backkeypos"), row.backPosition) << row.userType;
        EXPECT_EQ(nativeScreens(), row.panel ? QStringList{row.panel} : QStringList{}) << row.userType;
    }
}

TEST_F(AddOns, TheBattleLoadsAndLeavesForTheZoneChooser) {
    start();
    tap("student_panel/battle_btn");
    tap("livebattle_btn");
    waitFor("voiceclipmc/spelling0");
    EXPECT_EQ(rootState(), root::voi);
    EXPECT_EQ(get("voiceloaded"), "yes");
    EXPECT_EQ(get("qnapos"), "c_turns");
    EXPECT_TRUE(sound::takePlayed().join('\n').contains("speech: Spell the word"));

    // Back goes one level at a time: from the battle to the chooser, then from the chooser to the
    // student's panel.
    pressBack();
    EXPECT_NE(rootState(), root::voi);
    waitFor("livebattle_btn");
    pressBack();
    EXPECT_THAT(nativeScreens(), testing::ElementsAre("student_panel"));
}

TEST_F(AddOns, AChapterToLearnOpensTheChooserWithItsLessonBesideTheBattle) {
    start();
    tap("student_panel/learn_btn");
    tap("chapter2101");
    waitFor("learnlesson_btn");
    run(3000);
    shot("zone chooser with a lesson");
    EXPECT_EQ(get("vtype"), "learnnplay");
    tap("learnlesson_btn");
    waitFor("voiceclipmc/spelling0");
    // Lesson and battle share the voiceclipmc/spelling0 control, so the heading is what tells them
    // apart.
    EXPECT_TRUE(shows("Spell it!"));
    EXPECT_FALSE(shows("Spelling battle"));
    EXPECT_EQ(get("learnchapterid"), "2101");

    // Back from the lesson, the chooser is the usual one.
    pressBack();
    waitFor("livebattle_btn");
    EXPECT_FALSE(canTap("learnlesson_btn"));
    pressBack();
    EXPECT_THAT(nativeScreens(), testing::ElementsAre("student_panel"));

    // Asked for again, the chapter's chooser still starts a live battle as a battle.
    tap("student_panel/learn_btn");
    tap("chapter2101");
    waitFor("learnlesson_btn");
    tap("livebattle_btn");
    waitFor("voiceclipmc/spelling0");
    EXPECT_TRUE(shows("Spelling battle"));
    EXPECT_EQ(get("vtype"), "battle");
    // One comparison for three keys: each has to be "none", which joined gives "nonenonenone". A
    // chapter left in any of them would show up in the string.
    EXPECT_EQ(get("learnchapterid") + get("learnsubjectid") + get("learnsubject"), "nonenonenone");
}

TEST_F(AddOns, TheBattleOpenedWhileItsCopyIsOnTheWayComesFromTheServer) {
    beforeMainModule = [this] {
        storage::remove(Folder::App, kept("voice_spell_check.so"));
        forgetRequests();
        // The first is the copy to keep, the second the battle's own download.
        hold("voice_spell_check.so");
        hold("voice_spell_check.so");
    };
    load();
    key::main_base->checkforlock();
    run(500);
    practise();
    moveMainRoot(root::loadvoice);
    run(1000);
    // voiceloaded turns to "yes" when the loading begins, so it must not be read as a sign that
    // the battle can be played.
    EXPECT_EQ(get("voiceloaded"), "yes") << "before the module has come";
    EXPECT_TRUE(shows("Getting the battle ready.."));
    EXPECT_EQ(requestCount("voice_spell_check.so"), 2);

    // Replies are let go in the order they were asked for. The first one fills the storage and
    // leaves the battle waiting; the second one brings the battle up.
    release("voice_spell_check.so");
    run(500);
    EXPECT_TRUE(storage::exists(Folder::App, kept("voice_spell_check.so")));
    EXPECT_FALSE(canTap("voiceclipmc/spelling0"));
    release("voice_spell_check.so");
    waitFor("voiceclipmc/spelling0");
}

class Lessons : public AddOns {
protected:
    /// `held` is a file whose reply waits until it is released.
    void openLesson(const QString& held = {}) {
        start("stud_first_name=Asha");
        practise();
        // Held after the start but before the tap that asks for the file; later, the reply could
        // already have come.
        if (!held.isEmpty())
            hold(held);
        moveMainRoot(root::learnvids);
        tap("lltv_cat_btnmc0/btn");
    }

    // Answers are tapped after the voice has ended. The short run afterwards gives the lesson time
    // to take up the end of the speech.
    void waitForSilence() {
        waitUntil([] { return !speech::isSpeaking(); }, "the end of speech");
        run(300);
    }
};

TEST_F(Lessons, ALessonIsSpokenToItsEndWithPraiseAndARetry) {
    openLesson();
    EXPECT_EQ(requestCount("update_livevideotopicviewcount.php"), 1);
    EXPECT_EQ(get("backkeypos"), "learnlivetopicplay");
    waitForText("Is six even or odd?");
    EXPECT_EQ(get("namevar"), "Asha");

    waitForSilence();
    // Six is even, so this answer is wrong: the same question stays open and takes "even" next.
    // Nine is then answered with odd and twelve with even, which ends the lesson.
    tap("odd_btn");
    waitForText("Not quite");
    waitForSilence();
    tap("even_btn");
    waitForText("Is nine even or odd?");
    waitForSilence();
    tap("odd_btn");
    waitForText("Is twelve even or odd?");
    waitForSilence();
    tap("even_btn");
    // The lesson's end asks how it went, and the way on follows the form.
    waitFor("feedbackmc/close_btnmc");
    tap("feedbackmc/close_btnmc");
    waitFor("retrybtnmc");

    // Taking the record also empties it, so it is taken once and all three checks read the same
    // string.
    const QString spoken = sound::takePlayed().join('\n');
    EXPECT_TRUE(spoken.contains("speech: Hello Asha! Let us learn")) << spoken.toStdString();
    EXPECT_TRUE(spoken.contains("speech: Well done Asha!"));
    EXPECT_TRUE(spoken.contains("Asha. Six is even."));

    tap("retrybtnmc");
    waitForText("Let us learn");
    // Still one download after the retry: the lesson starts over from the module already loaded.
    EXPECT_EQ(requestCount("even_odd.so"), 1);
}

TEST_F(Lessons, AfterTheFeedbackTheBackKeyLeavesTheRetriedLesson) {
    openLesson();
    waitForText("Let us learn");
    // Calls the lesson's ending directly, which spares the test from answering the questions.
    key::learnbase->showbigback();
    waitFor("feedbackmc/close_btnmc");
    EXPECT_EQ(get("backkeypos"), "learn_feed_back");
    tap("feedbackmc/close_btnmc");
    // Closing the form has to hand the back key over to the lesson again; otherwise the back press
    // below would still be meant for the form.
    EXPECT_EQ(get("backkeypos"), "learnlivetopicplay");
    tap("retrybtnmc");
    waitForText("Let us learn");
    pressBack();
    EXPECT_FALSE(key::learnclip);
    EXPECT_TRUE(canTap("lltv_cat_btnmc0/btn"));
}

TEST_F(Lessons, HindiComesFromTheLessonsOwnSwitch) {
    openLesson();
    waitForText("Let us learn");
    tap("hin_btn");
    run(200);
    EXPECT_EQ(get("selectedlanguage"), "hindi");
    EXPECT_TRUE(sound::takePlayed().join('\n').contains("speech: नमस्ते Asha!"));
}

TEST_F(Lessons, TheBackKeyUnloadsTheLessonAndSilencesIt) {
    openLesson();
    waitForText("Let us learn");
    // Without speech at this point, the silence checked after the back press would prove nothing.
    ASSERT_TRUE(speech::isSpeaking());
    pressBack();
    EXPECT_FALSE(key::learnclip);
    EXPECT_FALSE(speech::isSpeaking());
    EXPECT_TRUE(canTap("lltv_cat_btnmc0/btn"));
}

TEST_F(Lessons, ALessonThatArrivesAfterItsScreenWasLeftDoesNotRun) {
    openLesson("even_odd.so");
    run(200);
    pressBack();
    // The module comes when its screen is gone: learnclip has to stay empty and nothing of the
    // lesson may show.
    release("even_odd.so");
    run(1000);
    EXPECT_FALSE(key::learnclip);
    EXPECT_FALSE(shows("Let us learn"));
}

TEST_F(Lessons, TheTopicLessonCountsItsEndAndLeadsToTheLevels) {
    start();
    practise();
    set("curclass=class2 curchapter=2_even_and_odd curtopic=2_1_even_and_odd curtopicid=12");
    moveMainRoot(root::loadlearn);
    waitForText("Let us learn");
    // Compares the part after "/velmora/", so the server's address does not matter. The rest is
    // built from the keys set above: class2, then 2_even_and_odd, then 2_1_even_and_odd.
    EXPECT_EQ(get("curfilepath").section("/velmora/", 1), "classes_app_anim/class2/2_even_and_odd/2_1_even_and_odd/");

    // Two endings make two saved counts: an ending is counted each time, not once per lesson.
    key::learnbase->showbigback();
    key::learnbase->showbigback();
    run(500);
    ASSERT_EQ(requestCount("save_learnvideocount.php"), 2);
    EXPECT_EQ(requests("save_learnvideocount.php")[0]["topic_id"], "12");
    key::learnbase->beltsplay();
    run(100);
    EXPECT_FALSE(speech::isSpeaking());
    // A lower bound, since the root may already have run on past ld when it is read.
    EXPECT_GE(rootState(), root::ld);
}

TEST_F(Lessons, AClassWithoutATopicLessonLoadsNothing) {
    start();
    practise();
    set("curclass=class3 curchapter=1_numbers curtopic=1_1_counting");
    moveMainRoot(root::loadlearn);
    run(2000);
    EXPECT_FALSE(key::learnclip);
    // Looks through all requests for the lesson folder, so a lesson asked for under an unexpected
    // file name would be found too.
    for (const drive::Exchange& exchange : requests())
        EXPECT_FALSE(exchange.request.url.contains("classes_app_anim")) << exchange.request.url.toStdString();
}

TEST_F(Lessons, TheListShowsOnlyTheLessonsThatAreThere) {
    start();
    practise();
    // The reply describes a single lesson, so button 0 appears and button 1 must not.
    replyWith("getlivevideotopics.php", "success-$^$-3-$^$-Shapes-$^$-7-$^$-12-$^$-shapes.png-$^$-shapes.so-$^$-yes");
    driver().network().allowUnanswered("shapes.png");
    moveMainRoot(root::learnvids);
    waitFor("lltv_cat_btnmc0/btn");
    run(1500);
    EXPECT_TRUE(shows("SHAPES")) << textAt("lltv_cat_btnmc0").toStdString();
    EXPECT_FALSE(canTap("lltv_cat_btnmc1/btn"));
}

class Tricks : public AddOns {
protected:
    // The index is the trick's place in the list, counted from 0. The short run lets the player
    // open before the test goes on.
    void openTrick(int index) {
        tap("trickbtnmc" + QString::number(index) + "/btn");
        run(100);
    }

    // Closes through the player itself, as the buttons on show differ with how far the trick has
    // come.
    void closeTrick() {
        key::trickmc->closeTrick();
        run(100);
    }

    // Empty as long as no video is ready to play, which the tests use both to await a video and to
    // show that none came.
    static QString videoPath() { return key::trickbase->vid_file_path(); }
};

TEST_F(Tricks, ATrickOpenedTwiceDownloadsItsVideoOnce) {
    start();
    practise();
    moveMainRoot(root::vx);
    openTrick(0);
    waitUntil([] { return !videoPath().isEmpty(); }, "the kept video");
    EXPECT_TRUE(storage::exists(Folder::User, "tricks_videos/eleven_times.mp4"));
    EXPECT_EQ(requestCount("update_trickopens.php"), 1);
    EXPECT_TRUE(canTap("skip_btn"));

    tap("skip_btn");
    // The first ending asks how the trick felt; once answered, it is not asked again.
    tap("rateitmc/happy_btn");
    waitFor("replay_btnmc");
    EXPECT_EQ(get("curtrickreactiongiven"), "yes");
    EXPECT_TRUE(canTap("shareytvid"));
    closeTrick();

    openTrick(0);
    waitFor("skip_btn");
    EXPECT_FALSE(videoPath().isEmpty());
    // Over two openings the video is downloaded once and then played from the User folder, while
    // the trick's module is fetched each time.
    EXPECT_EQ(requestCount("eleven_times.mp4"), 1);
    EXPECT_EQ(requestCount("eleven_times_app.so"), 2);
}

TEST_F(Tricks, AServersNameStaysInTheFolderAndAFailedVideoIsNotKept) {
    start();
    practise();
    for (const char* file : {"missing.png", "missing_app.so", "missing.mp4"})
        driver().network().allowUnanswered(file);
    // The total says 4 but three tricks are listed, so there must be no button 3. The second name
    // contains folder steps, and the third has no files behind it.
    replyWith("trickslist.xml", "<list><total>4</total>"
                                "<tricksTitle><v>Eleven</v><v>Escape</v><v>Missing</v></tricksTitle>"
                                "<tricksName><v>eleven_times</v><v>../../x</v><v>missing</v></tricksName>"
                                "<tricksId><v>1</v><v>2</v><v>3</v></tricksId>"
                                "<tricksLock><v>no</v><v>no</v><v>no</v></tricksLock></list>");
    moveMainRoot(root::vx);
    waitFor("trickbtnmc2/btn");
    EXPECT_FALSE(canTap("trickbtnmc3/btn"));

    openTrick(0);
    // Trick 0 has to get its video first: the empty paths checked after the next two then also
    // show that its path was not carried over.
    waitUntil([] { return !videoPath().isEmpty(); }, "the kept video");
    closeTrick();

    openTrick(1);
    run(2000);
    // The name with folder steps is turned down before a request is made, not after a failed
    // download.
    EXPECT_TRUE(requests("x_app.so").empty());
    EXPECT_TRUE(videoPath().isEmpty());
    closeTrick();

    openTrick(2);
    run(2000);
    EXPECT_TRUE(videoPath().isEmpty());
    EXPECT_FALSE(storage::exists(Folder::User, "tricks_videos/missing.mp4"));
    EXPECT_FALSE(canTap("shareytvid"));
}

TEST_F(Tricks, AModuleThatArrivesAfterThePlayerClosedDoesNotRun) {
    start();
    practise();
    moveMainRoot(root::vx);
    waitFor("trickbtnmc0/btn");
    hold("eleven_times_app.so");
    openTrick(0);
    closeTrick();
    release("eleven_times_app.so");
    run(1000);
    EXPECT_FALSE(canTap("skip_btn"));
    EXPECT_TRUE(requests("eleven_times.mp4").empty());
}

TEST_F(Tricks, ATrickThatCannotComeSaysSoAndLeadsBackToTheList) {
    start();
    practise();
    for (const char* file : {"missing.png", "missing_app.so"})
        driver().network().allowUnanswered(file);
    replyWith("trickslist.xml", "<list><total>3</total>"
                                "<tricksTitle><v>Eleven</v><v>Escape</v><v>Missing</v></tricksTitle>"
                                "<tricksName><v>eleven_times</v><v>../x</v><v>missing</v></tricksName>"
                                "<tricksId><v>1</v><v>2</v><v>3</v></tricksId>"
                                "<tricksLock><v>no</v><v>no</v><v>no</v></tricksLock></list>");
    moveMainRoot(root::vx);
    waitFor("trickbtnmc2/btn");
    // One still on its way can be left as well.
    hold("eleven_times_app.so");
    openTrick(0);
    tap("trickmc/stop_btn");
    run(300);
    EXPECT_FALSE(shows("Getting the trick ready"));
    EXPECT_TRUE(canTap("trickbtnmc0/btn"));
    EXPECT_EQ(get("backkeypos"), "tricks_list");
    release("eleven_times_app.so");
    run(500);
    EXPECT_FALSE(canTap("skip_btn"));
    // Trick 1 fails by its name and trick 2 by its missing module, yet both have to give the same
    // message and the same way back.
    for (const int index : {1, 2}) {
        openTrick(index);
        waitForText("This trick could not be opened");
        tap("trickmc/back_btn");
        run(300);
        EXPECT_FALSE(shows("This trick could not be opened")) << index;
        EXPECT_TRUE(canTap("trickbtnmc0/btn")) << index;
        EXPECT_EQ(get("backkeypos"), "tricks_list") << index;
    }
    // The next back press leaves the list.
    pressBack();
    EXPECT_FALSE(canTap("trickbtnmc0/btn"));
}

TEST_F(Tricks, RefusedCountsStillShowTheTricks) {
    start();
    practise();
    // A refusal with a reason and an empty reply are handled alike: the counts are replaced by a
    // notice, and the tricks can still be opened.
    for (const char* refusal : {"failed-$-busy", ""}) {
        replyWith("gettricktotalreactions.php", refusal);
        moveMainRoot(root::vx);
        waitFor("trickbtnmc0/btn");
        EXPECT_TRUE(shows("No counts just now"));
        EXPECT_FALSE(shows("Finding the tricks"));
        openTrick(0);
        waitFor("skip_btn");
        closeTrick();
    }
}

TEST_F(Tricks, WhatOpensOverTheListOrThePlayerEndsWithIt) {
    start();
    practise();
    replyWith("trickslist.xml", "<list><total>2</total>"
                                "<tricksTitle><v>Eleven</v><v>Squares</v></tricksTitle>"
                                "<tricksName><v>eleven_times</v><v>eleven_times</v></tricksName>"
                                "<tricksId><v>1</v><v>2</v></tricksId>"
                                "<tricksLock><v>no</v><v>yes</v></tricksLock></list>");
    moveMainRoot(root::vx);
    openTrick(0);
    tap("skip_btn");
    waitFor("rateitmc/happy_btn");
    pressBack();
    EXPECT_FALSE(shows("How did you feel about this trick?")) << "the end prompt closes with the player";
    EXPECT_EQ(get("backkeypos"), "tricks_list");

    tap("trickbtnmc1/btn");
    waitFor("lockedmc/back_btn");
    pressBack();
    EXPECT_FALSE(shows("This trick is locked")) << "the lock notice closes with the list";
    EXPECT_FALSE(canTap("trickbtnmc0/btn"));

    // The back press above closed the list, so it has to be opened again for the reactions.
    moveMainRoot(root::vx);
    // Held so that the reactions arrive when the list is already gone, which must not bring their
    // screen back.
    hold("get_trickreactions.php");
    tap("trickbtnmc0/rating_btn");
    waitFor("trickratingmc/close_btn");
    pressBack();
    release("get_trickreactions.php");
    run(4000);
    EXPECT_FALSE(shows("Counting everybody's reactions")) << "the reactions close with the list";
    EXPECT_FALSE(shows("How everybody felt"));
}

TEST_F(AddOns, TheBasisPagesLeadOnAndTheVideoClosesAtItsEnd) {
    start();
    practise();
    const QString before = get("backkeypos");
    mainScreen(Screen::scimc).open();
    tap("scimc/proceed_btnmc");
    EXPECT_EQ(get("backkeypos"), "methodology");
    // The basis page has closed, so the methodology page leads back to what lay beneath it.
    EXPECT_EQ(get("prevbackkeypos"), before);
    tap("methodologymc/proceed_btnmc");
    EXPECT_FALSE(mainScreen(Screen::methodologymc).isOpen());
    EXPECT_EQ(get("backkeypos"), before);

    mainScreen(Screen::scimc).open();
    tap("scimc/wv_btnmc");
    EXPECT_EQ(get("prevbackkeypos"), before);
    waitUntil([this] { return driver().clip("loadermc").isAt(2); }, "the video playing");
    // Drops the sounds made so far, so what is found at the end was played by the running video.
    sound::takePlayed();
    waitUntil([] { return !mainScreen(Screen::basisvideomc).isOpen(); }, "the end of the video", 60'000);
    EXPECT_FALSE(sound::takePlayed().isEmpty());
    // Destroying the player again after the video has closed must start no sound.
    key::basisvideomc->destroyytplayer();
    run(100);
    EXPECT_TRUE(sound::takePlayed().isEmpty());
}

TEST_F(AddOns, TheFactsStepForwardAndBackAndEndAfterTheEleventh) {
    start();
    practise();
    ScreenHandle facts = mainScreen(Screen::afactsmc);
    facts.open();
    tap("nextbtn1");
    tap("prevbtn2");
    waitFor("nextbtn1");
    EXPECT_FALSE(canTap("prevbtn1"));

    // Jumps to the last step instead of tapping through the ones between.
    facts.playFrom("step11");
    tap("nextbtn11");
    waitUntil([&facts] { return !facts.isOpen(); }, "the end of the show");
    // Opened again, the show begins at its first step, not at the eleventh where it ended.
    facts.open();
    waitFor("nextbtn1");
}

} // namespace
} // namespace velmora
