// The rules of states and lifetimes that every screen relies on.
#include "platform/display/clip.h"
#include "platform/net/net.h"
#include "platform/net/transport.h"
#include "platform_fixture.h"

namespace velmora {
namespace {

using ClipRules = PlatformTest;

TEST_F(ClipRules, ALayerIsBuiltOnEnteringItsRangeAndEmptiedOnLeavingIt) {
    auto& clip = stage.add<Clip>(QRectF(0, 0, 100, 100));
    int builds = 0;
    // Turns false once the node is destroyed, which tells a kept child from one that was taken
    // away.
    Ref<Node> child;
    clip.during(2, 3, [&](Layer& layer) {
        ++builds;
        child = layer.addNamed<Node>("child");
    });
    clip.stopAt(3);

    EXPECT_EQ(builds, 0);
    EXPECT_EQ(clip.find("child"), nullptr);

    clip.playFrom(2);
    // Going from state 2 to 3 takes a thirtieth of a second, so 200 ms is ample, and the stop at 3
    // holds the clip inside the range.
    run(200);
    EXPECT_TRUE(clip.isAt(3));
    EXPECT_EQ(builds, 1) << "moving within the range keeps what was built";
    EXPECT_TRUE(child);

    clip.jumpTo(1);
    run(0);
    EXPECT_FALSE(child);
    EXPECT_EQ(clip.find("child"), nullptr);
}

TEST_F(ClipRules, NothingALayerStartedRunsOnceItsClipHasLeftTheRange) {
    auto& clip = stage.add<Clip>(QRectF(0, 0, 100, 100));
    auto& mover = clip.addNamed<Node>("mover", QRectF(0, 0, 10, 10));
    int timers = 0;
    int steps = 0;
    int tweensDone = 0;
    // One of each kind of work that a layer can start. The clip leaves after 50 ms, before the
    // first timer is due at 100 ms, while the animation and the tween are already moving.
    clip.during(2, 2, [&](Layer& layer) {
        layer.after(500, [&] { ++timers; });
        layer.every(100, [&] { ++timers; });
        layer.animate(1000, ease::linear, [&](double) { ++steps; });
        layer.tween(mover, {.x = 300, .ms = 1000, .done = [&] { ++tweensDone; }});
    });
    clip.stopAt(2);

    clip.jumpTo(2);
    run(50);
    const int stepsWhileOpen = steps;
    EXPECT_GT(stepsWhileOpen, 0);
    clip.jumpTo(1);
    run(2000);

    EXPECT_EQ(timers, 0);
    EXPECT_EQ(steps, stepsWhileOpen);
    EXPECT_EQ(tweensDone, 0);
    // The mover is a child of the clip and not of the layer, so it is still there to be asked for
    // its place.
    EXPECT_LT(mover.x(), 300) << "the tween stopped where it was";
}

TEST_F(ClipRules, NothingANodeStartedRunsOnceItIsRemoved) {
    auto& clip = stage.add<Clip>(QRectF(0, 0, 100, 100));
    int fired = 0;
    clip.life().after(100, [&] { ++fired; });
    clip.life().every(30, [&] { ++fired; });
    // `guard` wraps a handler that others may hold for longer than the node lives. Calling it
    // after the removal must do nothing.
    const auto handler = clip.life().guard([&](int) { ++fired; });

    clip.remove();
    run(500);
    handler(1);
    EXPECT_EQ(fired, 0);
}

TEST_F(ClipRules, AJumpFromWithinAnActionTakesEffectWhenTheActionReturns) {
    auto& clip = stage.add<Clip>(QRectF(0, 0, 100, 100));
    int stateSeenAfterJump = 0;
    clip.stopAt(2, [&] {
        // The jump is only noted here: the state still reads 2 on the next line, and the clip is
        // at 4 once the action has returned.
        clip.jumpTo(4);
        stateSeenAfterJump = clip.state();
    });
    clip.stopAt(4);

    clip.jumpTo(2);
    run(0);
    EXPECT_EQ(stateSeenAfterJump, 2);
    EXPECT_TRUE(clip.isAt(4));
}

// Entering a state and building its layer are separate matters. The second jump runs the stop's
// action again, but the clip has not left the range, so the layer and its child stay the same.
TEST_F(ClipRules, AJumpToTheCurrentStateRunsItsActionAgainAndKeepsItsChildren) {
    auto& clip = stage.add<Clip>(QRectF(0, 0, 100, 100));
    int entries = 0;
    int builds = 0;
    clip.during(2, 2, [&](Layer& layer) {
        ++builds;
        layer.addNamed<Node>("kept");
    });
    clip.stopAt(2, [&] { ++entries; });

    clip.jumpTo(2);
    run(0);
    Node* kept = clip.find("kept");
    clip.jumpTo(2);
    run(0);

    EXPECT_EQ(entries, 2);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(clip.find("kept"), kept);
}

TEST_F(ClipRules, LabelsNameStatesAndPlayingAdvancesThirtyStatesASecond) {
    auto& clip = stage.add<Clip>(QRectF(0, 0, 100, 100));
    clip.label("show", 5);
    clip.extendTo(40);
    clip.stopAt(40);

    clip.playFrom("show");
    EXPECT_TRUE(clip.isAt("show"));
    run(1000);
    // One second from state 5 adds 30 states. Another 30 would make 65, but the stop at 40 ends
    // the playing.
    EXPECT_EQ(clip.state(), 35);
    run(1000);
    EXPECT_TRUE(clip.isAt(40));
    EXPECT_FALSE(clip.isPlaying());
}

namespace {
// Qt takes a plain function pointer as message handler, so the lambda cannot capture and needs a
// list outside the test.
QStringList criticals;
} // namespace

TEST_F(ClipRules, AStateOrLabelThatAClipLacksIsReportedAndLeavesItWhereItWas) {
    auto& clip = stage.addNamed<Clip>("film", QRectF(0, 0, 100, 100));
    clip.label("show", 5);
    clip.stopAt(5);
    clip.jumpTo("show");
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg)
                criticals << text;
        });
    // An unknown label, the number just past the last state, 5, and the number below the first.
    for (const Clip::State& missing : {Clip::State("rd"), Clip::State(6), Clip::State(0)}) {
        criticals.clear();
        clip.playFrom(missing);
        EXPECT_EQ(criticals.size(), 1) << missing.label.toStdString() << missing.number;
        EXPECT_TRUE(clip.isAt(5));
        EXPECT_FALSE(clip.isPlaying());
    }
    // The handler is global to the process and would otherwise go on collecting the messages of
    // later tests.
    qInstallMessageHandler(before);
    EXPECT_TRUE(criticals.join(' ').contains("film"));
}

/// Holds every request until the test answers it.
struct HeldTransport final : net::Transport {
    void send(const net::Request& request, net::Handler handler) override {
        held.push_back({request, std::move(handler)});
    }
    void answer(std::size_t index, const QByteArray& bytes) {
        // The handler is moved out before it runs, because it may lead to another `send`, which
        // can move the elements of `held`.
        auto handler = std::exchange(held[index].second, {});
        handler({true, bytes});
    }
    std::vector<std::pair<net::Request, net::Handler>> held;
};

// The first save has two handlers: one bound to the layer, which fills `shown`, and one that
// outlives it, which fills `kept`. Closing the screen silences the first handler and cancels the
// waiting read, but both saves still reach the server in order.
TEST_F(ClipRules, ASaveOutlivesItsScreenAndSavesArriveInTheOrderMade) {
    HeldTransport transport;
    net::Dispatcher dispatcher(transport);
    auto& screen = stage.add<Clip>(QRectF(0, 0, 100, 100));
    // Without a builder, the layer serves as the owner of the requests made for this screen.
    Layer& open = screen.during(2, 2);
    screen.stopAt(2);
    screen.jumpTo(2);
    run(0);

    QStringList kept;
    QStringList shown;
    net::save(
        open, net::Form("first.php"), [&](const net::Reply& reply) { shown << reply.text(); },
        [&](const net::Reply& reply) { kept << reply.text(); });
    net::save(net::Form("second.php"), [&](const net::Reply& reply) { kept << reply.text(); });
    net::ask(open, net::get("read.php"), [&](const net::Reply& reply) { shown << reply.text(); });
    ASSERT_EQ(transport.held.size(), 1u) << "the second save and the read wait for the first save";

    screen.jumpTo(1);
    run(0);
    transport.answer(0, "one");
    ASSERT_EQ(transport.held.size(), 2u);
    EXPECT_TRUE(transport.held[1].first.url.endsWith("second.php"));
    transport.answer(1, "two");
    EXPECT_EQ(transport.held.size(), 2u) << "a read whose screen closed while it waited is not sent";

    EXPECT_EQ(kept, QStringList({"one", "two"}));
    EXPECT_TRUE(shown.isEmpty()) << "what moves a screen is dropped once the screen has closed";
}

} // namespace
} // namespace velmora
