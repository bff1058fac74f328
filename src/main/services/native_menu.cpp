#include "main/services/native_menu.h"

#include "contracts/back_key.h"
#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "contracts/student.h"
#include "main/navigation/zone_chooser.h"
#include "platform/media/sound.h"
#include "platform/net/net.h"
#include "registry/keys/account.h"
#include "registry/keys/navigation.h"
#include "ui/kit.h"

namespace velmora {

namespace {

void leaveNativePanel() {
    moveMainRoot(root::ts);
    key::callfromane = "yes";
}

void showOwnProfile(const QString& part) {
    leaveNativePanel();
    key::viewpro = part;
    openProfileOf(key::stud_id());
}

} // namespace

NativeMenu::NativeMenu(Clip& mainRoot) : neutral_(mainRoot.during(root::ts, root::ts)) {
    key::native_entries = this;
}

void NativeMenu::profileFromane() {
    leaveNativePanel();
    key::viewpro = "pro";
    key::profilestud_id = key::stud_id();
    getStudInfoZ();
}

void NativeMenu::certificatesFromane() {
    showOwnProfile("cer");
}

void NativeMenu::myGiftsFromane() {
    showOwnProfile("gif");
}

void NativeMenu::storeFromane() {
    leaveNativePanel();
    openGiftStore();
}

void NativeMenu::grClickedFn() {
    mainScreen(Screen::greetinggal_mc).open();
}

void NativeMenu::loadvoicespell() {
    checkchatstate();
    mainScreen(Screen::namengendermc).close();
    // A chapter asked for from the panel's Learn is offered as its lesson; a live battle asked for is not.
    if (auto* chooser = dynamic_cast<bs1_stdZone_mc_183*>(mainScreen(Screen::select_battle_or_training_mc).clip()))
        chooser->offerLesson(key::vtype == "learnnplay");
    mainScreen(Screen::select_battle_or_training_mc).open();
}

void NativeMenu::loadworksheetmaker() {
    sound::stopAll();
    moveMainRoot(root::lws);
}

void NativeMenu::getStudInfoZ() {
    // Until the details come, a cover says so. Its button and the back key lead back to the panel as they do from
    // the profile viewer, which leaves "ts" and so ends the cover and its request; a refusal keeps the cover.
    neutral_.raise();
    Node& wait = neutral_.addNamed<Node>("profilewaitmc", stageRect);
    wait.add<ui::WaitingCover>("Opening your profile..");
    wait.add<ui::RoundButton>("back_btn", ui::Glyph::Back).onTap([] { key::back_key->phoneBackClicked(); });
    enterBackPosition("store");
    net::ask(wait.life(), profileDetailsRequest(), [&wait](const net::Reply& reply) {
        if (!storeStudentDetails(reply))
            return;
        wait.remove();
        mainScreen(Screen::editpromc).open();
    });
}

void NativeMenu::checkchatstate() {
    const net::Form form("checkchatstatus.php", {{"stud_id", key::stud_id}, {"checkstatus", "yes"}});
    net::ask(life(), form, [](const net::Reply& reply) {
        if (const Fields state = reply.fields(); state.success())
            key::showchatwindow = state[1];
    });
}

} // namespace velmora
