/*
 * Picks the state of the main root that a user lands on, from the shared keys on sign-up, role,
 * name and class. takeFirstStep leaves the opening state for chc or ccong; arriving at chc runs
 * route, which may stop there for the name form, go to ccong under a panel, or hand over to
 * routeByClass. The constructor has to come first, since it hangs these steps on the root and
 * publishes the object through two shared keys.
 */
#include "main/services/start_routing.h"

#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "contracts/sound_library.h"
#include "contracts/student.h"
#include "platform/media/sound.h"
#include "platform/net/net.h"
#include "registry/keys/contests.h"
#include "registry/keys/navigation.h"

namespace velmora {

namespace {

// Holds the root at halt for a signed-up expert, whose panel route has opened, and otherwise for a
// teacher or tuition student.
bool waitsBehindPanel() {
    return signedUpNow() ? key::isexpert() : isTeacher() || isTuitionStudent();
}

void dc_Updated(const net::Reply& reply) {
    static constexpr FieldRow contestRecord[] = {
        {1, key::dc_play}, {3, key::dc_chapter}, {4, key::dc_topicid}, {5, key::dc_topic}, {6, key::dc_vocher}};
    const Fields record = reply.fields();
    if (record.success()) {
        storeFields(record, contestRecord);
        // Field 2 is left out of the table because it needs a prefix: "7" is stored as "class7".
        key::dc_class = "class" + record[2];
    }
    // Success is tested first, since a failed reply stores nothing and dc_play may still hold an
    // earlier answer.
    if (!record.success() || !key::dc_play())
        return moveMainRoot(root::chc);

    key::curclass = key::dc_class();
    key::curchapter = key::dc_chapter();
    key::curtopicid = key::dc_topicid();
    key::curtopic = key::dc_topic();
    key::dc_level = 1;
    mainScreen(Screen::contestmc).open();
}

} // namespace

bool isPrePrimary(const QString& classId) {
    return classId == "pp1" || classId == "pp2";
}

StartRouting::StartRouting(Clip& mainRoot) : mainRoot_(mainRoot) {
    key::navigation = this;
    key::daily_contest = this;

    mainRoot.at(root::ccong + 1, [] { key::tarvin->attrack("at_frame_3"); });
    mainRoot.at(root::ccong + 2, [] { key::tarvin->attrack("at_frame_5"); });
    mainRoot.at(root::halt, [&mainRoot] {
        if (waitsBehindPanel())
            mainRoot.stop();
    });
    mainRoot.at(root::chc, [this] { route(); });
    // The name form waits behind a native panel, and must not cover whatever else is opened from there.
    mainRoot.during(root::chc, root::chc, [](Layer& routing) {
        routing.onEnd([] {
            key::callforphone = "no";
            mainScreen(Screen::namengendermc).close();
        });
    });
}

void StartRouting::takeFirstStep() {
    if (signedUpNow()) {
        if (!key::isexpert())
            key::tarvin->selectboard();
        return moveMainRoot(root::chc);
    }

    const bool lacksSchool = key::schoolinfo == "no";
    if (lacksSchool)
        key::editschoolinfo = "paid";
    // An expert without a school still gets the panel, not the school form.
    if (lacksSchool && !key::isexpert())
        key::tarvin->getschoolinfo();
    else
        key::panel_routing->openteacherorstudentpanel();
    moveMainRoot(root::ccong);
}

void StartRouting::route() {
    key::tarvin->attrack("at_frame_7");
    // The expert comes first, because the next branch takes every other signed-up user.
    if (signedUpNow() && key::isexpert()) {
        key::panel_routing->openteacherorstudentpanel();
        moveMainRoot(root::ccong);
    } else if (signedUpNow()) {
        moveMainRoot(root::sc);
    } else if (key::cert_name == "none") {
        // The root has to stay on chc while the form is open, because leaving chc closes it.
        mainRoot_.stop();
        key::callforphone = "yes";
        mainScreen(Screen::namengendermc).open();
    } else {
        key::callforphone = "no";
        routeByClass();
    }
}

void StartRouting::routeByClass() {
    // No class yet means sc; "pp1" goes straight to getchapters, and "class5" to ssub.
    if (key::class_id.isUnset() || key::class_id == "0")
        moveMainRoot(root::sc);
    else
        moveMainRoot(isPrePrimary(key::class_id()) ? root::getchapters : root::ssub);
}

void StartRouting::openbort() {
    moveMainRoot(root::levs);
    key::backkeypos = "tryorbat";
    mainScreen(Screen::select_battle_or_training_mc).open();
}

void StartRouting::backfromvoice() {
    key::main_base->setbaseFn();
    openbort();
}

void StartRouting::backtochapOrtop() {
    // Silence comes first, or it would cut off the background music started next.
    sound::stopAll();
    key::sound_library->play_bg();
    moveMainRoot(key::tricksfrom == "topics" ? root::showtopics : root::showchapters);
}

void StartRouting::getContestInfo() {
    // A reply that comes once the child has left the screen it was asked on neither opens the contest over where she
    // went nor routes her back.
    const int askedOn = mainRoot_.state();
    net::ask(life(), net::Form("getcontestdetails.php", {{"stud_id", key::stud_id}}).alsoInQuery().asXml(),
             [this, askedOn](const net::Reply& reply) {
                 if (mainRoot_.state() == askedOn)
                     dc_Updated(reply);
             });
}

} // namespace velmora
