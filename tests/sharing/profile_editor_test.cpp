/*
 * Drives the profile editor through the ways into it: the certificate's edit button, the student
 * panel's profile button and the menu. Names and schools are changed in the forms that the editor
 * opens, and the results are read from the shown texts, the stored keys and the server. The
 * fixture starts without a school, state or city, so what a form saves stands out.
 */
#include "contracts/back_key.h"
#include "contracts/student.h"
#include "navigation/main_module.h"
#include "registry/keys/navigation.h"
#include "registry/keys/sharing.h"
#include "sharing/belt_certificate.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProfileEditor : public MainModule {
protected:
    void SetUp() override {
        start("cert_school=none cert_state=none cert_city=none");
        set("curbelt=Yellow curtopicid=642 show_whats_broadcast=no ratethisapp=yes tstaskplay=no");
    }

    // Opened this way, the editor leaves no native screen behind when it closes, whereas one
    // opened from the student panel brings that panel back.
    void openFromMenu() {
        key::editpro = "gen";
        mainScreen(Screen::editpromc).open();
        waitFor("editnandg_btnmc");
    }
};

TEST_F(ProfileEditor, RenamingFromTheCertificateDrawsAndUploadsItAgain) {
    practise();
    auto& certificate = placeScreen<certificate_mc_785>(*key::main_base.clip(), {"certificatemc", 540});
    certificate.playFrom(2);
    waitFor("nextlevel_btnmc");
    tap("editbtn");
    waitFor("editnandg_btnmc");
    run(600);
    shot("profile editor");
    // The stored school is "none", which the editor words as "Not told yet".
    EXPECT_EQ(textAt("editpromc/name_txt") + "|" + textAt("editpromc/school_txt"), "Asha|Not told yet");

    tap("editnandg_btnmc");
    fill("namengendermc/stname", "Meera Rao");
    tapText("Save");
    run(1000);
    shot("profile editor renamed");
    EXPECT_EQ(get("cert_name"), "Meera Rao");
    waitFor("editpromc/close_btnmc");
    EXPECT_EQ(textAt("editpromc/name_txt"), "Meera Rao");
    tap("editpromc/close_btnmc");
    waitFor("nextlevel_btnmc");
    EXPECT_EQ(textAt("certificatemc/certmc/stname"), "Meera Rao");

    const auto uploads = requests("save_img_cert_medal.php");
    // One upload belongs to the certificate as first drawn and one to the renamed one. Their
    // different bodies show a picture drawn anew, not the old one sent twice.
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_NE(uploads[0].request.body, uploads[1].request.body);
    EXPECT_EQ(askServer(studentDetailsRequest()).fields()[1], "Meera Rao");
}

TEST_F(ProfileEditor, ClosesToWhereItWasOpenedFrom) {
    tap("student_panel/profile_btn");
    waitFor("editnandg_btnmc");
    EXPECT_THAT(nativeScreens(), IsEmpty());
    tap("close_btnmc");
    EXPECT_FALSE(mainScreen(Screen::editpromc).isOpen());
    EXPECT_EQ(get("callfromane"), "no");
    EXPECT_THAT(nativeScreens(), ElementsAre("student_panel"));

    practise();
    openFromMenu();
    tap("close_btnmc");
    EXPECT_FALSE(mainScreen(Screen::editpromc).isOpen());
    EXPECT_EQ(get("backkeypos"), "editprofile");
    EXPECT_THAT(nativeScreens(), IsEmpty());
}

TEST_F(ProfileEditor, ShowsTheNewSchoolOnceTheSchoolFormIsDone) {
    practise();
    openFromMenu();
    tap("editschool_btnmc");
    EXPECT_EQ(get("editschoolinfo"), "edit");
    EXPECT_THAT(nativeScreens(), ElementsAre("school_form"));
    fill("school_form/school", "Hill View");
    fill("school_form/state", "Goa");
    fill("school_form/city", "Panaji");
    shot("profile school form");
    tap("school_form/save_btn");
    // The wait is for the text itself, since the state and city below are read without a wait of
    // their own.
    waitUntil([this] { return textAt("school_txt") == "Hill View"; }, "the new school");
    EXPECT_THAT(nativeScreens(), IsEmpty());
    EXPECT_EQ(textAt("school_txt") + "|" + textAt("state_txt") + "|" + textAt("city_txt"), "Hill View|Goa|Panaji");
    EXPECT_TRUE(canTap("editnandg_btnmc"));
}

} // namespace
} // namespace velmora
