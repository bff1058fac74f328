/*
 * Shows a dialog that differs by reason, holds it at state 8 and takes it away when a button plays
 * the clip from "exit". The dialog lives from state 2 to 14, so the clip comes to rest at 15 with
 * nothing on it.
 */
#include "main/navigation/lock_notice.h"

#include "contracts/main_screens.h"
#include "registry/keys/navigation.h"
#include "ui/kit.h"

namespace velmora {

namespace {

constexpr int shown = 8;
constexpr int leaving = 9;
constexpr int gone = 15;

} // namespace

LockNotice::LockNotice(Reason reason) : Clip(stageRect) {
    label("exit", leaving);
    stopAt(shown);
    stopAt(gone);
    during(2, gone - 1, [this, reason](Layer& layer) {
        auto& dialog = layer.add<ui::Dialog>(reason == Teacher ? "locked" : "calendar", "This topic is locked");
        if (reason == Teacher) {
            dialog.addMessage("Your teacher has not opened it yet. Ask your teacher, or try another topic.");
        } else {
            // A topic whose list carries no date still says when to come back, in words.
            const QString date = key::lockopendateArr[key::selectedTopicCounter()];
            // An empty entry and the word "none" both count as undated; either one gives "It opens
            // again tomorrow."
            const bool dated = !date.isEmpty() && date != "none";
            dialog.addMessage(dated ? "Rest helps you remember. It opens again on" : "Rest helps you remember.");
            dialog.addMessage(dated ? date : "It opens again tomorrow.", "opendate_txt");
            dialog.addButton("learnmore_btn", "Learn more", ui::Quiet).onFirstTap([this] {
                mainScreen(Screen::methodologymc).open();
                playFrom("exit");
            });
        }
        dialog.addButton("back_m", "OK").onFirstTap([this] { playFrom("exit"); });
        // The fade starts at state 9, which leaves the states up to 14 for it to run before the
        // layer ends.
        at(leaving, [&dialog] { ui::fadeOut(dialog, 180); });
    });
}

} // namespace velmora
