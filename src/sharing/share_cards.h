#pragma once

#include "ui/kit.h"

namespace velmora {

class cfbsimg_mc_602;

/// The five share cards. They differ only as the table in the source says.
enum class ShareCardKind {
    lfnmc_with_selfy_606,
    tsmc_with_selfy_600,
    wappsharemc_612,
    lfnmc_without_selfy_608,
    tsmc_without_selfy_604
};

/// A 600 x 315 picture of a started topic or a cleared level, with or without the selfie, captured and uploaded for
/// the server to post. It opens on state 2.
class ShareCard : public Clip {
public:
    static constexpr QSize size{600, 315};

    explicit ShareCard(ShareCardKind kind);

    /// Called by the selfie holder once the selfie shows.
    void showBtns();

private:
    struct Post {
        QString kind, second, topic, filename;
    };

    void build(Layer& layer);
    void fill();
    void captureAndGoOn();
    void upload(Action answered = {});
    void continueClicked();

    ShareCardKind kind_;
    Ref<Layer> shown_;
    Ref<Node> fbshareimg;
    Ref<cfbsimg_mc_602> greeting_img;
    Ref<Node> buttons_;
    Post post_;
    bool recapturing_ = false;
};

} // namespace velmora
