/*
 * Ties the topic's loading and its level screens to the states of the main root. The constructor
 * places the screens for the whole span from `ld` to `playing`, so the nodes that receive the
 * loader and the background exist before loading starts. The loading state sets the paths, shows a
 * waiting card and starts both transfers. When the loader arrives, it is given its variables, the
 * opening screen for the kind of play is opened, and the main root plays on.
 */
#include "play/topic_play.h"

#include "contracts/back_key.h"
#include "contracts/main_root.h"
#include "contracts/topic_loader.h"
#include "platform/modules/modules.h"
#include "play/game_on.h"
#include "play/level_countdown.h"
#include "play/level_panels.h"
#include "play/level_widgets.h"
#include "play/play_screens.h"
#include "registry/keys/contests.h"
#include "registry/keys/funzone.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "ui/kit.h"

namespace velmora {

TopicPlay::TopicPlay(Clip& mainRoot, LevelLoop& loop) : mainRoot_(mainRoot), loop_(loop) {
    placeScreens(mainRoot);
    mainRoot.during(root::loadingTopic, root::loadingTopic, [this](Layer& loading) { startLoading(loading); });
    mainRoot.at(root::topicLoaded, [this] { loop_.slothide(); });
    mainRoot.at(root::playing, [this] {
        loop_.uptodatecoins();
        loop_.showLives();
        loop_.dncoins();
    });
}

void TopicPlay::placeScreens(Clip& mainRoot) {
    // All the screens share this span, so they outlast the loading state and stay through play.
    const auto during = [&mainRoot](Layer::Builder build) { mainRoot.during(root::ld, root::playing, build); };
    during([this](Layer& layer) {
        auto& holder = placeScreen<Node>(layer, Screen::topicbgmc, stageRect);
        holder.add<ui::Backdrop>(ui::Night);
        topicbg_ = &holder.add<Picture>("", stageRect);
        topicbg_->setCovering();
        // The picture is kept faint over the night backdrop, which is also what remains when no
        // background loads.
        topicbg_->setOpacity(0.35);
    });
    during([this](Layer& layer) { topicmc_ = &placeScreen<Node>(layer, Screen::topicmc, stageRect); });
    during([this](Layer& layer) { loop_.setHud(placeScreen<PlayHud>(layer, Screen::playhud)); });
    during([](Layer& layer) { placeScreen<solvenplaybtnsmc_901>(layer, Screen::srpbtnsmc); });
    during([this](Layer& layer) { placeScreen<countdownmc_22>(layer, Screen::countdownmc, loop_); });
    during([](Layer& layer) { placeScreen<levelmc_264>(layer, Screen::levelmc); });
    during([this](Layer& layer) { placeScreen<gameon_mc_75>(layer, Screen::gameonmc, loop_); });
    during([this](Layer& layer) { placeScreen<levelfailedmc_893>(layer, Screen::levelfailedmc, loop_); });
    during([this](Layer& layer) { placeScreen<levels3overontopic_831>(layer, Screen::levels3overontopic, loop_); });
}

void TopicPlay::startLoading(Layer& loading) {
    setBackPositions("showtopics", "showtopics");
    using namespace key;
    // The folder has to be set first, since the loader's address and the background's path are
    // both built from it.
    curfilepath = basepath() + "classes_app_anim/" + ctopicfromclass() + "/" + curchapter() + "/" + curtopic() + "/";
    curfile = curfilepath() + curtopicfile();

    stackAt(loading, Screen::topicloadmc.depth);
    loading.add<ui::Backdrop>(ui::Night);
    auto& card = loading.add<ui::Panel>(around({400, 250}, 420, 230), ui::paper, 26, 6);
    card.add<ui::Spinner>(around({210, 88}, 140, 140));
    card.add<Picture>("tiger-face", around({210, 88}, 72, 72));
    card.addNamed<Text>("loading_txt", "Getting your levels ready..", QRectF(16, 166, 388, 44), ui::body(22));
    ui::popIn(card);
    loading.add<ui::RoundButton>("backtotopicsz1_btnmc", ui::Glyph::Back).onFirstTap([this] {
        backtotopicksz1Clicked();
    });

    // The loading layer is passed as the owner of the transfer, which ties its callback to the
    // loading state.
    loadstraek(loading, curfile());
    topicbgpath = curfilepath() + "bg.jpg";
    loadtopicbg();
}

void TopicPlay::loadstraek(Owner& loading, const QString& address) {
    key::tarvin->attrack("streak_load_called");
    // The old loader is removed and its key set to null, so that nothing reaches the previous
    // topic's loader while the new one is fetched.
    topicmc_->clear();
    key::streaks = nullptr;
    modules::load<TopicLoader>(loading, address, *topicmc_, [this](TopicLoader* loader) {
        // Without a loader the main root stays in the loading state, where the back button leads
        // out.
        if (loader)
            onLoadBinary(loader);
    });
}

void TopicPlay::onLoadBinary(TopicLoader* loader) {
    // The key is set before anything else, as the node that is hidden below is reached through it.
    key::streaks = loader;
    if (QuestionHost* host = key::base())
        loader->setvars(key::curfilepath(), *host);
    // The loader is in place but not yet to be seen, since an opening screen comes first.
    key::streaks.node()->setOpacity(0);
    loader->setad();
    key::tarvin->attrack("streak_loaded");
    // The order matters: `dc_play` wins even when `scoreplay` is set too. With neither, the level
    // screen opens.
    if (key::dc_play())
        mainScreen(Screen::gameonmc).open();
    else if (!key::scoreplay())
        mainScreen(Screen::levelmc).open();
    else
        mainScreen(Screen::scoreplaygameon).open();
    // Leaves the loading state once an opening screen is up, which also removes the waiting card.
    mainRoot_.play();
}

void TopicPlay::loadtopicbg() {
    // A missing background is just logged and does not hold up the topic.
    topicbg_->load(key::topicbgpath(), [this](bool loaded) { tlog(loaded ? "topic background" : "no background"); });
}

/// The transfers go on, but what they bring is dropped with the loading state.
void TopicPlay::backtotopicksz1Clicked() {
    // Play begun from a teacher's task goes back to the teacher's views, at their state 3, and not
    // to the topic list. The main root moves first, so that the screen is looked up in the new
    // state.
    if (key::tstaskplay()) {
        moveMainRoot(root::ts);
        return mainScreen(Screen::teacherviews_mc).jumpTo(3);
    }
    moveMainRoot(root::showtopics);
}

} // namespace velmora
