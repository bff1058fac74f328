/*
 * Builds the learning part of the main root: the add-on slots and the lesson layers hang on
 * main-root states, while the other pages are placed on the root itself and show their content
 * when their own timelines move.
 */
#include "learning/assembly.h"

#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "learning/add_on_slots.h"
#include "learning/amazing_facts.h"
#include "learning/info_pages.h"
#include "learning/lesson_holder.h"
#include "learning/live_lessons.h"
#include "learning/tricks.h"

namespace velmora {

void assembleLearning(Clip& mainRoot) {
    mainRoot.addNamed<AddOnSlots>("addon_slots", mainRoot);
    mainRoot.during(root::learnvids, root::learnvids,
                    [](Layer& layer) { placeScreen<learnvids_mc_528>(layer, Screen::learnvids_mc); });
    // The holder lives only as long as the loadlearn state; when it ends it unloads its lesson and
    // stops the speech.
    mainRoot.during(root::loadlearn, root::loadlearn, [](Layer& layer) {
        placeScreen<learntopicmcholder_681>(layer, {"learntopicmcholder", Screen::learnvids_mc.depth});
    });
    placeScreen<tricksmenumc_544>(mainRoot, Screen::tricksmenumc);
    placeScreen<trickloadermc_561>(mainRoot, Screen::trickmc);
    placeScreen<amazing_facts_mc_355>(mainRoot, Screen::afactsmc);
    placeScreen<scntficbasissm_mc_30>(mainRoot, Screen::scimc);
    placeScreen<methodologymc_39>(mainRoot, Screen::methodologymc);
    placeScreen<basisvideomc_70>(mainRoot, Screen::basisvideomc);
}

} // namespace velmora
