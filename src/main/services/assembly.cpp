/*
 * Adds the service components to the main root in one pass. The panel router and the start routing
 * come first because later constructors take or capture references to them.
 */
#include "main/services/assembly.h"

#include "main/services/back_key_dispatcher.h"
#include "main/services/main_sounds.h"
#include "main/services/module_copies.h"
#include "main/services/native_menu.h"
#include "main/services/qualifier_timer.h"
#include "main/services/question_difficulty.h"
#include "main/services/server_reports.h"
#include "main/services/start_routing.h"

namespace velmora {

void assembleServices(Clip& mainRoot) {
    auto& panels = mainRoot.add<PanelRouter>();
    auto& routing = mainRoot.add<StartRouting>(mainRoot);
    // This lambda runs at the end of the sound loading chain, so the first step is not taken here.
    mainRoot.add<MainSounds>([&routing] { routing.takeFirstStep(); });
    mainRoot.add<BackKeyDispatcher>(panels);
    mainRoot.add<NativeMenu>(mainRoot);
    mainRoot.add<ServerReports>();
    mainRoot.add<QuestionDifficulty>();
    mainRoot.add<QualifierTimer>(mainRoot);
    mainRoot.add<ModuleCopies>();
}

} // namespace velmora
