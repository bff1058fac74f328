#include "contracts/learning.h"
#include "learning/tricks.h"
#include "navigation/main_module.h"
#include "registry/keys/shell.h"

namespace velmora {

namespace {

using BackKeyRows = MainModule;

/// Takes the place of the screens of a voice module, whose back steps no module that the app has offers, and notes each
/// state that they are sent to.
struct ScreenSpy final : Clip {
    ScreenSpy(const QString& name, QStringList& moves) {
        const QStringList labels{"showgrlist", "cats", "sq", "turns"};
        for (int state = 20; const QString& each : labels) {
            label(each, state);
            stopAt(state++, [&moves, move = name + ':' + each] { moves << move; });
        }
        for (const int state : {1, 10})
            stopAt(state, [&moves, move = name + ':' + QString::number(state)] { moves << move; });
    }
};

/// The root rests here before each press, so a row that moves nothing leaves it here.
constexpr int stays = root::halt;

struct Row;
void watchStates(Clip& screen, const QString& name);

struct Row {
    const char* position;
    const char* settings;
    int state;
    const char* positionAfter;
    /// What follows, in this order: the states that the main root's screens and a voice module's are sent to, the
    /// native screens that are open, and "exit" when the app ends or "accounts" when the shell shows its account list.
    const char* calls = "";
    /// Where the root rests before the press, when a screen of the row lives only there.
    int from = stays;
};

constexpr Row rows[] = {
    {"none", "", stays, "none"},
    {"cam", "", stays, "cam"},
    {"game_on", "", stays, "game_on"},
    {"", "", stays, ""},
    {"learn_feed_back", "", stays, "learn_feed_back"},
    {"scoreplay_ad_show", "", stays, "scoreplay_ad_show"},
    {"score_play_gameon", "", stays, "score_play_gameon"},
    {"rank_congrats", "", stays, "rank_congrats"},
    {"scoreplay_pop", "", stays, "scoreplay_pop"},
    {"teacher_panel", "", stays, "teacher_panel"},

    {"sc", "", root::levs, "tryorbat"},
    {"subjects", "", root::classes, "sc"},
    {"subjects", "user_type=TuitionStudent", root::levs, "tryorbat"},
    {"showchapters", "", root::classes, "sc"},
    {"showtopics", "", root::showchapters, "showchapters"},
    {"showtopics", "tstaskplay=yes user_type=Teacher", root::ts, "student_panel", "student_panel"},
    {"getscores", "", root::showtopics, "showtopics"},
    {"belt_or_score_play", "", root::showtopics, "showtopics"},
    {"belt_or_score_play", "tstaskplay=yes isexpert=yes", root::ts, "student_panel", "teacher_zone"},

    {"tryorbat", "", root::levs, "student_panel", "student_panel"},
    {"tryorbat", "user_type=Teacher", root::levs, "teacher_panel", "greetinggal_mc:1 teacher_panel"},
    {"tryorbat", "user_type=Teacher pinned=yes", stays, "teacher_panel", "greetinggal_mc:1 teacher_panel"},
    {"student_panel", "", stays, "student_panel", "exit"},
    // The shell's account list gives the back key to leaving the app.
    {"student_panel", "numofusers=2", stays, "exitapp", "accounts"},
    {"exitapp", "", stays, "exitapp", "exit"},
    {"store", "", root::levs, "student_panel", "storemc:1 student_panel"},
    {"editprofile", "callfromane=yes", root::ts, "student_panel", "editpromc:1 student_panel"},
    {"editprofile", "", stays, "showtopics", "editpromc:1"},
    {"name_n_gender", "", stays, "before"},
    {"name_n_gender", "prevbackkeypos=student_panel isexpert=yes", stays, "student_panel", "teacher_zone"},
    {"name_n_gender", "prevbackkeypos=teacher_panel", stays, "teacher_panel", "greetinggal_mc:1 teacher_panel"},
    {"greetinglist", "", root::levs, "teacher_panel", "greetinggal_mc:1 teacher_panel"},
    // The list, once shown, gives the back key its own place.
    {"greeting", "", stays, "greetinglist", "greetinggal_mc:showgrlist"},

    {"timeup", "", stays, "before"},
    {"timeryes", "", root::showtopics, "showtopics"},
    {"timeryes", "tstaskplay=yes", root::ts, "student_panel", "student_panel"},
    {"scoreplay_fail", "", root::showchapters, "showchapters", "scoreplayscreen:1"},
    {"change_topic_screen", "", root::showchapters, "showchapters"},
    {"paytable", "", stays, "showtopics", "ptmc:1"},
    {"paytable", "tstaskplay=yes", root::ts, "student_panel", "ptmc:1 student_panel"},
    {"winmsgs", "", stays, "showtopics"},
    {"wcontest", "base=contest", root::levs, "tryorbat"},
    {"contestsponcer", "", stays, "none"},
    {"contest_complete", "", root::ssub, "none"},

    // With no add-on loaded; the add-ons' own back steps are walked with them, in the learning journeys.
    {"languages", "streaksEng=", root::ssub, "subjects"},
    {"worksheets", "streaksWs=", stays, "worksheets"},
    {"voicespell", "sbase=", root::levs, "tryorbat"},
    {"voicespell", "qnapos=sp", stays, "voicespell", "qnamc:sq"},
    {"voicespell", "qnapos=jmsp", stays, "voicespell", "qnamc:1"},
    {"voicespell", "qnapos=c_css", stays, "voicespell", "battlemc:turns"},
    {"voicespell", "qnapos=c_turns", root::levs, "tryorbat"},
    {"voicespell", "qnapos=mm isexpert=yes", root::levs, "student_panel", "student_panel schoolwork"},
    {"tricks_list", "tricksfrom=topics", root::showtopics, "showtopics", "tricksmenumc:1"},
    // The trick player rests closed at 5.
    {"trick_clip", "", stays, "before", "trickmc:5"},
    {"sci_basis", "", stays, "before"},
    {"cert_details", "", stays, "before"},
    {"learnlivetopicslist", "", root::levs, "tryorbat"},
    {"learnlivetopicplay", "", root::learnvids, "learnlivetopicslist", "learnvids_mc:cats", root::learnvids},
    {"funzoneplay", "", stays, "funzone", "funzone_mc:cats"},
    {"funzone_request_topic", "", stays, "funzone", "requesatopic_mc:1"},

    {"advisor", "", stays, "showtopics"},
    {"need_help", "", stays, "showtopics"},
    {"feed_back", "", stays, "showtopics", "feedbackmc:1"},
    {"rate_this_app", "", stays, "before", "ratethisappmc:1"},
    {"wallet", "", stays, "before", "walletmc:1"},
    {"enter_ref_code", "", stays, "none", "enterrefcodemc:10"},
    {"ref_n_earn", "", stays, "before", "refnearnmc:1"},
};

/// Where the screens' notes go; empty once the test's list has gone.
auto notes = std::make_shared<QStringList*>(nullptr);

void watchStates(Clip& screen, const QString& name) {
    QSet<QString> watched;
    for (const Row& row : rows)
        for (const QString& move : QString(row.calls).split(' ', Qt::SkipEmptyParts))
            if (move.section(':', 0, 0) == name)
                watched << move.section(':', 1);
    for (const QString& state : watched) {
        bool isNumber = false;
        const int number = state.toInt(&isNumber);
        const Clip::State asked = isNumber ? Clip::State(number) : Clip::State(state);
        ASSERT_TRUE(screen.hasState(asked)) << name.toStdString() << " has no state " << state.toStdString();
        screen.at(asked, [target = notes, move = name + ':' + state] {
            if (*target)
                **target << move;
        });
    }
}

TEST_F(BackKeyRows, EachPositionLeadsItsWay) {
    using namespace Screen;
    QStringList moves;
    Clip* voiceModule = nullptr;
    // The main root's own screens note each state of theirs that a row names, as they are sent to it.
    const auto loadAndWatch = [&] {
        load();
        for (const MainScreen& screen :
             {greetinggal_mc, storemc, editpromc, scoreplayscreen, ptmc, tricksmenumc, learnvids_mc, funzone_mc,
              feedbackmc, ratethisappmc, walletmc, enterrefcodemc, refnearnmc, trickmc})
            if (Clip* real = mainScreen(screen).clip())
                watchStates(*real, screen.name);
        *notes = &moves;
        watchStates(*static_cast<Clip*>(mainScreen(funzone_mc).clip()->find("requesatopic_mc")), "requesatopic_mc");
        voiceModule = &shell().add<Clip>();
        for (const char* name : {"qnamc", "battlemc"})
            voiceModule->addNamed<ScreenSpy>(name, name, moves);
    };
    loadAndWatch();

    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.position) + ' ' + row.settings);
        closeNativeScreens();
        mainScreen(select_battle_or_training_mc).close();
        key::main_base.clip()->jumpTo(row.from);
        if (row.from != stays) {
            run(500);
            watchStates(*mainScreen(learnvids_mc).clip(), learnvids_mc.name);
        }
        key::sbase = voiceModule;
        set("user_type=Student isexpert=no numofusers=1 tstaskplay=no callfromane=no pinned=no prevbackkeypos=before");
        set(QString("backkeypos=%1 %2").arg(row.position, row.settings));
        key::pinning = get("pinned") == "yes";
        moves.clear();

        pressBack();
        QStringList seen = moves + nativeScreens();
        const bool ended = driver().device().exited;
        const bool accounts = !ended && shell().isAt("su");
        if (ended)
            seen << "exit";
        if (accounts)
            seen << "accounts";
        EXPECT_EQ(seen.join(' '), row.calls);
        EXPECT_EQ(get("backkeypos"), row.positionAfter);
        if (ended || accounts) {
            // Another start, for the rows that follow.
            *notes = nullptr;
            loadAndWatch();
            continue;
        }
        EXPECT_EQ(rootState(), row.state);
        EXPECT_EQ(mainScreen(select_battle_or_training_mc).isOpen(), get("backkeypos") == "tryorbat");
        EXPECT_TRUE(mainRootIsHost());
        // No row opens the panels that play's other ways out lead to.
        for (const MainScreen& other : {feedbackmc, ratethisappmc, walletmc, taskcompmc})
            EXPECT_FALSE(mainScreen(other).isOpen()) << other.name;
    }
    // Nothing may write to the test's list once it has gone.
    *notes = nullptr;
}

TEST_F(BackKeyRows, TheBackKeyClosesTheHelpPrompts) {
    start();
    practise();
    for (const auto& [position, screen] :
         {std::pair{"need_help", Screen::needhelpmc}, {"advisor", Screen::advisormc}}) {
        mainScreen(screen).open();
        run(500);
        set(QString("backkeypos=") + position);
        pressBack();
        run(500);
        EXPECT_FALSE(mainScreen(screen).isOpen()) << position;
        EXPECT_EQ(get("backkeypos"), "showtopics");
    }
}

TEST_F(BackKeyRows, TheBackKeyClosesTheBasisVideoAndGivesBackThePlaceBeforeIt) {
    start();
    practise();
    set("backkeypos=showtopics");
    const int before = rootState();
    mainScreen(Screen::basisvideomc).open();
    run(500);
    ASSERT_EQ(get("backkeypos"), "basis_video");
    ASSERT_TRUE(mainScreen(Screen::basisvideomc).clip()->find("ytpmc"));
    pressBack();
    run(500);
    EXPECT_FALSE(mainScreen(Screen::basisvideomc).isOpen());
    EXPECT_FALSE(mainScreen(Screen::basisvideomc).clip()->find("ytpmc"));
    EXPECT_EQ(get("backkeypos"), "showtopics");
    EXPECT_EQ(rootState(), before);
}

TEST_F(BackKeyRows, TheBackKeyClosesATrickAndGivesBackTheTricksList) {
    start();
    practise();
    moveMainRoot(root::vx);
    waitFor("trickbtnmc0/btn");
    const QString list = get("backkeypos");
    tap("trickbtnmc0/btn");
    run(500);
    ASSERT_EQ(get("backkeypos"), "trick_clip");
    Clip& player = *mainScreen(Screen::trickmc).clip();
    ASSERT_TRUE(player.find("trickclip"));
    pressBack();
    run(500);
    EXPECT_EQ(player.state(), trickloadermc_561::closed);
    EXPECT_FALSE(player.find("trickclip"));
    EXPECT_EQ(get("backkeypos"), list);
    EXPECT_EQ(rootState(), root::vx);
}

TEST_F(BackKeyRows, TheBackKeyClosesTheScientificBasisAndGivesBackThePlaceBeforeIt) {
    start();
    practise();
    set("backkeypos=game_on");
    mainScreen(Screen::scimc).open();
    run(500);
    ASSERT_EQ(get("backkeypos"), "sci_basis");
    pressBack();
    run(500);
    EXPECT_FALSE(mainScreen(Screen::scimc).isOpen());
    EXPECT_EQ(get("backkeypos"), "game_on");
}

} // namespace

} // namespace velmora
