#pragma once

#include "contracts/debug_log.h"
#include "contracts/level_screens.h"
#include "platform/display/clip.h"

namespace velmora {

class LevelLoop;
class chart_blinkanim_77;
class quetsion_card_89;
class selctcardarrow_mc_83;
class Text;

/// Opens every level of belt play: the belt and level, a pick of three cards on a practice level or the play button of
/// the qualifier, the sponsor's ad when one is due, and the start count. Then it asks the first question.
class gameon_mc_75 final : public Clip, public GameOnScreen {
public:
    explicit gameon_mc_75(LevelLoop& loop);

    void loadAdclip() override;
    void loadAd(const QString& address);
    void play_game();
    void playqaud();

private:
    void build(Layer& layer);
    void showLevel();
    void dealCards();
    void pickCard(int index);
    void waitForAd();
    void adCompleted();
    void startLevel();
    void cheerOn();

    LevelLoop& loop_;
    QString showcards = "yes";
    QString lt;
    Ref<Node> adclip;
    Ref<Clip> ad_;
    /// The same root as `ad_`, as an ad; valid while `ad_` is.
    SponsorAd* sponsor_ = nullptr;
    Owner adLoad_;
    Ref<Text> level_txt;
    Ref<Node> btypesmc;
    Ref<chart_blinkanim_77> chartblink;
    Ref<selctcardarrow_mc_83> apmc;
    Ref<Clip> thislh;
    /// The word of cheer before the first question.
    Ref<Node> cheer_;
    Ref<Clip> cdmc;
    std::array<Ref<quetsion_card_89>, 3> cards_;
    DebugLog dclog;
};

} // namespace velmora
