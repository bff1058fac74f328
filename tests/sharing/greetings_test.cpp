/*
 * Takes a teacher through the greetings gallery, from the list of cards to a card that is shown,
 * shared and closed again. Each test starts with the list already loaded. The others cover cards
 * that arrive late, cards not yet available and a list with faulty entries.
 */
#include "contracts/greeting_card.h"
#include "navigation/main_module.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "sharing/greetings_gallery.h"
#include "sharing/outbox.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Greetings : public MainModule {
protected:
    void SetUp() override {
        // The centre's name and place are set before the gallery opens, because the card and its
        // wish show them.
        start("user_type=Teacher tutionlocation=Panaji paytmphone=9000000001");
        key::tutionname = "Sunrise Classes";
        tap("teacher_panel/greetings_btn");
        waitFor("grthumbmc1");
        run(1000);
    }

    // Valid only while the gallery is on screen, as it follows the clip without a check.
    Clip& gallery() { return *mainScreen(Screen::greetinggal_mc).clip(); }
};

TEST_F(Greetings, ATeacherPicksACardAndSharesItWithTheCentresWish) {
    shot("greetings list");
    EXPECT_EQ(get("backkeypos"), "greetinglist");
    EXPECT_EQ(get("totalgr"), "3");
    tap("grthumbmc1");
    waitFor("share_btnmc");
    run(1000);
    shot("greeting card");
    EXPECT_EQ(get("grwappmsg"), "Sunrise Classes Wishes You Happy New Year!");
    EXPECT_EQ(key::sbd().size(), GreetingCard::size);
    EXPECT_TRUE(shows("Panaji"));
    EXPECT_EQ(get("backkeypos"), "greeting");

    tap("share_btnmc");
    tap("notice/ok_btn");
    tap("fbshare_btnmc");
    tap("notice/ok_btn");
    const QString wish = "Sunrise Classes Wishes You Happy New Year!";
    EXPECT_THAT(outbox(*this), ElementsAre(Shared{"messenger", wish, true}, Shared{"social", wish, true}));

    // A tap on the card hides its buttons and a second brings them back.
    tap("grcontainer");
    run(600);
    EXPECT_FALSE(canTap("share_btnmc"));
    tap("grcontainer");
    run(600);
    EXPECT_TRUE(canTap("share_btnmc"));

    // Closing works in two steps: the card's button returns to the list, and the list's own button
    // leaves for the teacher panel.
    tap("close_btnmc");
    waitFor("grthumbmc0");
    tap("close_btnmc1");
    EXPECT_FALSE(mainScreen(Screen::greetinggal_mc).isOpen());
    EXPECT_EQ(get("backkeypos"), "teacher_panel");
    EXPECT_TRUE(canTap("teacher_panel/greetings_btn"));
}

TEST_F(Greetings, ACardThatIsNotOutOpensNothingAndALateCardDoesNotRun) {
    EXPECT_FALSE(canTap("grthumbmc2"));
    EXPECT_TRUE(shows("Coming soon"));

    // Holds the card's library back so that the teacher can leave while it loads. When it arrives,
    // the gallery must stay on the list and no card may be started.
    hold("new_year_card.so");
    tap("grthumbmc1");
    waitFor("close_btnmc");
    tap("close_btnmc");
    release("new_year_card.so");
    run(1000);
    EXPECT_TRUE(gallery().isAt("showgrlist"));
    EXPECT_FALSE(key::sgr);
}

TEST_F(Greetings, OnlyTheCardsThatTheListDescribesAreShown) {
    // The list was loaded during set-up, so the gallery is stepped back and played again to read
    // the replaced one.
    gallery().jumpTo(1);
    replyWith("greetingslist.xml", "<cdata><total>9</total><grlist><v>Eid</v><v>Onam</v></grlist>"
                                   "<grpath><v>../secret</v><v>diwali_card</v></grpath><grid><v>1</v><v>2</v></grid>"
                                   "<gravail><v>yes</v><v>yes</v></gravail></cdata>");
    gallery().playFrom(2);
    waitFor("grthumbmc1");
    run(1000);
    // The reply claims nine cards but describes two, and the descriptions decide. The first has a
    // path leading out of its folder, so it cannot be opened and is never requested.
    EXPECT_EQ(get("totalgr"), "2");
    EXPECT_FALSE(canTap("grthumbmc0"));
    EXPECT_TRUE(requests("secret").empty());
}

TEST(GreetingWish, LeavesOutACentreThatIsNotKnown) {
    EXPECT_EQ(greetingWish("Sunrise", "Holi"), "Sunrise Wishes You Happy Holi!");
    // "none" stands for a name that is not known, and must not appear in the wish.
    EXPECT_EQ(greetingWish("none", "Holi"), "Wishes You Happy Holi!");
}

} // namespace
} // namespace velmora
