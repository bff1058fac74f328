/*
 * Opens a student's profile from the main module and from the student panel, and checks its card,
 * belts, gifts and notices against what was earned and bought on the test server. The fixture's
 * helpers set up that server first, because the profile shows the record it fetches on opening.
 * Other tests hold, refuse or alter a reply to see how the wait is left and how a photo is fitted.
 * The last three need no screen: they check how a record is read, which picture addresses are
 * taken and which page comes first.
 */
#include "account/profile_record.h"
#include "account/profile_showcase.h"
#include "contracts/belts.h"
#include "contracts/navigation.h"
#include "navigation/main_module.h"
#include "platform/display/images.h"
#include "registry/keys/account.h"
#include "registry/keys/shell.h"
#include "support/signing_in.h"
#include "ui/scrolling.h"

#include <QBuffer>

namespace velmora {
namespace {

using testing::ElementsAre;

// The topic whose levels are cleared to earn belts.
constexpr int evenAndOdd = 642;

class Profile : public MainModule {
protected:
    void SetUp() override { start(); }

    /// Clears the belt's levels, which wins it and the belts below it.
    void earn(const char* belt) {
        // The name must be one in `allBelts`, since its place there sets the number of levels: the
        // third belt takes 3 * levelsPerBelt. The ASSERT checks here end this helper but not the
        // test that called it.
        const auto place =
            std::ranges::find_if(allBelts, [belt](const Belt& each) { return QString(each.name) == belt; });
        ASSERT_TRUE(clearLevels(*this, QString::number(evenAndOdd), levelsPerBelt * int(place - allBelts.begin() + 1)));
        ASSERT_TRUE(askServer(net::Form("update_beltcomplete.php",
                                        {{"stud_id", key::stud_id}, {"topic_id", evenAndOdd}, {"belt", belt}}))
                        .fields()
                        .success());
    }

    // The balance is set to 100000 before each purchase, so buying several gifts in a row does not
    // run out of coins. Each call buys one gift.
    void buy(const QString& student, int gift, const char* recipient) {
        askServer(net::Form("update_velmora_coins.php", {{"stud_id", student}, {"total_coins", 100000}}));
        ASSERT_TRUE(
            askServer(net::Form("buyvelmoragifts.php",
                                {{"stud_id", student}, {"objid", gift}, {"objcoins", 1}, {"objfor", recipient}}))
                .fields(",")
                .success());
    }

    // `viewpro` chooses the page the profile starts on, so it has to be set before the profile
    // opens.
    void open(const QString& viewpro, const QString& student = key::stud_id()) {
        key::viewpro = viewpro;
        openProfileOf(student);
    }
};

TEST_F(Profile, ShowsTheCardThenTheBeltsAndGiftsThatTheServerHolds) {
    practise();
    earn("Yellow");
    earn("Blue");
    buy(key::stud_id(), 101, "My Father");
    // Five gifts are one more than a row of four holds, so this group needs a second row, which
    // the measurements below rely on.
    for (int bought = 0; bought < 5; ++bought)
        buy(key::stud_id(), 102, "My Teacher");

    open("normal");
    waitFor("belts_btn");
    EXPECT_EQ(textAt("name_txt"), get("pname"));
    EXPECT_EQ(textAt("bars_txt"), get("pcoins") + " Gold Bars");
    EXPECT_EQ(get("backkeypos"), "store");
    run(800);
    shot("profile card");

    tap("belts_btn");
    waitFor("b_btn");
    run(800);
    shot("profile belts");
    // One each of yellow, blue and white. White was not earned by name: it came with the belts
    // above it.
    EXPECT_EQ(textAt("y_mc/count") + textAt("b_mc/count") + textAt("w_mc/count"), "111");
    // This tap must open nothing, as the list of opened addresses below holds the Blue page alone.
    tap("p_btn");
    tap("b_btn");
    EXPECT_THAT(driver().device().openedUrls, ElementsAre(mainscrolobjs1_247::beltPage(key::stud_id(), "Blue")));
    EXPECT_TRUE(driver().device().openedUrls[0].endsWith("/my_belts.php?id=" + key::stud_id() + "&belt=Blue"));

    // Nine belts fit their window, which stays at its top when dragged.
    driver().drag({400, 300}, {0, -120});
    run(800);
    EXPECT_EQ(dynamic_cast<ui::ScrollList*>(shell().mainHolder.find("velmora_main/studprofilemc/promc"))->offset(), 0);

    tap("back_btn1");
    tap("gifts_btn");
    waitForText("For My Father!");
    run(1500);
    shot("profile gifts");
    EXPECT_EQ(textAt("fathergiftsmc/title_txt"), "For My Father!");
    EXPECT_EQ(textAt("fathergiftsmc/pitembtnmc0/name_txt"), "Lollipop");
    EXPECT_TRUE(shell().mainHolder.find("velmora_main/studprofilemc/promc/fathergiftsmc"));
    // A recipient without gifts gets no group at all, though the gap for it is still there in the
    // measurements below.
    EXPECT_FALSE(shell().mainHolder.find("velmora_main/studprofilemc/promc/selfgiftsmc"));
    auto* gifts = dynamic_cast<ui::ScrollList*>(shell().mainHolder.find("velmora_main/studprofilemc/promc"));
    // The teacher's group comes last, so the list is moved to its end to bring it into view for
    // the picture.
    gifts->scrollTo(gifts->range());
    run(1500);
    shot("profile gifts scrolled");
    EXPECT_EQ(textAt("teachergiftsmc/pitembtnmc4/name_txt"), "Doughnut");
    EXPECT_TRUE(shell().mainHolder.find("velmora_main/studprofilemc/promc/teachergiftsmc/pitembtnmc4"));
    EXPECT_FALSE(shell().mainHolder.find("velmora_main/studprofilemc/promc/teachergiftsmc/pitembtnmc5"));

    // Measured on a page 780 wide: a title of 70, rows of 245, tiles 195 by 242 apart, 10 between groups, empty
    // ones too, and 50 below the last.
    const double unit = gifts->size().width() / 780;
    const auto group = [gifts](const char* name) { return gifts->content.find(name); };
    EXPECT_DOUBLE_EQ(group("fathergiftsmc")->y(), 10 * unit);
    // A title of 70 and one row of 245 make 315. The teacher's two rows make 70 + 2 * 245 = 560.
    EXPECT_DOUBLE_EQ(group("fathergiftsmc")->size().height(), 315 * unit);
    // The 12 gaps are the one after the father's group and one for each of the eleven empty groups
    // between the two, which puts this group at 445 units.
    EXPECT_DOUBLE_EQ(group("teachergiftsmc")->y(), (10 + 315 + 12 * 10) * unit);
    EXPECT_DOUBLE_EQ(group("teachergiftsmc")->size().height(), 560 * unit);
    // Tiles 195 apart on a page of 780 stand four to a row, so tile 4 is directly below tile 0.
    EXPECT_DOUBLE_EQ(gifts->content.find("teachergiftsmc/pitembtnmc4")->y() - group("teachergiftsmc/pitembtnmc0")->y(),
                     242 * unit);
    EXPECT_DOUBLE_EQ(gifts->content.find("teachergiftsmc/pitembtnmc1")->x() - group("teachergiftsmc/pitembtnmc0")->x(),
                     195 * unit);
    // Range plus window height gives back the content's length, because this content is longer
    // than its window. Here that is 1055 units.
    EXPECT_NEAR(gifts->range() + gifts->size().height(), (10 + 315 + 12 * 10 + 560 + 50) * unit, 0.01);

    tap("close_btnmc2");
    EXPECT_FALSE(mainScreen(Screen::studprofilemc).isOpen());
    EXPECT_EQ(get("backkeypos"), "store");
}

TEST_F(Profile, APhotoIsFittedWholeIntoItsFrameAndCentred) {
    practise();
    // A real record is fetched first and only its photo field is replaced below, so the rest of
    // the card has valid values to show.
    const net::Reply record =
        askServer(net::Form("getstudentprofile_new.php", {{"stud_id", key::stud_id}}).alsoInQuery().asXml());
    // The photo's own box in the card's round frame of 170, which is centred on (109, 155) in the card.
    const struct {
        // The longer side is brought to 142 and the other keeps the ratio: 284 by 142 is halved to
        // 142 by 71, and 100 by 300 shrinks to 47.3 by 142.
        QSize photo;
        QSizeF shown;
    } cases[] = {{{284, 142}, {142, 71}}, {{100, 300}, {47.3, 142}}, {{400, 400}, {142, 142}}};
    for (const auto& [photo, shown] : cases) {
        SCOPED_TRACE(photo.width());
        QImage red(photo, QImage::Format_RGB32);
        red.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        red.save(&buffer, "PNG");
        const QString file = QString("photo-%1.png").arg(photo.width());
        QStringList fields = record.text().split("-$-");
        fields[1] = "https://pictures.test/" + file;
        replyWith("getstudentprofile_new.php", fields.join("-$-"));
        // The record and the picture it names must both be in place before the profile opens and
        // asks for them.
        driver().network().replace(file, {true, png});
        open("normal");
        waitFor("belts_btn");
        run(1000);
        shot("profile photo " + file);

        Node& card = *shell().mainHolder.find("velmora_main/studprofilemc/profilemc");
        // Cuts out the frame of 170 around (109, 155): 109 - 85 = 24 and 155 - 85 = 70. The centre
        // of the cutting is therefore at (85, 85).
        const QImage frame = capture(card, QRectF(24, 70, 170, 170));
        // Grows into the smallest box around the red pixels. It starts out null, and uniting a
        // null box with a pixel gives that pixel. The colour limits let slightly blended pixels
        // count, and the checks allow for a blurred or rounded edge.
        QRect painted;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (const QColor colour = frame.pixelColor(x, y); colour.red() > 200 && colour.green() < 60)
                    painted |= QRect(x, y, 1, 1);
        EXPECT_NEAR(painted.width(), shown.width(), 2);
        EXPECT_NEAR(painted.height(), shown.height(), 2);
        EXPECT_NEAR(painted.center().x(), 85, 1.5);
        EXPECT_NEAR(painted.center().y(), 85, 1.5);
        // Closed so that the next case opens the profile anew and fetches its own record.
        mainScreen(Screen::studprofilemc).close();
    }
}

TEST_F(Profile, ABeltPageThatCannotOpenIsToldAndLeavesTheBeltsAsTheyWere) {
    practise();
    earn("White");
    // The device now fails to open pages but still notes the address it was given, so the count
    // below is 1 even though nothing opened.
    driver().device().opensUrls = false;
    open("cer");
    waitFor("w_btn");
    run(800);
    tap("w_btn");
    waitForText("The page cannot open");
    EXPECT_TRUE(shows("White Belts page"));
    EXPECT_EQ(driver().device().openedUrls.size(), 1);
    EXPECT_FALSE(canTap("back_btn1")) << "the notice stands over the belts until it is read";
    run(600);
    shot("profile belt page not opened");
    tap("page_ok_btn");
    EXPECT_FALSE(shows("The page cannot open"));
    EXPECT_TRUE(canTap("w_btn"));

    // The same belt is tapped again with a device that works: a second address is noted and the
    // notice stays away.
    driver().device().opensUrls = true;
    tap("w_btn");
    EXPECT_EQ(driver().device().openedUrls.size(), 2);
    run(300);
    EXPECT_FALSE(shows("The page cannot open"));
}

// Nothing is earned or bought at first, so asking for belts or gifts leads to a notice, and `pro`
// leads to the card. After one belt is earned the same ask for belts opens their page, while the
// gifts still have nothing to show.
TEST_F(Profile, OpensOnThePageAskedForOrItsNoticeWhenThereIsNothing) {
    practise();
    const struct {
        const char* viewpro;
        const char* shown;
    } cases[] = {{"cer", "back_btnb"}, {"gif", "back_btng"}, {"buyer", "back_btng"}, {"pro", "belts_btn"}};
    for (const auto& [viewpro, shown] : cases) {
        open(viewpro);
        waitFor(shown);
        mainScreen(Screen::studprofilemc).close();
    }
    earn("White");
    open("cer");
    waitFor("w_btn");
    shot("profile belts of one");
    tap("back_btn1");
    waitFor("gifts_btn");
    tap("gifts_btn");
    waitForText("No gifts yet.");
}

// No call to `practise` comes first, so this begins on the student panel. While the profile is
// open no native screen is left, and going back must return the panel.
TEST_F(Profile, FromThePanelBackHandsOverAndTheWaitCanBeLeft) {
    tap("student_panel/certificates_btn");
    waitFor("back_btnb");
    EXPECT_THAT(nativeScreens(), testing::IsEmpty());
    shot("profile no belts");
    tap("back_btnb");
    EXPECT_EQ(get("callfromane"), "no");
    EXPECT_FALSE(mainScreen(Screen::studprofilemc).isOpen());
    EXPECT_THAT(nativeScreens(), ElementsAre("student_panel"));

    // The wait is left for where it was opened from: the panel, or the main module.
    for (const bool fromPanel : {true, false}) {
        // Held before the profile opens, so that the wait stays up long enough to be left.
        hold("getstudentprofile_new.php");
        fromPanel ? tap("student_panel/gifts_btn") : open("normal");
        waitFor("backtochptl_btnmc");
        tap("backtochptl_btnmc");
        EXPECT_EQ(nativeScreens(), fromPanel ? QStringList{"student_panel"} : QStringList{}) << fromPanel;
        release("getstudentprofile_new.php");
        run(500);
        EXPECT_FALSE(mainScreen(Screen::studprofilemc).isOpen()) << fromPanel;
        // The record that arrives after the wait was left must not be stored either, let alone
        // open the profile.
        EXPECT_EQ(get("pname"), "") << fromPanel;
        if (fromPanel)
            practise();
    }
}

// Each round ends on the panel where the next one begins, so a page that led elsewhere would fail
// the following rounds too.
TEST_F(Profile, TheBackKeyLeavesForThePanelFromAnyPage) {
    const struct {
        const char* entry;
        const char* shown;
        MainScreen screen;
    } pages[] = {{"profile_btn", "editpromc/close_btnmc", Screen::editpromc},
                 {"certificates_btn", "back_btnb", Screen::studprofilemc},
                 {"gifts_btn", "back_btng", Screen::studprofilemc}};
    for (const auto& [entry, shown, screen] : pages) {
        tap(QString("student_panel/") + entry);
        waitFor(shown);
        pressBack();
        EXPECT_FALSE(mainScreen(screen).isOpen()) << entry;
        EXPECT_THAT(nativeScreens(), ElementsAre("student_panel")) << entry;
    }
    // The certificates and gifts entries ask for other pages; leaving must put the ask back to
    // normal.
    EXPECT_EQ(get("viewpro"), "normal");
    EXPECT_FALSE(driver().device().exited);
}

TEST_F(Profile, FromThePanelTheWaitForTheDetailsLeadsBackToIt) {
    // The first round holds the reply and leaves by the back key; the second has it refused and
    // leaves by the button on the wait.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "on its way");
        refused ? replyWith("getstudentdetails.php", "failed") : hold("getstudentdetails.php");
        tap("student_panel/profile_btn");
        waitForText("Opening your profile..");
        if (refused) {
            run(800);
            shot("profile details refused");
        }
        refused ? tap("profilewaitmc/back_btn") : pressBack();
        EXPECT_THAT(nativeScreens(), ElementsAre("student_panel"));
        EXPECT_FALSE(shows("Opening your profile.."));
        // Released after leaving, to show that details arriving late do not open the editor over
        // the panel.
        if (!refused)
            release("getstudentdetails.php");
        run(500);
        EXPECT_FALSE(mainScreen(Screen::editpromc).isOpen());
    }
    EXPECT_FALSE(driver().device().exited);
}

// A refusal must not fall through to an empty card: after two seconds the wait is still up, with
// its way out.
TEST_F(Profile, ARefusedRecordKeepsTheWait) {
    practise();
    replyWith("getstudentprofile_new.php", "failed");
    open("normal");
    run(2000);
    EXPECT_TRUE(canTap("backtochptl_btnmc"));
    EXPECT_FALSE(canTap("belts_btn"));
}

// Field 6 counts the gifts of each recipient, and fields from 7 on list them in the same order,
// names before the mark and pictures after it. The first count is 0, so the Kite is not read
// although it is there. The second is 2 and gives both pictures. The last, in field 20, claims 3
// but brings one name and no picture.
TEST(ProfileRecord, ReadsOnlyTheGiftsThatAreCountedAndBuildsOnlyThoseThatCame) {
    QStringList fields(28, "none");
    fields[0] = "success";
    fields[6] = "0,2,0,0,0,0,0,0,0,0,0,0,0,3";
    fields[7] = "Kite-$^$-https://x/kite.svg";
    fields[8] = "Ball,Bat-$^$-https://x/ball.svg,https://x/bat.svg";
    fields[20] = "Pen";
    fields[22] = "1,2";
    fields[27] = "3";
    ASSERT_TRUE(storeProfileRecord(fields.join("-$-")));
    EXPECT_THAT(key::selfObjArr().texts(), ElementsAre());
    EXPECT_THAT(key::fathPatArr().texts(), ElementsAre("https://x/ball.svg", "https://x/bat.svg"));
    EXPECT_THAT(key::techObjArr().texts(), ElementsAre("Pen"));
    EXPECT_THAT(key::techPatArr().texts(), ElementsAre());
    // The smaller of the claimed count and the names that came wins: 3 claimed and 1 there gives
    // 1. A count that is no number gives 0.
    EXPECT_EQ(giftsToShow(key::objtotArr[13], key::techObjArr.size()), 1);
    EXPECT_EQ(giftsToShow("x", 4), 0);
    EXPECT_EQ(key::abeltsArr[8], "");

    // A refused record also empties what the one before it stored: the name Asha is not taken, and
    // the father's gifts are gone.
    EXPECT_FALSE(storeProfileRecord("failed-$-none-$-Asha"));
    EXPECT_EQ(key::pname(), "");
    EXPECT_EQ(key::fathObjArr.size(), 0);
}

TEST(ProfileRecord, PictureAddressesArePicturesOfTheServerOrThePackage) {
    // The word velmora between two parameters stands for an ampersand and is turned back into one.
    EXPECT_EQ(serverPictureAddress("https://host/a.php?x=1velmoray=2"), "https://host/a.php?x=1&y=2");
    EXPECT_EQ(serverPictureAddress("pictures/me.jpg"), "pictures/me.jpg");
    // Each of these gives an empty address: a missing one, plain http, another scheme, and paths
    // that start at the root or climb out of their folder.
    for (const char* refused :
         {"none", "", "http://host/a.jpg", "file:///etc/passwd", "../secret.jpg", "/etc/a.jpg", "javascript:alert(1)"})
        EXPECT_EQ(serverPictureAddress(refused), "") << refused;
}

// The numbers are the totals of belts and then gifts. Only the total for the page asked for
// counts: `cer` with no belts gives the notice even with 5 gifts, and `normal` opens the card with
// nothing at all.
TEST(ProfileRecord, TheFirstPageFollowsTheAskAndTheTotals) {
    EXPECT_EQ(firstProfilePage("cer", 0, 5), ProfilePage::NoBelts);
    EXPECT_EQ(firstProfilePage("cer", 3, 0), ProfilePage::Belts);
    EXPECT_EQ(firstProfilePage("buyer", 2, 0), ProfilePage::NoGifts);
    EXPECT_EQ(firstProfilePage("gif", 0, 1), ProfilePage::Gifts);
    EXPECT_EQ(firstProfilePage("normal", 0, 0), ProfilePage::Card);
}

} // namespace
} // namespace velmora
