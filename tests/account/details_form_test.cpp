/*
 * Drives the details form through its pages as a student would, and compares what the screen
 * shows, what the save request carries, what the server then holds and what the app keeps. The
 * form tests open a page through the fixture and then pick or fill in values; a reply that is to
 * be held or refused is arranged before the tap that sends the request. The last test leaves the
 * screen out and checks the table of states and cities directly.
 */
#include "account/indian_places.h"
#include "contracts/student.h"
#include "navigation/main_module.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "ui/scrolling.h"
#include "ui/waiting.h"

namespace velmora {
namespace {

class DetailsForm : public MainModule {
protected:
    void SetUp() override {
        // With showUpgrade=yes the form has its state and city pickers; one test below turns it to
        // no before opening the form.
        start("cert_school=none cert_state=none cert_city=none showUpgrade=yes");
        practise();
    }

    // Page 2 asks for the name, 3 for the place and 4 for the marks.
    void open(int page = 2) {
        driver().play("dfc", page);
        run(600);
    }

    // Reads the latest save request as it was sent, so at least one must have gone out before this
    // is called.
    QString saved(const char* field) { return requests("savestudentdetails.php").back()[field]; }

    // Asks the server afresh, so this shows what was kept and not merely what was sent.
    QString stored(int field) { return askServer(studentDetailsRequest()).fields()[field]; }
};

TEST_F(DetailsForm, SavesNameSchoolGenderStateAndCityPickedFromTheLists) {
    open();
    shot("details name page");
    fill("dfc/stname", "Ravi Kumar");
    fill("dfc/school_txt", "Hill View");
    tap("dfc/mck");
    tap("next_btnmc");
    waitFor("dd_state/btn");
    EXPECT_EQ(textAt("dd_state/selected_txt") + "|" + textAt("dd_city/selected_txt"), "Select State|Select City");
    EXPECT_FALSE(canTap("dd_city/btn"));
    run(600);
    shot("details place page");

    tap("dd_state/btn");
    run(500);
    shot("details state list");
    // Rows count from 0, so row 33 is the 34th state. It has 50 cities, which is why the city list
    // below must end at ddclip49.
    scrollTo("ddclip33");
    tap("ddclip33");
    EXPECT_EQ(textAt("dd_state/selected_txt"), "Uttar Pradesh");
    tap("dd_city/btn");
    run(500);
    EXPECT_TRUE(shell().mainHolder.find("velmora_main/dfc/dd_city/lm/container/ddclip49"));
    EXPECT_FALSE(shell().mainHolder.find("velmora_main/dfc/dd_city/lm/container/ddclip50"));
    shot("details city list");
    tapText("Agra");
    tap("savedetails_btnmc1");
    run(1000);

    EXPECT_FALSE(mainScreen({"dfc", 0}).isOpen());
    EXPECT_EQ(saved("cert_state") + "|" + saved("cert_city") + "|" + saved("cert_gender"), "Uttar Pradesh|Agra|male");
    EXPECT_EQ(stored(1) + "|" + stored(3) + "|" + stored(4) + "|" + stored(5),
              "Ravi Kumar|Hill View|Uttar Pradesh|Agra");
}

TEST_F(DetailsForm, PlaceholdersAreNotDetailsAndPicksSurviveTheWayBack) {
    open();
    tap("next_btnmc");
    tap("dd_state/btn");
    tap("ddclip0");
    tap("back_btnmc");
    waitFor("next_btnmc");
    // Nothing has been saved yet: the picked state is already held, while the unpicked city stays
    // none and does not take on the words Select City.
    EXPECT_EQ(get("cert_state") + "|" + get("cert_city") + "|" + get("cert_name"), "Andaman n Nicobar|none|Asha");
    tap("next_btnmc");
    EXPECT_EQ(textAt("dd_state/selected_txt"), "Andaman n Nicobar");
    EXPECT_EQ(textAt("dd_city/selected_txt"), "Select City");

    // This has to be in place before the tap. A refused save must bring the button back with the
    // picks still showing.
    replyWith("savestudentdetails.php", "failed,Try later");
    tap("savedetails_btnmc1");
    waitFor("savedetails_btnmc1");
    EXPECT_TRUE(shows("That was not saved. Please try again!"));
    EXPECT_EQ(saved("cert_city"), "none");
    EXPECT_EQ(textAt("dd_state/selected_txt"), "Andaman n Nicobar");
}

TEST_F(DetailsForm, WithoutTheFullDetailsTheHeldStateAndCityStay) {
    set("showUpgrade=no cert_state=Goa cert_city=Panaji");
    open();
    EXPECT_FALSE(shell().mainHolder.find("velmora_main/dfc/gclip"));
    EXPECT_TRUE(shell().mainHolder.find("velmora_main/dfc/stname"));
    tap("next_btnmc");
    EXPECT_FALSE(shell().mainHolder.find("velmora_main/dfc/dd_state"));
    // The page asks nothing, and says what is about to be saved.
    EXPECT_FALSE(shows("Where do you live?"));
    EXPECT_EQ(textAt("dfc/summary_txt"), "Asha\nNo school given");
    run(600);
    shot("details without places");
    // Going back and forth gives the form a chance to overwrite the held state and city with
    // blanks before it saves.
    tap("back_btnmc");
    tap("next_btnmc");
    tap("savedetails_btnmc1");
    run(1000);
    EXPECT_EQ(get("cert_state") + "|" + get("cert_city"), "Goa|Panaji");
    EXPECT_EQ(saved("cert_state") + "|" + saved("cert_city") + "|" + saved("cert_school"), "Goa|Panaji|none");
}

TEST_F(DetailsForm, ASaveThatIsNeverAnsweredOffersItsPageAgainAndATryAfterThatSaves) {
    open();
    tap("next_btnmc");
    hold("savestudentdetails.php");
    tap("savedetails_btnmc1");
    run(1000);
    EXPECT_TRUE(shows("Saving.."));
    // The second that has already run counts too, so by now the wait has outlasted the patience.
    run(ui::replyPatienceMs);
    EXPECT_TRUE(shows("The server did not answer. Please try again!"));
    EXPECT_TRUE(canTap("dfc/back_btnmc"));
    // The reply that comes at last is for a page that was left, and moves nothing.
    release("savestudentdetails.php");
    run(1000);
    EXPECT_TRUE(mainScreen({"dfc", 0}).isOpen());
    tap("savedetails_btnmc1");
    run(1000);
    EXPECT_FALSE(mainScreen({"dfc", 0}).isOpen());
    // One request was held and one was the second try; the late reply set off no third.
    EXPECT_EQ(requests("savestudentdetails.php").size(), 2u);
}

TEST_F(DetailsForm, TheOlympiadDecidesWhetherRanksAreAskedAndKept) {
    set("cert_olympiad=none cert_grade=none");
    open(4);
    shot("details marks page");
    EXPECT_FALSE(canTap("srank_txt"));
    tap("dd_olympiad/btn");
    tapText("Silver Medal");
    EXPECT_TRUE(canTap("srank_txt"));
    fill("srank_txt", "12");
    tap("dd_grade/btn");
    tapText("B+ / 71 to 80");
    tap("savedetails_btnmc");
    run(1000);
    EXPECT_EQ(get("cert_olympiad") + "|" + get("cert_olympiad_srank") + "|" + get("cert_olympiad_nrank") + "|" +
                  get("cert_grade") + "|" + get("cert_marks"),
              "Silver Medal|12|none|B+ / 71 to 80|none");

    // The rank of 12 is still held from the first visit, so this shows that it is cleared and not
    // just left unasked.
    open(4);
    tap("dd_olympiad/btn");
    tapText("Did not Participate in Olympiad");
    tap("savedetails_btnmc");
    run(1000);
    EXPECT_EQ(get("cert_olympiad_srank"), "none");
}

TEST_F(DetailsForm, AListThatFitsItsWindowStaysAtItsTop) {
    open(3);
    tap("dd_state/btn");
    scrollTo("ddclip17");
    tap("ddclip17");
    tap("dd_city/btn");
    run(500);
    auto* list = dynamic_cast<ui::ScrollList*>(shell().mainHolder.find("velmora_main/dfc/dd_city/lm"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->range(), 0);
    // If the list gives way to the pull, the second that follows leaves time for its spring back
    // of 300 ms.
    driver().drag({400, 150}, {0, 90});
    run(1000);
    EXPECT_EQ(list->offset(), 0);
    EXPECT_TRUE(canTap("dd_city/ddclip0"));
    EXPECT_FALSE(canTap("dd_city/scrollbar/knob"));
    tapText("Kavaratti");
    EXPECT_EQ(textAt("dd_city/selected_txt"), "Kavaratti");
}

TEST(IndianPlaces, EveryStateHasItsCitiesInOrderWithoutRepeats) {
    const int sizes[] = {1,  12, 3, 19, 21, 4, 12, 2,  5, 14, 24, 26, 14, 11, 16, 24, 10, 1,
                         41, 39, 3, 1,  7,  7, 2,  23, 4, 21, 34, 1,  31, 8,  2,  50, 12, 13};
    int total = 0;
    for (int id = 1; id <= 36; ++id) {
        const QStringList cities = citiesOfState(QString::number(id));
        EXPECT_EQ(cities.size(), sizes[id - 1]) << indianStates[id - 1].name;
        QStringList sorted = cities;
        sorted.sort(Qt::CaseInsensitive);
        sorted.removeDuplicates();
        // The copy is sorted without regard to case and stripped of repeats, so it equals the
        // original only if that was in order and had none.
        EXPECT_EQ(sorted, cities) << indianStates[id - 1].name;
        total += cities.size();
    }
    EXPECT_EQ(total, 518);
    EXPECT_EQ(citiesOfState("18"), QStringList{"Kavaratti"});
    // The ids run from 1 to 36; numbers on either side, a word and an empty id give an empty list.
    for (const char* outside : {"0", "37", "-1", "x", ""})
        EXPECT_TRUE(citiesOfState(outside).isEmpty()) << outside;
}

} // namespace
} // namespace velmora
