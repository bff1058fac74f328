/*
 * Drives the name and gender form through the running app, reached from the practice button, the
 * battle and the lesson, or placed straight on the stage for the first name. Stored keys set at
 * the start decide whether the form comes up and what it asks for. Taps and typed text then act on
 * it, and the recorded requests, the navigation keys and the main root's state show the outcome.
 */
#include "account/name_form.h"
#include "contracts/navigation.h"
#include "navigation/main_module.h"

namespace velmora {

namespace {

using NameForm = MainModule;

constexpr const char* endpoint = "savestudentnamengender.php";

TEST_F(NameForm, OnlyARealNameIsSavedAndARefusalBringsTheFormBack) {
    start("cert_name=none cert_gender=none class_id=pp2");
    practise();
    for (const char* name : {"  ", "Click here"}) {
        fill("stname", name);
        tap("savedetails_btnmc");
        EXPECT_TRUE(shows("Please type your name"));
    }
    EXPECT_TRUE(requests(endpoint).empty());

    fill("stname", "Asha & Co");
    EXPECT_FALSE(shows("Please type your name"));
    tap("fck");
    // The leading space keeps this reply from counting as a success, so the form has to come back.
    replyWith(endpoint, " success");
    tap("savedetails_btnmc");
    waitForText("not saved");
    EXPECT_EQ(get("prevbackkeypos"), "student_panel");

    tap("savedetails_btnmc");
    waitFor("chapterbtnmc0");
    // Index 0 is the refused save. Index 1 is the repeat, sent without typing or choosing again,
    // so it also shows that the form kept both values.
    const drive::Exchange save = requests(endpoint).at(1);
    EXPECT_EQ(save["cert_name"] + save["cert_gender"], "Asha & Cofemale");

    // A later change of name must not route the user again.
    mainScreen(Screen::namengendermc).open();
    forgetRequests();
    tap("savedetails_btnmc");
    run(500);
    EXPECT_TRUE(requests("getchapterxmldata_n.php").empty());
    EXPECT_EQ(get("backkeypos"), "showchapters");
}

TEST_F(NameForm, DoesNotCoverWhatIsOpenedFromThePanel) {
    start("cert_name=none");
    practise();
    key::native_entries->storeFromane();
    EXPECT_FALSE(mainScreen(Screen::namengendermc).isOpen());
    EXPECT_EQ(get("callforphone"), "no");
}

TEST_F(NameForm, TheBattleAsksForAMissingGenderAndTheBackKeyLeavesIt) {
    start("cert_gender=none");
    practise();
    key::navigation->openbort();
    tap("livebattle_btn");
    waitFor("namengendermc_for_bat/mck");
    pressBack();
    tap("livebattle_btn");
    tap("mck");
    tap("savedetails_btnmc");
    EXPECT_THAT(rootState(), testing::AnyOf(root::loadvoice, root::voi));
    EXPECT_EQ(get("vtype") + get("cert_gender"), "battlemale");
}

TEST_F(NameForm, TheLessonAsksOnlyForTheNameAndTheBackKeyLeavesIt) {
    openTopicList();
    moveMainRoot(root::learn);
    waitFor("stname");
    EXPECT_FALSE(canTap("mck"));
    pressBack();
    waitFor("topicbtnmc0");

    moveMainRoot(root::learn);
    // Nothing is typed here: the form opens with a name that it accepts, so saving goes straight
    // on to the lesson.
    tap("savedetails_btnmc");
    EXPECT_EQ(rootState(), root::loadlearn);
}

TEST_F(NameForm, TheFirstNameHasItsOwnSave) {
    start("stud_first_name=none");
    practise();
    bool saved = false;
    driver().stage().root().add<namengendermc_117>(namengendermc_117::FirstName, [&] { saved = true; }).jumpTo(2);
    EXPECT_EQ(get("backkeypos"), "");
    fill("stname", "Ravi");
    tap("savedetails_btnmc");
    EXPECT_TRUE(saved);
    EXPECT_EQ(requests("savestudentfirstname.php").at(0)["stud_name"], "Ravi");
    // The first name goes to an endpoint of its own and must leave the stored `cert_name` as it
    // was.
    EXPECT_EQ(get("cert_name"), "Asha");
}

} // namespace

} // namespace velmora
