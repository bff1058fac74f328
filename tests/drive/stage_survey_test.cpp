// The tour's rules, each on a tiny stage that shows the fault and on one that barely does not.
#include "drive/stage_survey.h"
#include "platform/platform_fixture.h"
#include "sharing/certificate_body.h"
#include "support/printing.h"
#include "ui/backdrop.h"
#include "ui/dialog.h"
#include "ui/motion.h"
#include "ui/panels.h"
#include "ui/scrolling.h"
#include "ui/theme.h"

#include <gmock/gmock.h>

namespace velmora::drive {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

// An empty stage and short ways to put nodes on it. The stage lasts for the whole test, so a test
// with several cases clears the root before each of them. Nodes added later lie above earlier
// ones, and that order is what many of the rules turn on.
class StageSurvey : public PlatformTest {
protected:
    Node& root() { return screen.root(); }

    ui::Button& addButton(const QString& name, QRectF box) { return armed(root().add<ui::Button>(name, "Go", box)); }

    // The handler does nothing, since these tests lay out controls and never tap them.
    static ui::Button& armed(ui::Button& button) {
        button.onTap([] {});
        return button;
    }

    Text& addText(const QString& name, const QString& words, QRectF box) {
        return root().addNamed<Text>(name, words, box, ui::body(20));
    }

    /// The paths that a rule's remarks are about.
    static QStringList pathsOf(const std::vector<Remark>& remarks) {
        QStringList paths;
        for (const Remark& remark : remarks)
            paths += remark.path;
        return paths;
    }

    Stage screen;
};

// The first button ends at 160 both ways. The gap is measured in a straight line: 5 px each way is
// about 7.1 and too close, 6 px each way is about 8.5 and enough, and so is 8 px to the side.
TEST_F(StageSurvey, PointsOutControlsCloserThanAFingerCanTellApart) {
    const struct {
        const char* name;
        QRectF second;
        bool crowded;
    } cases[] = {
        {"side by side, 4 px apart", {164, 100, 60, 60}, true},
        {"side by side, 8 px apart", {168, 100, 60, 60}, false},
        {"one beneath the other, 2 px apart", {100, 162, 60, 60}, true},
        {"corner to corner, 5 px each way", {165, 165, 60, 60}, true},
        {"corner to corner, 6 px each way", {166, 166, 60, 60}, false},
        {"overlapping", {130, 130, 60, 60}, true},
    };
    for (const auto& [name, second, crowded] : cases) {
        root().clear();
        addButton("first", {100, 100, 60, 60});
        addButton("second", second);
        const std::vector<Remark> remarks = crowdedControls(controlsOn(screen));
        // The remark falls on the later of the two controls.
        EXPECT_THAT(pathsOf(remarks), crowded ? QStringList{"second"} : QStringList{}) << name;
    }
}

TEST_F(StageSurvey, LetsAControlStandWithinAnother) {
    ui::Button& panel = addButton("panel", {100, 100, 300, 200});
    armed(panel.add<ui::Button>("inner", "Go", QRectF(10, 10, 60, 60)));
    // Shows that both controls were found, so that the empty list below cannot come from one being
    // overlooked.
    EXPECT_THAT(controlsOn(screen), SizeIs(2));
    EXPECT_THAT(crowdedControls(controlsOn(screen)), IsEmpty());
}

// Boxes may overlap a little, as closely set lines do: the lower text spans 200 to 230, and a line
// starting at 222 passes, while one starting at 210 is remarked on.
TEST_F(StageSurvey, PointsOutTextThatRunsIntoTextOrAnotherControl) {
    const struct {
        const char* name;
        QRectF words;
        QString over;
    } cases[] = {
        {"on the other text", {120, 210, 200, 30}, "text over the text lower"},
        {"on the button", {420, 110, 200, 30}, "text over the control button"},
        {"a line set close beneath the other text", {100, 222, 200, 30}, ""},
        {"well below the other text", {100, 260, 200, 30}, ""},
        {"on the empty stage", {500, 400, 200, 30}, ""},
    };
    for (const auto& [name, words, over] : cases) {
        root().clear();
        addText("lower", "Seven", {100, 200, 200, 30});
        addButton("button", {400, 100, 120, 60});
        addText("upper", "Eight", words);
        std::vector<Remark> remarks = overlappingTexts(textsOn(screen), controlsOn(screen));
        // Stops here on a wrong count, since the next check reads the first remark.
        ASSERT_THAT(remarks, SizeIs(over.isEmpty() ? 0 : 1)) << name;
        if (!over.isEmpty()) {
            // Joins the kind of remark and the path of the text it is about, so both are checked
            // at once.
            EXPECT_EQ(remarks[0].what + ' ' + remarks[0].path, over + " at upper") << name;
        }
    }
}

TEST_F(StageSurvey, TakesAControlsOwnLabelForNoOverlap) {
    // A button's label; a field that is its own control; a row's words under the tap area that the row lays over them.
    addButton("button", {400, 100, 200, 60});
    // With a tap handler the text is found both as words and as a control, and must not be held
    // against itself.
    addText("field", "Asha", {100, 100, 200, 60}).onTap([] {});
    Node& row = root().addNamed("row", QRectF(100, 300, 400, 80));
    row.addNamed<Text>("name", "Asha", QRectF(10, 10, 200, 40), ui::body(20));
    row.addNamed("btn", row.rect()).onTap([] {});
    EXPECT_THAT(textsOn(screen), SizeIs(3));
    EXPECT_THAT(overlappingTexts(textsOn(screen), controlsOn(screen)), IsEmpty());

    // The same words, from beneath the row, are in the way of its tap area.
    addText("stray", "Asha", {300, 330, 200, 40}).stackBefore(&row);
    EXPECT_THAT(pathsOf(overlappingTexts(textsOn(screen), controlsOn(screen))), QStringList{"stray"});
}

TEST_F(StageSurvey, TakesWordsOnAPlateThatHidesAControlForNoOverlap) {
    for (const bool blocking : {false, true}) {
        root().clear();
        addButton("button", {100, 100, 200, 60});
        // The plate covers the button whole. When it blocks, the button can no longer be reached
        // and its words have nothing to clash with; when it does not, the button still takes taps
        // beneath them.
        auto& plate = root().add<ui::Panel>(QRectF(80, 80, 300, 200));
        plate.setBlocking(blocking);
        plate.addNamed<Text>("log", "volume : 100", QRectF(10, 30, 280, 40), ui::body(16));
        EXPECT_THAT(pathsOf(overlappingTexts(textsOn(screen), controlsOn(screen))),
                    blocking ? QStringList{} : QStringList{"log"})
            << blocking;
    }
    // A control above the plate is in the way of its words.
    addButton("above", {260, 100, 120, 60});
    EXPECT_THAT(pathsOf(overlappingTexts(textsOn(screen), controlsOn(screen))), QStringList{"log"});
}

// The stage is 800 by 480. A button 60 wide just fits at 740 and is off by one pixel at 741; one
// 60 high fits at 420 and not at 430.
TEST_F(StageSurvey, PointsOutAControlPartlyOffTheStage) {
    const struct {
        QRectF box;
        bool off;
    } cases[] = {
        {{740, 10, 60, 60}, false},  {{741, 10, 60, 60}, true},  {{-2, 200, 60, 60}, true},
        {{300, 420, 60, 60}, false}, {{300, 430, 60, 60}, true},
    };
    for (const auto& [box, off] : cases) {
        root().clear();
        addButton("button", box);
        EXPECT_THAT(controlsOffStage(controlsOn(screen)), SizeIs(off ? 1 : 0)) << box.x() << ',' << box.y();
    }

    // A list's window that ends at the stage's edge cuts its last row there; a window beyond it does not.
    for (const double windowBottom : {480.0, 500.0}) {
        root().clear();
        // The row starts at 300 + 150 = 450 and ends at 510. A window down to 480 cuts it at the
        // stage's edge, as scrolling lists do; a window down to 500 reaches past the stage itself.
        Node& list = root().add(QRectF(100, 300, 400, windowBottom - 300));
        list.maskToBox();
        armed(list.add<ui::Button>("row", "Go", QRectF(0, 150, 400, 60)));
        EXPECT_THAT(controlsOffStage(controlsOn(screen)), SizeIs(windowBottom > 480 ? 1 : 0)) << windowBottom;
    }
}

// The certificate brings no dimmer of its own, so what matters is whether words beneath it still
// show at full strength.
TEST_F(StageSurvey, PointsOutACertificateOverAScreenThatShowsThrough) {
    enum Beneath {
        Nothing,
        Words,
        DimmedWords,
        WordsOverTheDimmer,
        WordsBehindABackdrop,
        WordsUnderACover,
        WordsUnderAClearBlock,
        AControlBeside
    };
    const struct {
        Beneath beneath;
        bool undimmed;
    } cases[] = {{Nothing, false},
                 {Words, true},
                 {DimmedWords, false},
                 {WordsOverTheDimmer, true},
                 {WordsBehindABackdrop, false},
                 {WordsUnderACover, false},
                 {WordsUnderAClearBlock, true},
                 {AControlBeside, false}};
    // The nodes go on in stacking order: first the words, then whatever dims or hides them, and
    // the certificate last.
    for (const auto& [beneath, undimmed] : cases) {
        root().clear();
        if (beneath == AControlBeside)
            addButton("close", {700, 10, 60, 60});
        else if (beneath != Nothing)
            addText("question", "What is 3 + 4?", {100, 60, 600, 40});
        if (beneath == WordsBehindABackdrop)
            root().add<ui::Backdrop>(ui::Day);
        if (beneath == DimmedWords)
            root().add<ui::Scrim>();
        // Paints the whole stage over, which hides the words as well as a dimmer would.
        if (beneath == WordsUnderACover)
            root().add<ui::Panel>(stageRect, ui::paper, 0, 0).setBlocking();
        // A bare node blocks taps but paints nothing, so the words still show.
        if (beneath == WordsUnderAClearBlock)
            root().add(stageRect).setBlocking();
        if (beneath == WordsOverTheDimmer) {
            root().add<ui::Scrim>();
            // Added after the dimmer, this button's label is not dimmed, though the question
            // beneath is.
            addButton("share", {600, 400, 150, 60});
        }
        // The certificate spans 150 to 650 across, so the question, from 100 to 700, sticks out on
        // both sides, while the close button at 700 stands clear.
        root().addNamed<certmc_786>("certificate", "Certificate of Achievement", ui::gold).fitInto({150, 40, 500, 375});
        EXPECT_THAT(pathsOf(undimmedDialogs(screen)), undimmed ? QStringList{"certificate"} : QStringList{}) << beneath;
    }
}

TEST_F(StageSurvey, TakesADialogForDimmedByItsOwnScrim) {
    addText("question", "What is 3 + 4?", {100, 60, 600, 40});
    // No dimmer is added here, so the dialog has to bring the one that makes it pass.
    root().addNamed<ui::Dialog>("dialog", "tiger-face", "Well done").addButton("ok", "OK");
    EXPECT_THAT(undimmedDialogs(screen), IsEmpty());
}

// The question spans 100 to 700 across and 80 to 140 down. A card is remarked on when it leaves
// part of the words showing or lets them show through, and not when it hides them whole.
TEST_F(StageSurvey, PointsOutAPlateOverWordsThatShowThrough) {
    enum Beneath { Beside, Under, UnderADim, UnderAPaintedScene, HiddenWhole, ShowingThrough };
    const struct {
        const char* name;
        Beneath beneath;
        bool covered;
    } cases[] = {
        {"the card beside the question", Beside, false},
        {"the card's edge across the question's line", Under, true},
        {"an opaque page over all of the question", HiddenWhole, false},
        {"a see-through page over all of the question", ShowingThrough, true},
        {"the card on a dim", UnderADim, false},
        {"the question hidden under a scene's own backdrop", UnderAPaintedScene, false},
    };
    for (const auto& [name, beneath, covered] : cases) {
        root().clear();
        addText("question", "Do the dots add up to an even number?", {100, 80, 600, 60});
        // The dim and the scene go between the question and the card, where they take the words
        // out of sight or into the background.
        if (beneath == UnderADim)
            root().add<ui::Scrim>();
        if (beneath == UnderAPaintedScene)
            root().add<ui::Panel>(stageRect, ui::paper, 0);
        // The dim and the scene share the box of the plain overlap, 110 to 310 down, so that the
        // layer between is the one difference among the three.
        const QRectF box = beneath == Beside                                     ? QRectF(180, 200, 440, 200)
                           : beneath == HiddenWhole || beneath == ShowingThrough ? QRectF(60, 40, 680, 300)
                                                                                 : QRectF(180, 110, 440, 200);
        auto& card = root().addNamed<ui::Panel>("card", box, beneath == ShowingThrough ? ui::shade : ui::paper);
        card.addNamed<Text>("oops", "Oops!", QRectF(20, 20, 400, 48), ui::title(32));
        EXPECT_THAT(pathsOf(platesOverWords(screen)), covered ? QStringList{"card"} : QStringList{}) << name;
    }

    // A slab drawn over a button's label hides it too; a list's scroll mark over its rows does not count.
    root().clear();
    addButton("even", {100, 300, 200, 60});
    // Covers the right half of the first button, 200 to 300 of its 100 to 300.
    addButton("pencil", {200, 290, 100, 60});
    ui::ScrollList& list = root().addNamed<ui::ScrollList>("list", QRectF(400, 100, 300, 200));
    list.content.addNamed<Text>("row", "Maharashtra", QRectF(0, 0, 300, 40), ui::body(20));
    // Content of 600 in a window of 200 makes the list scrollable, which is what brings up its
    // mark.
    list.setContentLength(600);
    EXPECT_THAT(pathsOf(platesOverWords(screen)), QStringList{"pencil"});

    // A plate that hides a title's words whole but leaves the banner's end showing cuts it; one over all of it does
    // not.
    for (const auto& [box, cuts] : {std::pair{QRectF(196, 8, 352, 56), true}, {QRectF(196, 8, 408, 60), false}}) {
        root().clear();
        root().add<ui::Ribbon>("Welcome back!");
        root().addNamed<ui::Panel>("notice", box, ui::blue);
        EXPECT_THAT(pathsOf(platesOverWords(screen)), cuts ? QStringList{"notice"} : QStringList{}) << cuts;
    }
}

TEST_F(StageSurvey, PointsOutConfettiOverWords) {
    const struct {
        const char* name;
        bool behindTheCard;
        bool dimmed;
        bool over;
    } cases[] = {
        {"over the card", false, true, true},
        {"behind the card, over a dim", true, true, false},
        {"behind the card, over undimmed words", true, false, true},
    };
    for (const auto& [name, behindTheCard, dimmed, over] : cases) {
        root().clear();
        addText("score", "12500", {20, 20, 120, 40});
        Node& layer = root().addNamed("layer", stageRect);
        // The dimmer lies above the score and beneath the card, so it takes the score out of
        // account and leaves the title in it.
        if (dimmed)
            layer.add<ui::Scrim>();
        auto& card = layer.addNamed<ui::Panel>("card", QRectF(200, 100, 400, 280));
        card.addNamed<Text>("title", "Topic complete!", QRectF(20, 20, 360, 48), ui::title(30));
        // Behind the card the pieces cannot cross the title, which leaves the score as the words
        // they might fly over.
        if (behindTheCard)
            ui::confetti(ui::behind(card));
        else
            ui::confetti(layer);
        const auto remarks = motionOverWords(screen);
        EXPECT_THAT(remarks, SizeIs(over ? 1 : 0))
            << name << (remarks.empty() ? QString() : remarks[0].what + remarks[0].path).toStdString();
    }

    // A burst's copies make one remark for the words they fly over.
    root().clear();
    addText("coins", "0", {100, 100, 60, 40});
    // The burst starts from the middle of the coins text, 100 to 160 across and 100 to 140 down.
    ui::burst(root(), "sparkles", {130, 120}, 6, 1);
    EXPECT_THAT(motionOverWords(screen), SizeIs(1));
}

// Boxes are measured within the plate, which is 300 by 140. A margin of 8 px is room enough and 2
// px is not; a box ending at 112 + 30 = 142 runs over the bottom edge. One that starts at 320 lies
// wholly outside and counts as a caption.
TEST_F(StageSurvey, PointsOutWordsCloseToTheirPlatesEdge) {
    const struct {
        const char* name;
        QRectF words;
        bool close;
    } cases[] = {
        {"in the middle", {40, 40, 220, 60}, false},       {"left-aligned with room", {8, 40, 200, 30}, false},
        {"against the left edge", {2, 40, 200, 30}, true}, {"on the bottom edge", {40, 112, 220, 30}, true},
        {"half off the plate", {250, 40, 220, 30}, true},  {"beside the plate, a caption", {320, 40, 200, 30}, false},
    };
    for (const auto& [name, box, close] : cases) {
        root().clear();
        auto& plate = root().addNamed<ui::Panel>("plate", QRectF(100, 100, 300, 140));
        // Aligned left, the word starts where its box does, so the box's offset is the real
        // distance from the edge.
        plate.addNamed<Text>("words", "Mother", box, ui::body(20).left());
        EXPECT_THAT(pathsOf(wordsAtEdges(textsOn(screen))), close ? QStringList{"plate/words"} : QStringList{}) << name;
    }

    // On a slab the lip is not room: the words keep their distance from the face.
    root().clear();
    auto& tag = root().add<ui::Slab>("tag", QRectF(100, 100, 200, 40), ui::tint);
    tag.face.addNamed<Text>("for_txt", "For Mother", QRectF(10, 2, 180, 33), ui::body(20));
    EXPECT_THAT(pathsOf(wordsAtEdges(textsOn(screen))), QStringList{"tag/for_txt"});
}

// Rows are 160 high and start every 170, so the second spans 170 to 330. A window of 340 ends just
// where the third begins, and one of 250 cuts the second. The window that starts at 300 cuts it
// too, but at 480, the stage's own edge, which tells the child that the list goes on.
TEST_F(StageSurvey, PointsOutARowThatTheWindowCutsAtRest) {
    const struct {
        const char* name;
        QRectF window;
        bool scrolled;
        bool cut;
    } cases[] = {
        {"two whole rows", {100, 80, 600, 340}, false, false},
        {"the second row cut mid-stage", {100, 80, 600, 250}, false, true},
        {"the second row running off the stage's edge", {100, 300, 600, 180}, false, false},
        {"cut once the child has dragged", {100, 80, 600, 250}, true, false},
    };
    for (const auto& [name, window, scrolled, cut] : cases) {
        root().clear();
        auto& list = root().addNamed<ui::ScrollList>("grid", window);
        for (int row = 0; row < 3; ++row)
            armed(
                list.content.add<ui::Button>(QString("tile%1").arg(row), "Fractions", QRectF(0, row * 170, 200, 160)));
        list.fitContent();
        // Scrolled by 40, the second row ends at 290 and is still cut at 250; it passes because
        // the list is no longer at rest.
        if (scrolled)
            list.scrollTo(40);
        EXPECT_THAT(pathsOf(cutRows(screen)), cut ? QStringList{"grid/tile1"} : QStringList{}) << name;
    }

    // A page of text longer than the window is read by scrolling it.
    root().clear();
    auto& page = root().addNamed<ui::ScrollList>("page", QRectF(100, 80, 600, 200));
    // The text is 500 high in a window of 200 and is cut like a row, but it holds no control and
    // draws no remark.
    page.content.addNamed<Text>("sci", "Remembering by recalling.", QRectF(0, 0, 600, 500), ui::body(20));
    page.fitContent();
    EXPECT_THAT(cutRows(screen), IsEmpty());
}

// The two controls have the same size, height on the stage and parent, so the permission can rest
// on nothing but the path.
TEST_F(StageSurvey, AllowsTheDebugButtonAlone) {
    Node& shell = root().addNamed("shell");
    Node& bmc = shell.addNamed("bmc");
    bmc.addNamed("hit_btn", QRectF(0, 476, 4, 4)).onTap([] {});
    bmc.addNamed("other_btn", QRectF(20, 476, 4, 4)).onTap([] {});
    const std::vector<Remark> remarks = smallThings(controlsOn(screen), textsOn(screen));
    // The order matters as well as the count, since the checks below pick the remarks by index.
    ASSERT_THAT(pathsOf(remarks), ElementsAreArray({"shell/bmc/hit_btn", "shell/bmc/other_btn"}));
    EXPECT_TRUE(isAllowed(remarks[0]));
    EXPECT_FALSE(isAllowed(remarks[1]));
}

TEST_F(StageSurvey, AllowsTheDebugLogOverTheStage) {
    addText("message", "Please update Velmora to go on playing.", {150, 240, 500, 40});
    Node& bmc = root().addNamed("shell").addNamed("bmc");
    // The panel has no name of its own, so its remark carries the path of the nearest named node,
    // shell/bmc.
    bmc.add<ui::Panel>(QRectF(8, 240, 320, 228), ui::ink, 12);
    // Has the same box and paint as the log, so that the place in the tree alone decides which one
    // is allowed. Both cover the message from 150 to 328 and leave the rest showing.
    root().addNamed<ui::Panel>("card", QRectF(8, 240, 320, 228), ui::ink, 12);
    const std::vector<Remark> remarks = platesOverWords(screen);
    ASSERT_THAT(pathsOf(remarks), ElementsAreArray({"shell/bmc", "card"}));
    EXPECT_TRUE(isAllowed(remarks[0]));
    EXPECT_FALSE(isAllowed(remarks[1]));
}

} // namespace
} // namespace velmora::drive
