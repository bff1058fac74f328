#pragma once

#include "ui/kit.h"

namespace velmora {

/// Where the selfie is kept, in the user's folder: one for share cards, one for the ads of the level message.
QString selfieFile();
/// The stand-in picture while there is no selfie.
inline constexpr const char* noSelfie = "img002.jpg";

/// A square window onto a photo that can be moved, zoomed and turned. Its origin is its centre.
class ceditimg_mc_100 : public Clip {
public:
    static constexpr double side = 200;

    ceditimg_mc_100();

    /// The picture shown: a full path, or `noSelfie`.
    QString curimg;
    /// Where it stands: x, y, width, height and turn joined by "-$-". Photos show centred at their own size.
    QString imgvars;

    void showPicture(const QImage& picture, QSizeF shown);
    /// Turns the photo a quarter further, clockwise.
    void turn();
    /// The square as the student sees it.
    QImage framed();

    Node& img_mc;
    Picture& imgclip;
};

/// The selfie of a share card, fitted into 120 x 120 about its origin, read from the selfie file when it opens on
/// state 2. `shown` is told once it is in place.
class cfbsimg_mc_602 : public Clip {
public:
    explicit cfbsimg_mc_602(Action shown);

private:
    Action shown_;
};

/// Makes the square photo that share cards show: from a camera or the gallery, moved, zoomed with a pinch (or the
/// wheel) and turned, then saved as the selfie file. Opened on state 2 it checks for a selfie; opened at "ts" it edits.
class cameramc_99 : public Clip {
public:
    cameramc_99();

    /// Opens the editor when there is no selfie yet, and otherwise goes on as after a save.
    void checkSnapImgO();
    void returnpage();

private:
    void buildEditor(Layer& layer);
    void startCamera(int camera);
    void stopCamera();
    void snapshot();
    void pickFromGallery();
    void showSave();
    void save();

    Ref<Layer> editor_;
    Ref<ceditimg_mc_100> greeting_img;
    Ref<Node> gvid, gsnap_btnmc, stouch, gfc_btnmc, gbc_btnmc, savesimg, dragHint_;
    Ref<Text> message_;
};

} // namespace velmora
