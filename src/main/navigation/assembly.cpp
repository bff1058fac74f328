/*
 * Adds the two list loaders and then the screens, all tied to the states of the same root clip.
 * The loaders fill registry lists and move the root; the screens build themselves from those lists
 * when their state is entered.
 */
#include "main/navigation/assembly.h"

#include "contracts/main_screens.h"
#include "main/navigation/chapter_lists.h"
#include "main/navigation/chapter_screen.h"
#include "main/navigation/class_screen.h"
#include "main/navigation/resting_screens.h"
#include "main/navigation/subject_screen.h"
#include "main/navigation/topic_lists.h"
#include "main/navigation/topic_screen.h"
#include "main/navigation/topic_start.h"
#include "main/navigation/zone_chooser.h"

namespace velmora {

void assembleNavigation(Clip& mainRoot) {
    // Its constructor sets key::chapter_sources, so the source is in place before any screen is
    // added.
    mainRoot.add<ChapterLists>(mainRoot);
    mainRoot.add<TopicLists>(mainRoot);

    addRestingScreens(mainRoot);
    addClassScreen(mainRoot);
    addSubjectScreen(mainRoot);
    addChapterScreen(mainRoot);
    addTopicScreen(mainRoot);
    addTopicStart(mainRoot);
    placeScreen<bs1_stdZone_mc_183>(mainRoot, Screen::select_battle_or_training_mc);
}

} // namespace velmora
