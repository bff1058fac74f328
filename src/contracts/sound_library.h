#pragma once

#include "registry/key.h"

namespace velmora {

/// The main module's music, voices and slot sounds. An argument without a sound of its own plays nothing.
class SoundLibrary {
public:
    virtual ~SoundLibrary() = default;

    /// Starts loading the sound modules, and then routes the user to the first screen.
    virtual void loadnegativeAudio() = 0;
    virtual void play_bg() = 0;

    // Voices of the class screen and of level play
    virtual void play_grade_voice(int grade) = 0;
    virtual void play_totq_voice(int questions) = 0;
    virtual void play_level_voice(const QString& name) = 0;
    virtual void play_lfsound() = 0;
    virtual void play_belt_gain() = 0; ///< Names the belt in `curbelt`.
    virtual void play_faster_voice(int percent) = 0;
    virtual void playlifelosemusic() = 0;

    // Belt intros
    virtual void playKarateFx(int number) = 0;
    virtual void playKarateLoop() = 0;

    // The slot machine
    virtual void play_slot_rollend_clip() = 0;
    virtual void play_slot_big_win() = 0;
    virtual void play_slot_mid_win() = 0;
    virtual void play_slot_small_win() = 0;
    virtual void play_slot_small_sp_win() = 0;
    virtual void play_slot_fx_bonus_appear_1() = 0;
    virtual void play_slot_fx_bonus_appear_2() = 0;
    virtual void play_slot_fx_bonus_appear_3() = 0;
    virtual void play_slot_fx_appear_3() = 0;
    virtual void play_slot_fx_reel_stop_drum_roll_special() = 0;
    virtual void play_slot_fx_lose() = 0;
    virtual void playmusic() = 0; ///< The win music named in `curAudio`.

    // The style sets' sounds
    virtual void playhoverSnd(const QString& name) = 0;
    virtual void playclickSnd(const QString& name) = 0;
};

namespace key {
inline constexpr ServiceKey<SoundLibrary> sound_library{"sound_library"};
} // namespace key

} // namespace velmora
