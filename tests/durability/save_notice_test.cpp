// Where the plate about waiting saves stands over what the screen beneath shows at the top of the stage.
#include "app/save_notice.h"
#include "play/level_play.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Read from the class, so the two cases that expect the slot follow a change to it. The other
// expected places are written out as numbers.
constexpr QRectF slot = SaveNotice::slot;
constexpr QRectF backButton{12, 12, 56, 56};
constexpr QRectF pencil{548, 12, 48, 48};

// A case gives the controls, then the words with the plate behind them where there is one, then
// the box of a title if the screen has one. For the title from 270 to 530 the middle is 400, so a
// width of 352 starts at 224. With the pencil at 548 that place would end at 576 and cover it, so
// the expected one is 196, which ends at 548 and still holds the title.
TEST(SaveNoticePlace, StandsWhereItCutsNoWordsAndCoversNoControl) {
    const struct {
        const char* name;
        SaveNotice::Beneath beneath;
        QRectF place;
    } cases[] = {
        {"nothing at the top", {}, slot},
        {"a top bar: its counter hidden whole, the pencil beside it",
         {{backButton, pencil}, {{{372, 20, 56, 30}}}, std::nullopt},
         slot},
        {"a wide title: taken over whole",
         {{backButton}, {{{330, 20, 140, 34}}}, QRectF(200, 10, 400, 56)},
         QRectF(200, 10, 400, 56)},
        {"a narrow title with room beside it: widened about its middle",
         {{backButton}, {{{350, 20, 100, 34}}}, QRectF(270, 10, 260, 56)},
         QRectF(224, 10, 352, 56)},
        {"a narrow title beside a control: a place along the top that holds all of it",
         {{backButton, pencil}, {{{350, 20, 100, 34}}}, QRectF(270, 10, 260, 56)},
         QRectF(196, 10, 352, 56)},
        {"a narrow title boxed in by controls: its own box",
         {{backButton, {200, 12, 56, 56}, {540, 12, 56, 56}}, {{{350, 20, 100, 34}}}, QRectF(270, 10, 260, 56)},
         QRectF(270, 10, 260, 56)},
        {"words that the slot would cut: the nearest place along the top that is clear",
         {{backButton}, {{{520, 20, 120, 30}}}, std::nullopt},
         QRectF(164, 8, 352, 56)},
        {"a counter whose words the slot hides whole but whose plate sticks out: the nearest place that takes both",
         {{backButton}, {{{372, 20, 56, 30}, QRectF(300, 14, 260, 44)}}, std::nullopt},
         QRectF(212, 8, 352, 56)},
        {"a control in the slot: moved clear of it",
         {{backButton, {200, 12, 56, 56}}, {}, std::nullopt},
         QRectF(260, 8, 352, 56)},
    };
    for (const auto& [name, beneath, place] : cases)
        EXPECT_EQ(SaveNotice::placeOver(beneath), place) << name;
}

TEST(SaveNoticePlace, WaitsWhereEveryPlaceAlongTheTopWouldCutWords) {
    // A level message's title, just below the top and too wide to leave room beside it.
    const SaveNotice::Beneath levelMessage{{}, {{{160, 44, 480, 40}}}, std::nullopt};
    // The words run from 160 to 640. A place 352 wide can neither hold all 480 of them nor fit
    // into the 160 before them.
    EXPECT_EQ(SaveNotice::placeOver(levelMessage), std::nullopt);
    // Here controls alone leave no place: the gap between them, from 388 to 412, is only 24 wide.
    const SaveNotice::Beneath boxedIn{{{8, 8, 380, 56}, {412, 8, 380, 56}}, {}, std::nullopt};
    EXPECT_EQ(SaveNotice::placeOver(boxedIn), std::nullopt);
}

using SaveNoticeOverPlay = LevelPlay;

/// The first node of that name at any depth under `node`.
const Node* findNamed(const Node& node, const QString& name) {
    // The search goes down into a child before it looks at the next one, so a deeper match in an
    // earlier child wins over a later direct child. The visit does not stop at a match, hence the
    // test that keeps the first. Null means no match; `node` itself is not compared.
    const Node* found = nullptr;
    node.forEachChild([&](const Node& child) {
        if (!found)
            found = child.objectName() == name ? &child : findNamed(child, name);
    });
    return found;
}

TEST_F(SaveNoticeOverPlay, WaitsWhileALevelMessagesTitleStandsWhereItWouldGo) {
    openTopics();
    driver().stage().resize(1200, 720);
    chooseBelts();
    playCurrentLevel();
    pickCard();
    for (int answered = 0; answered < key::cltotq(); ++answered)
        answerRight();
    waitForText("Level 1 Cleared!");
    auto* notice = dynamic_cast<SaveNotice*>(driver().stage().root().find("save_notice"));
    ASSERT_TRUE(notice);
    // Lets the time of a notice that is already up run out, so that what is seen later comes from
    // the call below.
    run(SaveNotice::shownMs + 500);
    notice->tell({net::KeptSaves::News::Saved, 0, true});
    const Node* message = findNamed(driver().stage().root(), "bgimg");
    ASSERT_TRUE(message);
    const Node* title = message->find("title");
    ASSERT_TRUE(title);
    // As the message comes in and while it rests, the plate covers no part of its title.
    for (int looked = 0; looked < 10; ++looked) {
        run(300);
        if (notice->isVisible()) {
            // The two nodes have different parents, so their boxes can only be compared once both
            // are in scene coordinates.
            EXPECT_FALSE(notice->mapRectToScene(notice->rect()).intersects(title->mapRectToScene(title->rect())))
                << "after " << 300 * (looked + 1) << " ms";
        }
    }
    shot("saved notice waiting over the level message");
    for (const drive::Remark& remark : drive::remarksOn(driver().stage()))
        EXPECT_FALSE(remark.path.contains("save_notice")) << remark.what.toStdString();

    // Once the message has gone, the child reads it for its few seconds.
    nextFromLevelMessage();
    run(500);
    // Nothing has told the notice again since the message was up, so this is the same news, kept
    // until there was room for it.
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(shows("All your progress is saved now!"));
    shot("saved notice after the level message");
    run(SaveNotice::shownMs);
    EXPECT_FALSE(notice->isVisible());
}

} // namespace
} // namespace velmora
