/*
 * Drives the selfie editor from picture to saved file: a photo from the gallery or a camera still
 * goes into the editor, is turned there and is read back by decoding snapimages/snapimg.jpg. Still
 * images stand in for the cameras, and they are put in place before the app starts. The last test
 * leaves the editor for the resizable camera preview and the profile thumbnail.
 */
#include "navigation/main_module.h"
#include "platform/display/images.h"
#include "platform/media/camera.h"
#include "platform/storage/storage.h"
#include "registry/keys/sharing.h"
#include "sharing/camera_previews.h"
#include "sharing/selfie_editor.h"

namespace velmora {
namespace {

QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Lists the tree below a node, depth first, for a failure message. A child a that holds b gives
// "a(b() ) ", and a null node gives "none".
QString describe(const Node* node) {
    QString all;
    if (!node)
        return "none";
    for (const Node* child : node->childNodes())
        all += child->objectName() + "(" + describe(child) + ") ";
    return all;
}

class Selfie : public MainModule {
protected:
    void SetUp() override {
        // The second still is the front camera's, so a red pixel in a snapshot tells which camera
        // took it.
        useCameras(
            std::make_unique<StillCameras>(std::vector{filled({640, 480}, Qt::blue), filled({640, 480}, Qt::red)}));
        start("snapimgtype=gen snapImg=img002.jpg");
        practise();
    }
    void TearDown() override {
        useCameras(nullptr);
        MainModule::TearDown();
    }

    // Has to run before g_btnmc is tapped, as it sets the file that the device then hands over.
    void pickInGallery(const QImage& picture) {
        const QString file = dataPath("holiday.png");
        picture.save(file);
        driver().device().pictureToOpen = file;
    }

    Clip& editor() { return *mainScreen(Screen::cam).clip(); }
    // A missing file is decoded from an empty array and gives a null image, so isNull() means that
    // nothing was saved.
    QImage saved() { return decodeImage(storage::read(Folder::User, "snapimages/snapimg.jpg").value_or(QByteArray())); }
};

TEST_F(Selfie, APickedPhotoIsTurnedAndSavedAsTheSquareSelfie) {
    QImage photo = filled({800, 400}, Qt::yellow);
    QPainter(&photo).fillRect(0, 0, 400, 400, Qt::darkGreen);
    pickInGallery(photo);
    driver().play("cam", "ts");
    waitFor("g_btnmc");
    EXPECT_FALSE(canTap("savesimg"));
    tap("g_btnmc");
    run(300);
    // The shorter side is fitted to the 200 of the square, so 800 by 400 becomes 400 by 200. The
    // upright 300 by 600 photo further down becomes 200 by 400.
    EXPECT_EQ(editor().find("greeting_img/img_mc/imgclip")->size(), QSizeF(400, 200));
    tap("grrotate_btnmc");
    tap("grrotate_btnmc");
    run(300);
    shot("selfie editor");
    tap("savesimg");
    run(300);
    EXPECT_FALSE(mainScreen(Screen::cam).isOpen());
    const QImage selfie = saved();
    ASSERT_EQ(selfie.size(), QSize(200, 200));
    selfie.save(dataPath("selfie.png"));
    // Turned half round, the green left half of the photo is now on the right.
    EXPECT_GT(qGreen(selfie.pixel(150, 100)), 80);
    // JPEG shifts colours, so the bounds are loose: dark green has a green of 128 and yellow a red
    // of 255.
    EXPECT_GT(qRed(selfie.pixel(50, 100)), 150);
    EXPECT_EQ(get("snapImg"), storage::path(Folder::User, "snapimages/snapimg.jpg"));
}

TEST_F(Selfie, ASnapshotComesFromTheFrontCameraAndASelfieThatWasOnlyTurnedSaves) {
    driver().play("cam", 2);
    waitFor("gsnap_btnmc");
    run(200);
    EXPECT_TRUE(canTap("gbc_btnmc"));
    EXPECT_FALSE(canTap("gfc_btnmc"));
    shot("selfie camera");
    tap("gsnap_btnmc");
    EXPECT_EQ(key::gbd().pixelColor(100, 100), QColor(Qt::red));
    EXPECT_FALSE(canTap("gsnap_btnmc"));
    tap("savesimg");
    run(300);
    ASSERT_FALSE(saved().isNull());

    // The same frame that led to the camera before now offers edit_btnmc, because a selfie has
    // been saved.
    driver().play("cam", 2);
    waitFor("edit_btnmc");
    shot("selfie saved");
    tap("edit_btnmc");
    waitFor("savesimg");
    tap("grrotate_btnmc");
    // With the first file gone, a selfie found at the end must come from the second save, in which
    // turning was the one change.
    storage::remove(Folder::User, "snapimages/snapimg.jpg");
    tap("savesimg");
    run(300);
    EXPECT_FALSE(saved().isNull());
}

TEST_F(Selfie, AFailedWriteKeepsTheEditorOpen) {
    pickInGallery(filled({300, 600}, Qt::green));
    // A plain file takes the name that the folder needs, so the selfie cannot be written below it.
    ASSERT_TRUE(storage::write(Folder::User, "snapimages", "a file where the folder should be"));
    driver().play("cam", "ts");
    tap("g_btnmc");
    run(300);
    EXPECT_EQ(editor().find("greeting_img/img_mc/imgclip")->size(), QSizeF(200, 400));
    tap("savesimg");
    run(300);
    EXPECT_TRUE(mainScreen(Screen::cam).isOpen());
    EXPECT_TRUE(shows("The selfie could not be saved. Please try again!"));
}

TEST_F(Selfie, WithoutACameraTheEditorSaysSoAndCanBeLeft) {
    useCameras(std::make_unique<StillCameras>(std::vector<QImage>{}));
    driver().play("cam", "ts");
    waitFor("close_btnmc");
    EXPECT_TRUE(shows("There is no camera here. Pick a photo from the gallery."));
    shot("selfie without camera");
    tap("close_btnmc");
    EXPECT_FALSE(mainScreen(Screen::cam).isOpen());
}

TEST_F(Selfie, ThePreviewFollowsItsCornerAndTheThumbnailNeverWaits) {
    driver().play("vcameramc", 2);
    run(500);
    shot("camera preview");
    auto& preview = dynamic_cast<vcameramc_586&>(*key::main_base.node()->find("vcameramc"));
    driver().drag({460, 280}, {140, 93});
    run(300);
    EXPECT_EQ(preview.cameraSize(), QSize(400, 266));
    // The corner lies at half the camera size from the preview's origin: 400 by 266 gives 200 by
    // 133.
    EXPECT_EQ(preview.find("rsizemc")->pos() + QPointF(24, 24), QPointF(200, 133));
    driver().drag({600, 373}, {-600, 0});
    run(300);
    // Dragging the corner 600 to the left would take the width below zero, but it stops at 120.
    EXPECT_EQ(preview.cameraSize().width(), 120);

    for (const char* address : {"none", "https://127.0.0.1:1/missing.jpg", "javascript:x"}) {
        set(QString("player_1_img_happy=") + address);
        // Going back to frame 1 makes the clip enter frame 2 afresh for each address.
        driver().play("propicmc", 1);
        driver().play("propicmc", 2);
        run(2000);
        const Node* loading = key::main_base.node()->find("propicmc/loadingmc");
        ASSERT_TRUE(loading) << describe(key::main_base.node()->find("propicmc")).toStdString();
        EXPECT_FALSE(loading->isVisible()) << address;
    }
}

} // namespace
} // namespace velmora
