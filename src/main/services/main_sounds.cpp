/*
 * Loads the sound holders once and maps moments of play to sound names. Loading is a chain: the
 * negative answer sounds, the positive ones, the slot sounds, then the callback given to the
 * constructor. Slot clips are found again by name among this node's children, while the other
 * moments go straight to sound::play. Where a method has a list of numbers or names, a value
 * outside it plays nothing.
 */
#include "main/services/main_sounds.h"

#include "contracts/belts.h"
#include "contracts/shell_root.h"
#include "main/services/sound_holder.h"
#include "platform/random.h"
#include "registry/keys/belts.h"
#include "registry/keys/play.h"

namespace velmora {

namespace {

constexpr int answerSoundsOfAKind = 10;
constexpr int levelMessageVoices = 8;
constexpr double musicVolume = 0.3;

constexpr std::array slotSounds{
    "slot_fruit_bg",          "slot_rollend_clip",      "slot_big_win",
    "slot_fx_bonus_appear_1", "slot_fx_bonus_appear_2", "slot_fx_bonus_appear_3",
    "slot_fx_appear_3",       "slot_fx_lose",           "slot_fx_reel_stop_drum_roll_special",
    "slot_mid_win",           "slot_small_win",         "slot_small_sp_win"};

void playIfAmong(const QString& name, const QStringList& names) {
    if (names.contains(name))
        sound::play(name);
}

/// Plays the sound that `pattern` names with this number, if there is one.
void playNumbered(const QString& pattern, int number, const QList<int>& numbers) {
    if (numbers.contains(number))
        sound::play(pattern.arg(number));
}

} // namespace

MainSounds::MainSounds(Action loadsStarted) : loadsStarted_(std::move(loadsStarted)) {
    key::sound_library = this;
}

void MainSounds::loadnegativeAudio() {
    // exchange returns the old flag, so only the first call runs the chain, and a repeated call
    // cannot run the final callback again.
    if (std::exchange(chainHasRun_, true))
        return;
    loadAnswerSounds("negative");
    key::tarvin->attrack("loaded_audio1");
    key::tarvin->attrack("call_load_audio2");
    loadpositiveAudio();
}

void MainSounds::loadpositiveAudio() {
    loadAnswerSounds("positive");
    key::tarvin->attrack("loaded_audio2");
    loadgamesounds();
}

void MainSounds::loadgamesounds() {
    key::tarvin->attrack("called_game_sounds");
    // The child's name must match the one that playSlotSound searches for.
    for (const QString name : slotSounds)
        addNamed<soundclip>(name, "sounds/" + name).jumpTo(2);
    loadsStarted_();
    key::tarvin->attrack("game_sounds_loaded");
    key::tarvin->vxtrack("sounds_looaded");
}

void MainSounds::loadAnswerSounds(const QString& kind) {
    for (int index = 0; index < answerSoundsOfAKind; ++index) {
        // Children count from 0 but files from 1: for "negative", index 0 becomes child "n0" with
        // file "soundclips/negative001", and index 9 becomes "n9" with "soundclips/negative010".
        const QString file = "soundclips/" + kind + QString::number(index + 1).rightJustified(3, '0');
        addNamed<soundclip>(kind.front() + QString::number(index), file).jumpTo(2);
    }
}

void MainSounds::playSlotSound(const QString& name) {
    // A missing child, or one of another type, casts to null, so nothing plays.
    if (auto* holder = dynamic_cast<soundclip*>(find(name)))
        holder->playSound();
}

void MainSounds::play_bg() {
    sound::loop("bgsh", musicVolume);
}

void MainSounds::play_grade_voice(int grade) {
    playNumbered("g%1s", grade, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

void MainSounds::play_totq_voice(int questions) {
    playNumbered("q%1", questions, {3, 5});
}

void MainSounds::play_level_voice(const QString& name) {
    playIfAmong(name, {"pl1s", "pl2s", "aql", "pl1b", "pl2b", "pl1c", "pl2c", "qlc"});
}

void MainSounds::play_lfsound() {
    sound::play(QString("vx_mk%1").arg(lfsc));
    // Runs from 1 to 8 and round again: 3 % 8 + 1 = 4, while 8 % 8 + 1 = 1.
    lfsc = lfsc % levelMessageVoices + 1;
}

void MainSounds::play_belt_gain() {
    if (beltIndex(key::curbelt()) >= 0)
        sound::play("blt_" + key::curbelt().toLower());
}

void MainSounds::play_faster_voice(int percent) {
    // 120 plays "f120s"; 135 is not in the list and plays nothing.
    playNumbered("f%1s", percent, {110, 115, 120, 125, 130, 140, 150});
}

void MainSounds::playlifelosemusic() {
    sound::play(QString("ll%1").arg(chance().between(1, 3)));
}

void MainSounds::playKarateFx(int number) {
    playNumbered("karate_fx_%1", number, {1, 2});
}

void MainSounds::playKarateLoop() {
    sound::play("karate_loop");
}

void MainSounds::play_slot_fx_lose() {
    sound::play(QString("w0%1").arg(chance().between(1, 5)));
}

void MainSounds::playmusic() {
    // "smv" stands for a group, from which one of six tracks is picked; another name must match
    // the list exactly.
    if (key::curAudio == "smv")
        sound::play(chance().pick(std::array{"smv", "smv2", "smv3", "smv4", "smv5", "smv6"}));
    else
        playIfAmong(key::curAudio(), {"tcks", "ospr", "tspr", "tsps"});
}

void MainSounds::playhoverSnd(const QString& name) {
    playIfAmong(name, {"ovsnd01", "ovsnd02", "ovsnd03", "ovsnd04", "ovsnd05", "s1ovsnd"});
}

void MainSounds::playclickSnd(const QString& name) {
    playIfAmong(name, {"clicksnd01", "clicksnd02", "clicksnd03", "clicksnd04", "clicksnd05", "s1clsnd"});
}

} // namespace velmora
