#include "play/screens/sponsor_ad.h"

#include "contracts/back_key.h"
#include "contracts/level_play.h"
#include "contracts/level_screens.h"
#include "contracts/reports.h"
#include "platform/modules/modules.h"
#include "registry/keys/navigation.h"

namespace velmora {
namespace {

constexpr int adState = 7, skipped = 9, closing = 11;

/// A loading sign that rests at state 2 once the ad has come.
class lmc_sign : public Clip {
public:
    lmc_sign() : Clip(around({400, 240}, 64, 64)) {
        during(1, 1, [this](Layer& layer) { layer.add<ui::Spinner>(rect()); });
        stopAt(2);
    }
};

} // namespace

adshowmc_731::adshowmc_731() : Clip(stageRect) {
    during(2, closing, [](Layer& layer) {
        ui::fadeIn(layer.add<ui::Backdrop>(ui::Night));
        layer.add<Text>("A word from our friends", QRectF(200, 12, 400, 36), ui::body(18, ui::white));
    });
    lmc = addNamed<lmc_sign>("lmc");
    // The sign turns only while an ad is awaited; it must not turn over the screens of a closed ad screen.
    lmc->jumpTo(2);
    adclip = addNamed<Node>("adclip", stageRect);
    label("sss", skipped);
    at(1, [this] {
        lmc->jumpTo(2);
        adclip->clear();
        if (key::adbase.node() == this)
            key::ad = nullptr;
    });
    during(adState, adState, [this](Layer& layer) {
        enterBackPosition("scoreplay_ad_show");
        key::adbase = this;
        key::ad = nullptr;
        shown_ = false;
        if (key::addisplay())
            loadAd(layer);
        else
            layer.after(0, [this] { playFrom("sss"); });
    });
    stopAt(adState);
    at(closing, [this] { finish(); });
}

void adshowmc_731::loadAd(Layer& layer) {
    adclip->clear();
    lmc->jumpTo(1);
    modules::load<SponsorAd>(layer, key::curAd(), *adclip, [this](SponsorAd* ad) {
        // An ad that could not be had, or that failed its check, is left out.
        QuestionHost* host = key::base();
        if (!ad || !host)
            return playFrom("sss");
        shown_ = true;
        key::ad = ad;
        ad->setvars(*this, *host);
        lmc->jumpTo(2);
        dynamic_cast<Clip&>(*ad).playFrom(2);
    });
}

void adshowmc_731::finish() {
    if (key::addisplay() && shown_)
        key::sponsor_ads->sendAdCount("video", key::adid(), 0);
    jumpTo(1);
    key::answer_flow->upgq();
}

} // namespace velmora
