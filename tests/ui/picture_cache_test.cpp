// The picture cache keeps the bitmaps of what the stage shows, and lets go of those of what has left it.
#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "platform/platform_fixture.h"

namespace velmora {
namespace {

using PictureCache = PlatformTest;

/// Draws itself through the picture cache under a name, counting how often its bitmap is made.
class Counted final : public Node {
public:
    Counted(QString identity, QRectF box, int& made) : Node(box), identity_(std::move(identity)), made_(made) {
        setPaints();
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        paintRasterised(*painter, identity_, rect(), [&made = made_](QSize pixels) {
            ++made;
            QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::red);
            return image;
        });
    }

private:
    QString identity_;
    int& made_;
};

TEST_F(PictureCache, WhatLeftTheStageLetsGoOfItsBitmapsOnceNothingElseDrawsThem) {
    Stage window;
    window.resize(1280, 768);
    window.show();
    QCoreApplication::processEvents();
    const auto paintAfterAWhile = [&] {
        window.viewport()->grab();
        run(2000);
        window.viewport()->grab();
    };
    // Two nodes of one look share a bitmap; a third is hidden for now, as a closed menu is.
    int shared = 0;
    int hidden = 0;
    const QRectF box(100, 100, 400, 300);
    auto& first = window.root().add<Counted>("shared", box, shared);
    window.root().add<Counted>("shared", box, shared);
    auto& menu = window.root().add<Counted>("menu", box.translated(50, 0), hidden);
    window.viewport()->grab();
    menu.setVisible(false);
    ASSERT_EQ(shared, 1);
    ASSERT_EQ(hidden, 1);

    // One of the two leaves: the other still draws the bitmap, which stays, and so does the hidden one's.
    first.remove();
    paintAfterAWhile();
    menu.setVisible(true);
    window.viewport()->grab();
    preparing::settle();
    EXPECT_EQ(shared, 1);
    EXPECT_EQ(hidden, 1);

    // Once nothing draws it, the bitmap goes: the next node of that look has it made again.
    window.root().clear();
    paintAfterAWhile();
    window.root().add<Counted>("shared", box, shared);
    window.viewport()->grab();
    // Frames after the first do not wait for what the pool makes; the count is read once it is made.
    preparing::settle();
    EXPECT_EQ(shared, 2);
    window.root().clear();
    Node::destroyRemoved();
}

} // namespace
} // namespace velmora
