/*
 * Builds the main module by passing one root clip through ten assemblers in a fixed order,
 * services and navigation ahead of the feature folders. VelmoraMain::attached() calls it after
 * writing the registry defaults and before begin().
 */
#include "main/assembly.h"

#include "account/assembly.h"
#include "belts/assembly.h"
#include "contests/assembly.h"
#include "funzone/assembly.h"
#include "learning/assembly.h"
#include "main/navigation/assembly.h"
#include "main/services/assembly.h"
#include "play/assembly.h"
#include "sharing/assembly.h"
#include "store/assembly.h"

namespace velmora {

void assemble(Clip& mainRoot) {
    assembleServices(mainRoot);
    assembleNavigation(mainRoot);
    assembleAccount(mainRoot);
    assembleBelts(mainRoot);
    assemblePlay(mainRoot);
    assembleSharing(mainRoot);
    assembleFunzone(mainRoot);
    assembleLearning(mainRoot);
    assembleStore(mainRoot);
    assembleContests(mainRoot);
}

} // namespace velmora
