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
            dialog.addMessage("Rest helps you remember. It opens again on");
            dialog.addMessage(key::lockopendateArr[key::selectedTopicCounter()], "opendate_txt");
            dialog.addButton("learnmore_btn", "Learn more", ui::Quiet).onFirstTap([this] {
                mainScreen(Screen::methodologymc).open();
                playFrom("exit");
            });
        }
        dialog.addButton("back_m", "OK").onFirstTap([this] { playFrom("exit"); });
        at(leaving, [&dialog] { ui::fadeOut(dialog, 180); });
    });
}

} // namespace velmora
