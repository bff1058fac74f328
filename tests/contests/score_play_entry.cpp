#include "contests/score_play_entry.h"

#include "contracts/topic_loader.h"
#include "platform/modules/modules.h"
#include "platform/settings.h"
#include "support/answering.h"

namespace velmora {

RecordingExits& enterScorePlay(MainModule& journey, const QString& keys) {
    // What a topic start and the user record would have set.
    MainModule::set("class_id=2 stud_class=2 curtopicid=642 tstaskplay=no taskmedal=none bm_target=50 sm_target=100 "
                    "gm_target=200 bm_complexity=50 sm_complexity=4 gm_complexity=3 " +
                    keys);
    Clip& root = *key::main_base.clip();
    auto& exits = root.add<RecordingExits>();
    key::topic_exits = &exits;
    Node& holder = placeScreen<Node>(root, Screen::topicmc);
    const QString folder = settings().basePath() + "classes_app_anim/class2/2_even_and_odd/2_1_even_and_odd/";
    key::streaks = nullptr;
    modules::load<TopicLoader>(holder.life(), folder + "c2_2_1.so", holder, [folder](TopicLoader* loader) {
        key::streaks = loader;
        loader->setvars(folder, *key::base());
        loader->setad();
    });
    journey.waitUntil([] { return bool(key::streaks); }, "the topic loader");
    MainModule::set("scoreplay=yes slotsrun=no");
    key::score_run->setnextolympiadtarget();
    mainScreen(Screen::scoreplaygameon).open();
    journey.waitUntil([&journey] { return canAnswer(journey); }, "the first question");
    return exits;
}

} // namespace velmora
