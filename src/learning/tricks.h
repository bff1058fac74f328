#pragma once

#include "contracts/learning.h"
#include "platform/net/request.h"
#include "ui/kit.h"

namespace velmora {

/// The list of tricks: a grid of tiles that open the player, or the lock notice.
class tricksmenumc_544 final : public Clip {
public:
    static constexpr int waiting = 58;
    static constexpr int shown = 60;

    tricksmenumc_544();

private:
    void loadtricks(Layer& layer);
    void getTricksList(const QByteArray& file);
    void gettricksreactionArrays(Layer& layer);
    void tricksreactionsUpdated(const net::Reply& reply);
    void openTrick(int index);
    void rateTrick(int index);
    void closeList();

    /// False when the server would not count the tricks: the grid then shows them without counts.
    bool counted_ = false;
};

/// Plays one trick module over the list, and keeps the trick's video on the device.
class trickloadermc_561 final : public Clip, public TrickPlayer, public TrickHost {
public:
    static constexpr int running = 3;
    static constexpr int closed = 5;

    trickloadermc_561();

    void closeTrick() override;
    void activateBtns() override;
    void activateBtnsFn() override;
    QString curtrickVidPath() const override { return curtrickVidPath_; }
    QString curtrickSwfPath() const override { return curtrickSwfPath_; }
    QString vid_file_path() const override { return vid_file_path_; }

private:
    void loadModule(Layer& layer);
    void keepVideo(Layer& layer);
    void replay();

    QString curtrickVidPath_, curtrickSwfPath_, vid_file_path_;
    /// What the player shows while it is open; it owns the downloads of the trick.
    Ref<Layer> stage_;
    Ref<Node> module_;
};

} // namespace velmora
