/*
 * Builds a chapter's tile from the registry lists at one index and then loads its picture. The
 * lists have to be filled before the tile is constructed, since it copies its title, address and
 * levels only then.
 */
#include "main/navigation/chapter_tile.h"

#include "main/keys.h"
#include "platform/storage/storage.h"
#include "registry/keys/shell.h"
#include "ui/motion.h"

namespace velmora {

namespace {

constexpr int looks = 4;
/// What a chapter wears when its own picture cannot be had.
constexpr const char* anyChapter = "open-book";

// An empty result makes loadcimg() skip the download. Class "classpp1" with folder "shapes" gives
// a path ending in "classes_app/classpp1/app_shapes.png".
QString pictureAddress(const QString& folder) {
    if (!isPlainName(key::curclass()) || !isPlainName(folder))
        return {};
    return key::basepath() + "classes_app/" + key::curclass() + "/app_" + folder + ".png";
}

} // namespace

// The remainder keeps the accent between 1 and 4: counter 3 gets 4, counter 4 starts again at 1.
chapterbtnmc::chapterbtnmc(int counter, QRectF box)
    : Tile(QString("chapterbtnmc%1").arg(counter), "", key::chapterListArray[counter], box,
           ui::accent(counter % looks + 1)),
      chapterimg(pictureAddress(key::chapterFolderArray[counter])), studlevel(key::chapterstudlevelArr[counter]),
      toplevel(key::chaptertoplevelArr[counter]) {
    label.setObjectName("title_txt");
    label.setStyle(label.style().sized(21));
    picture.setObjectName("imgclip");
    loadcimg();
}

void chapterbtnmc::loadcimg() {
    if (chapterimg.isEmpty())
        return picture.setPicture(anyChapter);
    // Both outcomes end in the pop-in, so a failed load shows the book with the same entrance.
    picture.load(chapterimg, [this](bool loaded) {
        if (!loaded)
            picture.setPicture(anyChapter);
        ui::popIn(picture);
    });
}

} // namespace velmora
