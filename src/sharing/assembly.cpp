#include "sharing/assembly.h"

#include "contracts/main_screens.h"
#include "sharing/certificate_viewer.h"

namespace velmora {

void assembleSharing(Clip& mainRoot) {
    placeScreen<view_certificates_mc_331>(mainRoot, Screen::certs_mc);
}

} // namespace velmora
