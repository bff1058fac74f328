/*
 * Builds the sharing screens on the main root and settles how they overlap, since each depth is a
 * Screen constant's own or is counted from one. The two SharePicture screens are kept by reference
 * because the posting service is built from them.
 */
#include "sharing/assembly.h"

#include "contracts/main_screens.h"
#include "sharing/camera_previews.h"
#include "sharing/certificate_viewer.h"
#include "sharing/congratulations.h"
#include "sharing/enrolment_certificate.h"
#include "sharing/greetings_gallery.h"
#include "sharing/profile_editor.h"
#include "sharing/selfie_editor.h"
#include "sharing/share_cards.h"
#include "sharing/social_posting.h"

namespace velmora {

void assembleSharing(Clip& mainRoot) {
    placeScreen<view_certificates_mc_331>(mainRoot, Screen::certs_mc);
    placeScreen<enrollcert_mc_351>(mainRoot, {"enrollcert_mc", Screen::certs_mc.depth + 1});
    placeScreen<editpromc_114>(mainRoot, Screen::editpromc);
    placeScreen<greetinggal_mc_167>(mainRoot, Screen::greetinggal_mc);

    auto& tsmc = placeScreen<SharePicture>(mainRoot, Screen::tsmc, SharePicture::TopicStarted);
    auto& lfmc = placeScreen<SharePicture>(mainRoot, Screen::lfmc, SharePicture::LevelCompleted);
    // Needs both pictures placed already, as it is handed the very screens made above.
    mainRoot.addNamed<SocialPostingService>("social_posting", tsmc, lfmc);

    placeScreen<cameramc_99>(mainRoot, Screen::cam);
    // Under the selfie editor, which their edit buttons open.
    for (const auto& [name, kind] : {std::pair{"lfnmc_with_selfy", ShareCardKind::lfnmc_with_selfy_606},
                                     {"tsmc_with_selfy", ShareCardKind::tsmc_with_selfy_600},
                                     {"wappsharemc", ShareCardKind::wappsharemc_612},
                                     {"lfnmc_without_selfy", ShareCardKind::lfnmc_without_selfy_608},
                                     {"tsmc_without_selfy", ShareCardKind::tsmc_without_selfy_604}})
        placeScreen<ShareCard>(mainRoot, {name, Screen::cam.depth - 1}, kind);
    placeScreen<userimgmc_707>(mainRoot, Screen::propicmc);

    // Depths 1, 2 and 3 above popcong_mc: of these three, the later one lies over the earlier one
    // if they show together.
    placeScreen<congscreenmc_299>(mainRoot, {"congscreenmc", Screen::popcong_mc.depth + 1});
    placeScreen<congratulatemc_370>(mainRoot, {"congratulatemc", Screen::popcong_mc.depth + 2});
    placeScreen<congrats_screen_mcz_890>(mainRoot, {"congrats_screen_mcz", Screen::popcong_mc.depth + 3});
    // The landscape and portrait previews share one depth, just above cam, so the live camera
    // frame lies over that screen and over the share cards, which sit one below it.
    placeScreen<vcameramc_586>(mainRoot, {"vcameramc", Screen::cam.depth + 1});
    placeScreen<subvcameramc_589>(mainRoot, {"subvcameramc", Screen::cam.depth + 1});
}

} // namespace velmora
