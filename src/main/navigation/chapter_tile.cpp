#include "main/navigation/chapter_tile.h"

#include "main/keys.h"
#include "platform/storage/storage.h"
#include "registry/keys/shell.h"

namespace velmora {

namespace {

constexpr std::array looks{"abacus", "puzzle-piece", "triangular-ruler", "rocket"};

int lookOf(int counter) {
    return counter % int(looks.size());
}

QString pictureAddress(const QString& folder) {
    if (!isPlainName(key::curclass()) || !isPlainName(folder))
        return {};
    return key::basepath() + "classes_app/" + key::curclass() + "/app_" + folder + ".png";
}

} // namespace

chapterbtnmc::chapterbtnmc(int counter, QRectF box)
    : Tile(QString("chapterbtnmc%1").arg(counter), looks[lookOf(counter)], key::chapterListArray[counter], box,
           ui::accent(lookOf(counter) + 1)),
      chapterimg(pictureAddress(key::chapterFolderArray[counter])), studlevel(key::chapterstudlevelArr[counter]),
      toplevel(key::chaptertoplevelArr[counter]) {
    label.setObjectName("title_txt");
    label.setStyle(label.style().sized(21));
}

} // namespace velmora
