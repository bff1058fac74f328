/*
 * Hosts one topic on a short timeline: `load` fetches it from frame 3 on and puts its loader in
 * `key::streaks`, which "ask" and "explain" then work through, so they need the load to have
 * finished. The topic calls back through the `QuestionHost` methods, which note each call in
 * `calls`. `checkforlivesafterans` also asks the next question.
 */
#include "drive/topic_showcase.h"

#include "drive/stage_survey.h"
#include "platform/modules/modules.h"
#include "platform/settings.h"
#include "registry/keys/topics.h"
#include "ui/kit.h"

namespace velmora::drive {

TopicShowcase::TopicShowcase() {
    label("load", 2);
    label("ask", 4);
    label("explain", 5);
    at("load", [this] { jumpTo(3); });
    during(3, onward, [this](Layer& layer) { load(layer); });
    stopAt("ask", [this] { ask(); });
    stopAt("explain", [] { key::streaks->showAnswer(); });
}

void TopicShowcase::load(Layer& layer) {
    raise();
    key::sq1_font = "Arial";
    key::s1_qfilter = "3,45,0x000000,1,5,5,1,3,false,false,false-$-0x00FF99,1,5,5,1,3,false,false";
    key::showcase_wanted = "";

    const QString address = settings().basePath() + "classes_app_anim/" + key::showcase_topic();
    // Keeps the slash at the end, so that file names can be appended directly.
    const QString folder = address.left(address.lastIndexOf('/') + 1);
    layer.add<ui::Backdrop>(ui::Night);
    layer.add<Picture>("", stageRect).load(folder + "bg.jpg");
    modules::load<TopicLoader>(layer, address, layer, [this, folder](TopicLoader* loader) {
        key::streaks = loader;
        if (loader) {
            loader->setvars(folder, *this);
            loader->setad();
        }
    });
}

void TopicShowcase::ask() {
    key::showAnswerAvail = false;
    key::streaks->gq();
    // Ends the check left by an earlier question, so that two searches do not run side by side.
    search_.cancel();
    if (!key::showcase_wanted.isUnset())
        search_ = life().after(300, [this] {
            // Looks only after a delay, then asks again, which starts the next check, until the
            // wanted node is found.
            if (nodesAt(*this, key::showcase_wanted()).empty())
                ask();
        });
}

QString TopicShowcase::getStyleFn(const QString& kind) {
    calls << "getStyleFn " + kind;
    return "s1";
}

void TopicShowcase::updateCoins(const QString& result) {
    calls << "updateCoins " + result;
    if (onAnswer)
        onAnswer();
}

void TopicShowcase::checkforlivesafterans() {
    calls << "checkforlivesafterans";
    ask();
}

} // namespace velmora::drive
