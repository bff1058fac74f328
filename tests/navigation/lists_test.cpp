/*
 * Walks a student through the lists of classes, subjects, chapters and topics by taps, drags and
 * the back key, against server replies that each test can replace, hold back or make fail. What a
 * step did is read from the root's state, the shared settings, the texts on screen and the
 * recorded requests. The fixture adds one chapter of five made-up topics, whose ids, levels and
 * file names are chosen so that the tests on belts, locks and unsafe names each find their case in
 * it. A reply has to be set or held before the tap that asks for it.
 */
#include "contracts/catalogue.h"
#include "contracts/level_play.h"
#include "navigation/main_module.h"
#include "platform/display/images.h"
#include "platform/display/picture.h"
#include "platform/media/sound.h"
#include "registry/keys/navigation.h"
#include "registry/keys/shell.h"

namespace velmora {

namespace {

class Lists : public MainModule {
public:
    /// Makes the next chapter hold five topics, at levels 2, 3, 24, 26 and 27.
    void offerFiveTopics() {
        // Fields are parted by "-$-" and the items in a field by "$", in tile order, so
        // topicbtnmc1 is topic 795 of class 4 with the file b.so. The third topic carries "..",
        // "../c.so" and "7/.." on purpose: NoNameLeadsOutOfTheTopicsFolder taps it.
        replyWith("gettopicxmldata_n.php", "success-$-5-$-642$795$3$4$5-$-Even and Odd$Count Shaded Fractions$Check "
                                           "Complementary and Supplementary$Circles$Clock Angles-$-"
                                           "a$b$..$d$e-$--$-a.so$b.so$../c.so$d.so$e.so-$--$--$--$-2$4$7/..$6$5");
        // Here the items are parted by commas, again in tile order. The last field holds the play
        // counts, so the third tile reads "0 Plays".
        replyWith("getuserchapterlevels.php", "success-$-2,3,24,26,27-$-9,9,9,9,9-$-no,no,no,no,no-$-none-$-none-$-2,5,"
                                              "8,11,0-$-no,yes,no,no,no-$-41,12,0,96,7");
    }

    void openFiveTopics(const QString& settings = {}) {
        start(settings);
        practise();
        tap("maths_pro_btnmc");
        // Only now, because the tap on the chapter is what asks for these two replies.
        offerFiveTopics();
        tap("chapterbtnmc0");
        run(2000);
    }
};

TEST_F(Lists, AClassPickIsSpokenAndSavedAndKeepsTheStudentsOwnClass) {
    start("class_id=0 stud_class=7");
    // Takes away the sounds of the start-up, so that the one selectgrade_sound counted below comes
    // from the step to the class list.
    sound::takePlayed();
    practise();
    EXPECT_EQ(sound::takePlayed().count("selectgrade_sound"), 1);
    scrollTo("c5");
    tap("c5");
    EXPECT_TRUE(sound::takePlayed().contains("g5s"));
    // Joined, "class5" and "7": the pick moves curclass, while stud_class stays as the test
    // started it.
    EXPECT_EQ(get("curclass") + get("stud_class"), "class57");
    // The request carries the picked class under the name stud_class, although the setting of that
    // name is still 7.
    EXPECT_EQ(requests("updateclass_flash.php").at(0)["stud_class"], "5");
    // Class 5 offers no social subject; class 6, picked next, does.
    EXPECT_FALSE(canTap("social_pro_btnmc"));

    tap("editpro_btn1");
    scrollTo("c6");
    tap("c6");
    waitFor("social_pro_btnmc");
}

TEST_F(Lists, NineteenPixelsAreATapAndTwentyAreNot) {
    start("class_id=0");
    practise();
    run(2000);
    // The longer drag comes first, because the one that counts as a tap picks the class and leads
    // on to its chapters.
    driver().drag(driver().control("cpp2").spot, {0, -20});
    run(500);
    EXPECT_EQ(rootState(), root::classes);
    driver().drag(driver().control("cpp2").spot, {0, -19});
    run(500);
    EXPECT_EQ(textAt("class_txt"), "pp2");

    // A single row of chapters takes plain taps, however far the finger slips.
    run(1000);
    // From here on only the events of the coming drag count, so one chapter_selected means that it
    // chose exactly once.
    forgetEvents();
    driver().drag(driver().control("chapterbtnmc0").spot, {0, 40});
    run(100);
    EXPECT_EQ(rootState(), root::cs2);
    EXPECT_EQ(events().count("chapter_selected"), 1);
}

TEST_F(Lists, ATileShowsItsBeltAndOffersOnlyTheCertificatesThatWereWon) {
    openFiveTopics();
    shot("topic-tiles");
    EXPECT_EQ(textAt("topicbtnmc2/views_txt"), "0 Plays");
    // Level 2 has earned no certificate yet, so the first tile has no button to tap.
    EXPECT_FALSE(canTap("topicbtnmc0/cbtn"));
    // Levels 2 and 3 give the belts w and y, and 24, 26 and 27 all give bl.
    for (int tile = 0; const QString belt : {"w", "y", "bl", "bl", "bl"})
        EXPECT_TRUE(key::main_base.node()->find(QString("topicthumbs/topicbtnmc%1/beltcolormc/").arg(tile++) + belt));

    // The expected numbers fit one certificate for every three full levels: 3 gives 1, 24 and 26
    // give 8, and 27 gives 9.
    for (const auto& [tile, belts] : {std::pair{1, 1}, {2, 8}, {3, 8}, {4, 9}}) {
        const QString button = QString("topicbtnmc%1/cbtn").arg(tile);
        scrollTo(button);
        tap(button);
        EXPECT_EQ(key::studClearedbelts(), belts) << tile;
        mainScreen(Screen::certs_mc).close();
    }
}

TEST_F(Lists, TheTeachersLockOpensOnlyItsTopicsAndLeavesTheAccountsAlone) {
    // 64 is the beginning of 642, the first topic's id, so a lock that compared only part of an id
    // would wrongly open that tile. 795 is the second topic's whole id.
    openFiveTopics("teacher_lock=yes opened_topics=64-795 opened_topicsArr=accounts");
    tap("topicbtnmc0");
    waitForText("locked");
    run(500);
    shot("teacher-lock");
    tap("tempteacherlockedmc/back_m");
    EXPECT_EQ(rootState(), root::cs2);

    tap("topicbtnmc1");
    EXPECT_EQ(get("curtopicid") + get("ctopicfromclass") + get("curtopicreactiongiven"), "795class4yes");
    // The name resembles opened_topics, but its value must come through the opening of a topic
    // unchanged.
    EXPECT_EQ(get("opened_topicsArr"), "accounts");
}

TEST_F(Lists, NoNameLeadsOutOfTheTopicsFolder) {
    openFiveTopics();
    set("curchapter=x?y");
    // The tile's class, folder and file hold "..", and the chapter set above holds a "?". The
    // joined text is empty only if all four settings are.
    tap("topicbtnmc2");
    EXPECT_EQ(get("ctopicfromclass") + get("curchapter") + get("curtopic") + get("curtopicfile"), "");
}

TEST_F(Lists, AReplyForAScreenThatWasLeftIsDropped) {
    openTopicList();
    // A tap on a chapter asks for both the topics and their levels, so each of the two replies is
    // held in a turn of its own.
    const struct {
        const char *file, *control;
        int from, back;
    } cases[] = {
        {"getchapterxmldata_n.php", "maths_pro_btnmc", root::ssub, root::classes},
        {"gettopicxmldata_n.php", "chapterbtnmc0", root::showchapters, root::cs1},
        {"getuserchapterlevels.php", "chapterbtnmc0", root::showchapters, root::cs1},
    };
    for (const auto& each : cases) {
        moveMainRoot(each.from);
        hold(each.file);
        tap(each.control);
        pressBack();
        // The reply arrives only after the back key has moved the root, so a handler that still
        // acted on it would take the root away from the state in back.
        release(each.file);
        run(500);
        EXPECT_EQ(rootState(), each.back) << each.file;
    }
}

TEST_F(Lists, ARefusedOrCutShortListShowsNoTilesAndCanBeLeft) {
    openTopicList();
    // Cut short, the list lacks the classes of its topics, and its last folder may have lost letters.
    for (const char* reply :
         {"failed", "success-$-2-$-642$795-$-Even and Odd$Count Shaded Fractions-$-a$b-$--$-a.so$b.s"}) {
        SCOPED_TRACE(reply);
        // Leaves the topic list of the pass before. On the second pass that is the empty list,
        // which shows that the back key still leads out of it.
        pressBack();
        replyWith("gettopicxmldata_n.php", reply);
        replyWith("getuserchapterlevels.php", "success");
        tap("chapterbtnmc0");
        waitForText("No topics");
        EXPECT_EQ(get("totaltopics"), "0");
        EXPECT_FALSE(canTap("topicbtnmc0"));
    }

    moveMainRoot(root::ssub);
    failRequest("getchapterxmldata_n.php");
    tap("maths_pro_btnmc");
    waitForText("No chapters");
    tap("back_to1");
    waitFor("classthumbs/c1");
}

TEST_F(Lists, TheHintsShowOnANewUsersFirstVisitOnly) {
    start("signup=true");
    tap("board_form/save_btn");
    tap("c2");
    waitForText("Tap a chapter");
    tap("chapterbtnmc0");
    waitForText("Tap a topic");
    // The first tap returns to the chapters and the second opens the topics again, the two places
    // that showed a hint before. Two seconds give a hint time to appear before its absence is
    // checked.
    for (const char* control : {"back_to", "chapterbtnmc0"}) {
        tap(control);
        run(2000);
        EXPECT_FALSE(shows("Tap a"));
    }
}

TEST_F(Lists, TheListFilesLeadToTheSameScreens) {
    start();
    practise();
    // While the server's answer is held, the titles can come only from the direct call to
    // loadChapterTitles.
    hold("getchapterxmldata_n.php");
    tap("maths_pro_btnmc");
    key::chapter_sources->loadChapterTitles();
    waitForText("Geometry Basics");
    key::chapter_sources->getclassTopers();
    run(100);
    // One zero for each of the four chapters.
    EXPECT_EQ(get("chapterstudlevelArr"), "0,0,0,0");

    hold("gettopicxmldata_n.php");
    tap("chapterbtnmc0");
    key::topic_sources->loadTopicTitles();
    waitForText("Clock Angles");
    // A repeated call must not ask for the levels again, hence the single request expected below.
    key::topic_sources->loadTopicTitles();
    run(100);
    EXPECT_EQ(requests("getuserchapterlevels.php").size(), 1u);
    key::topic_sources->getDefaultArrays();
    tap("topicbtnmc0");
    // Joined from "class5", "c5_6_2.so" and the level "0".
    EXPECT_EQ(get("ctopicfromclass") + get("curtopicfile") + get("selectedTopicStudLevel"), "class5c5_6_2.so0");
}

TEST_F(Lists, ATopicStartCountsTheOpeningThenAsksForTheAdAndThenTheScores) {
    openTopicList();
    forgetRequests();
    // Without the scores the root rests at ci, where the order of the requests and the back key's
    // place can be checked.
    hold("getscores_mobile.php");
    tap("topicbtnmc0");
    run(500);
    QStringList sent;
    for (const drive::Exchange& exchange : requests())
        sent << exchange.file();
    // Other requests may fall in between; only the order of these three matters.
    sent.removeIf([](const QString& file) {
        return file != "update_topicopens.php" && file != "getadid.php" && file != "getscores_mobile.php";
    });
    EXPECT_EQ(sent, (QStringList{"update_topicopens.php", "getadid.php", "getscores_mobile.php"}));
    EXPECT_EQ(rootState(), root::ci);
    EXPECT_EQ(get("backkeypos") + ' ' + get("prevbackkeypos"), "getscores showtopics");
    release("getscores_mobile.php");
    waitUntil([] { return rootState() != root::ci; }, "the topic's scores");
}

TEST_F(Lists, TheDailyContestAndATaskStartTheirTopicWithoutATap) {
    openTopicList();
    hold("getscores_mobile.php");
    offerFiveTopics();
    set("dc_play=yes curtopicid=795");
    moveMainRoot(root::gettopics);
    run(100);
    EXPECT_EQ(rootState(), root::ci);
    // The id 795 alone finds the second of the five topics, and with it class 4 and b.so.
    EXPECT_EQ(get("ctopicfromclass") + get("curtopicfile"), "class4b.so");
    EXPECT_TRUE(requests("update_topicopens.php").empty());

    set("dc_play=no curclass=class2 curtopicid=642");
    moveMainRoot(root::sg);
    EXPECT_EQ(rootState(), root::ci);
    EXPECT_EQ(get("ctopicfromclass") + get("learntopic_avail"), "class2yes");
}

// A chapter wears the picture of its own wherever it stands in a class's grid: Fraction Basics is the third chapter of
// class 5 and the first of class 3, and Even and Odd follows it in both.
TEST_F(Lists, AChapterWearsItsOwnPictureInEveryGridThatListsIt) {
    const auto pictureOf = [this](int tile) {
        // Searches depth first and returns the first node of that name. It is a std::function
        // because the lambda has to call itself.
        const std::function<Node*(Node&, const QString&)> named = [&named](Node& parent, const QString& name) {
            for (Node* child : parent.childNodes())
                if (Node* found = child->objectName() == name ? child : named(*child, name))
                    return found;
            // The cast gives both returns the type Node*; a bare nullptr would leave the lambda
            // without one return type.
            return static_cast<Node*>(nullptr);
        };
        Node* chapter = named(driver().stage().root(), QString("chapterbtnmc%1").arg(tile));
        Node* picture = chapter ? named(*chapter, "imgclip") : nullptr;
        EXPECT_NE(picture, nullptr) << tile;
        // EXPECT_NE doesn't end the test, so a missing picture comes back as a null image.
        return picture ? capture(*picture, picture->rect()) : QImage();
    };
    const auto drawn = [](const QString& name, QSize size) {
        Picture picture(name, QRectF(QPointF(), size));
        return capture(picture, picture.rect());
    };
    // How far apart two pictures are, from 0 for the same to 255.
    const auto distance = [](const QImage& one, const QImage& other) {
        // Black against white adds 3 x 255 = 765 for a pixel, and the division by three channels
        // and the number of pixels brings that back to 255. The loops take their bounds from one,
        // so both images need the same size.
        double sum = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) {
                const QColor a = one.pixelColor(x, y), b = other.pixelColor(x, y);
                sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            }
        return sum / (3.0 * one.width() * one.height());
    };

    start();

    practise();
    tap("maths_pro_btnmc");
    waitFor("chapterbtnmc3");
    run(1500);
    // Captured before the class changes, since the next grid uses the same tile names for other
    // chapters.
    const QImage fractionsInFive = pictureOf(2);
    const QImage evenOddInFive = pictureOf(3);

    tap("back_to1");
    scrollTo("c3");
    tap("c3");
    waitFor("maths_pro_btnmc");
    tap("maths_pro_btnmc");
    waitFor("chapterbtnmc1");
    run(1500);
    EXPECT_EQ(textAt("chapterbtnmc0/title_txt"), "Fraction Basics");
    EXPECT_EQ(textAt("chapterbtnmc1/title_txt"), "Even and Odd");
    const QImage fractionsInThree = pictureOf(0);
    const QImage evenOddInThree = pictureOf(1);

    ASSERT_FALSE(fractionsInFive.isNull());
    // The reference pictures are drawn at the tile's own size, so that they can be compared pixel
    // by pixel.
    const QSize size = fractionsInFive.size();
    EXPECT_LT(distance(fractionsInFive, fractionsInThree), 1);
    EXPECT_LT(distance(evenOddInFive, evenOddInThree), 1);
    EXPECT_LT(distance(fractionsInFive, drawn("shortcake", size)), 4);
    EXPECT_LT(distance(evenOddInFive, drawn("game-die", size)), 4);
    // Shows that the measure tells the two pictures apart; otherwise the small distances above
    // would prove nothing.
    EXPECT_GT(distance(fractionsInFive, drawn("game-die", size)), 10);
}

} // namespace

} // namespace velmora
