/*
 * Places the account's forms on the main root and says what follows each of them. One name form
 * serves four screens, which differ in whether they ask for the gender and in the step that comes
 * next. For the main screen that step depends on keys set elsewhere, which are read when the step
 * runs and not when the form is placed.
 */
#include "account/assembly.h"

#include "account/details_form.h"
#include "account/name_form.h"
#include "account/profile_viewer.h"
#include "account/sign_up_prompt.h"
#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "contracts/navigation.h"
#include "registry/keys/account.h"
#include "registry/keys/funzone.h"
#include "registry/keys/navigation.h"

namespace velmora {

namespace {

void followMainForm() {
    if (key::callforphone()) {
        // Cleared before routing, so that the request for the phone is acted on once.
        key::callforphone = "no";
        if (!key::tstaskplay())
            key::navigation->routeByClass();
    } else if (key::editnng == "edit") {
        mainScreen(Screen::editpromc).open();
    }
}

} // namespace

void assembleAccount(Clip& mainRoot) {
    using Form = namengendermc_117;
    placeScreen<Form>(mainRoot, Screen::namengendermc, Form::NameAndGender, followMainForm);
    placeScreen<Form>(mainRoot, Screen::namengendermc_for_bat, Form::NameAndGender,
                      [] { moveMainRoot(root::loadvoice); });
    placeScreen<Form>(mainRoot, Screen::namengendermc_learn, Form::NameOnly, [] { moveMainRoot(root::loadlearn); });
    placeScreen<Form>(mainRoot, Screen::namengendermcwc, Form::NameAndGender,
                      [] { mainScreen(Screen::w_contest_mc).playFrom("p"); });
    placeScreen<studprofilemc_242>(mainRoot, Screen::studprofilemc);
    // Over the belt certificate, whose details it asks.
    placeScreen<pdmcz_789>(mainRoot, Screen::dfc);
    // Six depths above msgmc, so the prompt's place moves along with that screen's.
    placeScreen<signupmc_834>(mainRoot, {"signupmc", Screen::msgmc.depth + 6});
}

} // namespace velmora
