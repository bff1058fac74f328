/*
 * Declares the component that plays sounds by moment, so that callers of the SoundLibrary
 * interface need not know the sound names behind most moments. The public loader starts a private
 * chain of loaders, and a flag keeps that chain to one run. The slot clip methods pass a fixed
 * name to one shared lookup.
 */
#pragma once

#include "contracts/sound_library.h"

namespace velmora {

/// Loads the sound modules at start-up, and knows which sound belongs to which moment.
class MainSounds final : public Node, public SoundLibrary {
public:
    /// `loadsStarted` is the last step of the loading chain.
    explicit MainSounds(Action loadsStarted);

    // Starts the whole chain, not just the negative sounds; the later steps are private and call
    // one another in order.
    void loadnegativeAudio() override;
    void play_bg() override;

    void play_grade_voice(int grade) override;
    void play_totq_voice(int questions) override;
    void play_level_voice(const QString& name) override;
    void play_lfsound() override;
    void play_belt_gain() override;
    void play_faster_voice(int percent) override;
    void playlifelosemusic() override;

    void playKarateFx(int number) override;
    void playKarateLoop() override;

    // The names passed here must be entries of slotSounds, since that list names the children that
    // are searched.
    void play_slot_rollend_clip() override { playSlotSound("slot_rollend_clip"); }
    void play_slot_big_win() override { playSlotSound("slot_big_win"); }
    void play_slot_mid_win() override { playSlotSound("slot_mid_win"); }
    void play_slot_small_win() override { playSlotSound("slot_small_win"); }
    void play_slot_small_sp_win() override { playSlotSound("slot_small_sp_win"); }
    void play_slot_fx_bonus_appear_1() override { playSlotSound("slot_fx_bonus_appear_1"); }
    void play_slot_fx_bonus_appear_2() override { playSlotSound("slot_fx_bonus_appear_2"); }
    void play_slot_fx_bonus_appear_3() override { playSlotSound("slot_fx_bonus_appear_3"); }
    void play_slot_fx_appear_3() override { playSlotSound("slot_fx_appear_3"); }
    void play_slot_fx_reel_stop_drum_roll_special() override { playSlotSound("slot_fx_reel_stop_drum_roll_special"); }
    void play_slot_fx_lose() override;
    void playmusic() override;

    void playhoverSnd(const QString& name) override;
    void playclickSnd(const QString& name) override;

private:
    void loadpositiveAudio();
    void loadgamesounds();
    void loadAnswerSounds(const QString& kind);
    void playSlotSound(const QString& name);

    // Run by loadgamesounds after the last holder is added, so at most once.
    Action loadsStarted_;
    bool chainHasRun_ = false;
    // Number of the next voice for play_lfsound, from 1 to 8.
    int lfsc = 1;
};

} // namespace velmora
