/*
 * Starts the main module with different stored keys and checks where the user lands, what is
 * loaded and which sounds play. Most of the tests load the module, call a service through its key
 * and read back the open native screens, the tracked events or the played sounds. The last fixture
 * adds a stored copy of a signed module, which has to be put in place before loading, through
 * `beforeMainModule`.
 */
#include "contracts/catalogue.h"
#include "contracts/module_cache.h"
#include "contracts/navigation.h"
#include "contracts/sound_library.h"
#include "navigation/main_module.h"
#include "platform/media/sound.h"
#include "platform/storage/storage.h"
#include "registry/keys/belts.h"
#include "registry/keys/navigation.h"

#include <QProcess>

namespace velmora {

namespace {

using Start = MainModule;

// A row gives the changed keys, the one native screen that must be open and the state of the main
// root beneath it. The two are decided apart: with "schoolinfo=no" an expert gets another native
// screen than a student, yet the root stands at `ssub` for both.
TEST_F(Start, EachUserReachesTheirFirstScreen) {
    const struct {
        const char *user, *nativeScreen;
        int state;
    } cases[] = {
        {"signup=true", "board_form", root::classes},
        {"signup=true isexpert=yes", "teacher_zone", root::halt},
        {"user_type=Teacher cert_name=none isexpert=yes", "teacher_panel", root::halt},
        {"user_type=TuitionStudent isexpert=yes", "student_panel", root::halt},
        {"cert_name=none", "student_panel", root::chc},
        {"class_id=0", "student_panel", root::classes},
        {"class_id=none", "student_panel", root::classes},
        {"class_id=pp2", "student_panel", root::cs1},
        {"schoolinfo=no", "school_form", root::ssub},
        {"schoolinfo=no isexpert=yes", "teacher_zone", root::ssub},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.user);
        start(each.user);
        EXPECT_EQ(nativeScreens().join(' '), each.nativeScreen);
        EXPECT_EQ(rootState(), each.state);
        closeNativeScreens();
        // The name form belongs to `chc` alone. A teacher without a name, as in the third row, is
        // not asked for it.
        EXPECT_EQ(canTap("savedetails_btnmc"), each.state == root::chc);
    }
}

TEST_F(Start, TheAudioChainRunsOnceAndInOrder) {
    load();
    run(1000);
    EXPECT_EQ(textAt("txt_n"), "Loading audio files..");
    // The chain has already run by now. These two calls must not start it again, so each event
    // appears once in the list below.
    key::main_base->checkforlock();
    key::main_base->showTarvin();
    run(500);
    EXPECT_EQ(events().join(' '), "call_load_audio1 loaded_audio1 call_load_audio2 loaded_audio2 called_game_sounds "
                                  "game_sounds_loaded sounds_looaded at_frame_3 at_frame_5 at_frame_7");
}

TEST_F(Start, TheSlotTablesAreWhole) {
    load();
    EXPECT_EQ(key::objtypeArr.size(), 21);
    // Joining the entries checks both tables in one comparison, at index 15 and at the last index,
    // 20.
    EXPECT_EQ(key::objtypeArr[15] + key::objcoinArr[15] + key::objtypeArr[20] + key::objcoinArr[20], "s13w10");
    EXPECT_EQ(key::slotsArrO.size(), 25);
    EXPECT_EQ(key::slotsArrO[12] + key::slotsArrO[19] + key::slotsArrO[21], "3_sam_cak3_sam_sp3_dif_sp");
}

TEST_F(Start, EachMomentHasItsSoundAndOthersAreSilent) {
    start();
    // Sounds from the start-up are thrown away, so that the count of nine messages begins at the
    // first one.
    sound::takePlayed();
    SoundLibrary& sounds = *key::sound_library();
    for (int message = 0; message < 9; ++message)
        sounds.play_lfsound();
    // After six skipped sounds come 7 and 8, and the ninth message wraps round to 1.
    EXPECT_EQ(sound::takePlayed().mid(6).join(' '), "vx_mk7 vx_mk8 vx_mk1");

    set("curbelt=Brown curAudio=tspr");
    sounds.play_belt_gain();
    sounds.playmusic();
    // Seven calls are made but four sounds are expected. The speed 135, the count 4 and the name
    // with a folder in it must stay silent without disturbing the others.
    sounds.play_faster_voice(135);
    sounds.play_faster_voice(140);
    sounds.play_totq_voice(4);
    sounds.play_level_voice("../bgsh");
    sounds.play_slot_big_win();
    EXPECT_EQ(sound::takePlayed().join(' '), "blt_brown tspr f140s sounds/slot_big_win.wav");
}

TEST_F(Start, ATeacherOpensAStudentsPanelButAStudentDoesNot) {
    start("cur_user_type=Student");
    closeNativeScreens();
    key::panel_routing->opentutionstudentpanel();
    EXPECT_EQ(nativeScreens().join(' '), "");
    set("user_type=Teacher");
    // `cur_user_type` is still Student here; the change of `user_type` is what lets the panel
    // open.
    key::panel_routing->opentutionstudentpanel();
    EXPECT_EQ(nativeScreens().join(' '), "student_panel");
    EXPECT_EQ(get("backkeypos"), "student_panel");
}

TEST_F(Start, AnOldMainRootTakesItsRequestsWithIt) {
    start();
    hold("getcontestdetails.php");
    replyWith("getcontestdetails.php", "success-$-yes-$-2-$-chapter-$-642-$-topic-$-moon_books");
    key::daily_contest->getContestInfo();
    run(100);
    // The order matters: the request is under way, its reply is held back, and the root goes
    // before the reply is let through. The reply says "yes", so a handler that still ran would
    // change `dc_play`.
    key::main_base.node()->remove();
    release("getcontestdetails.php");
    EXPECT_EQ(get("dc_play"), "no");
}

class ModuleCopy : public MainModule {
public:
    static constexpr const char* copy = "velmora_files/voice_spell_check.so";

    /// Any bytes will do, since the cache checks a module and never runs it.
    QByteArray signedModule() {
        const QString build = storage::path(Folder::Package) + "/../";
        const QString file = dataPath("voice_spell_check.so");
        storage::writeFile(dataPath("code"), "the module's code");
        // This waits for the signing tool to finish, so the file can be read straight afterwards.
        QProcess::execute(build + "bin/velmora-sign",
                          {build + "signing/private.pem", build + "signing/interface_version", dataPath("code"), file});
        return storage::readFile(file).value();
    }

    // Returns the scheme of the address that the cache hands over: "file" for the stored copy,
    // "https" for the server, or an empty text if no address came within 10 ms.
    QString fetchedFrom() {
        QString from;
        key::module_cache->fetch(shell().life(), "voice_spell_check",
                                 [&](const QString& address, const QByteArray&) { from = address; });
        run(10);
        return from.section(':', 0, 0);
    }
};

TEST_F(ModuleCopy, IsKeptWhenSoundAndReplacedWhenBroken) {
    beforeMainModule = [this] {
        // With no stored copy and a reply that is no module, nothing may be stored.
        storage::remove(Folder::App, copy);
        replyWith("voice_spell_check.so", "not a module");
    };
    load();
    run(100);
    EXPECT_FALSE(storage::exists(Folder::App, copy));

    const QByteArray module = signedModule();
    beforeMainModule = [&] {
        // Losing its last three bytes breaks the copy, while the server now offers the whole
        // module to replace it.
        storage::write(Folder::App, copy, module.chopped(3));
        driver().network().replace("voice_spell_check.so", {true, module});
    };
    load();
    run(100);
    EXPECT_EQ(storage::read(Folder::App, copy), module);

    // Left in place, the hook would break the stored copy again on the next load.
    beforeMainModule = {};
    load();
    forgetRequests();
    EXPECT_EQ(fetchedFrom(), "file");
    EXPECT_TRUE(requests("voice_spell_check.so").empty());

    storage::write(Folder::App, copy, module.chopped(3));
    EXPECT_EQ(fetchedFrom(), "https");
    // Asking for a broken copy also removes it, and the fetch turns to the server.
    EXPECT_FALSE(storage::exists(Folder::App, copy));
}

} // namespace

} // namespace velmora
