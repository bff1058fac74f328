/*
 * Two full-stage dialogs that hold the user at start-up, one for maintenance and one for a
 * required update. Both are built on state 2 and stay through state 5, where the clip stops and
 * their buttons get their actions. Neither offers a way on into the app.
 */
#include "shell/screens/gates.h"

#include "platform/device/device.h"
#include "platform/settings.h"
#include "ui/kit.h"

namespace velmora::shell {
namespace {

constexpr int armed = 5;

} // namespace

maintenance_mc_58::maintenance_mc_58() {
    during(2, armed, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Day);
        auto& dialog = layer.add<ui::Dialog>("hammer-and-wrench", "We are tidying up");
        dialog.addMessage("Velmora is being looked after just now. Please come back in a little while.");
        auto& close = dialog.addButton("close_btn", "Close");
        // Until this state the button is visible but has no action. The layer lasts through the
        // same state, so the captured reference is still valid here.
        stopAt(armed, [&close] { close.onTap([] { device().exit(); }); });
    });
}

v_upgrade_mc_55::v_upgrade_mc_55() {
    during(2, armed, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Day);
        auto& dialog = layer.add<ui::Dialog>("rocket", "A new version is ready");
        dialog.addMessage("Please update Velmora to go on playing.");
        auto& update = dialog.addButton("proceed_btn", "Update");
        auto& close = dialog.addButton("close_btn", "Close", ui::Quiet);
        stopAt(armed, [&update, &close] {
            // Opening the download page leaves the dialog up, so a user who comes back without
            // updating is still held.
            update.onTap([] { device().openUrl(settings().downloadPage()); });
            close.onTap([] { device().exit(); });
        });
    });
}

} // namespace velmora::shell
