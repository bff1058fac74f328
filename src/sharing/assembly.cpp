#include "sharing/assembly.h"

#include "contracts/main_screens.h"
#include "sharing/certificate_viewer.h"
#include "sharing/greetings_gallery.h"
#include "sharing/profile_editor.h"

namespace velmora {

void assembleSharing(Clip& mainRoot) {
    placeScreen<view_certificates_mc_331>(mainRoot, Screen::certs_mc);
    placeScreen<editpromc_114>(mainRoot, Screen::editpromc);
    placeScreen<greetinggal_mc_167>(mainRoot, Screen::greetinggal_mc);
}

} // namespace velmora
