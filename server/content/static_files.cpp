/*
 * Answers a request path with a file from disk, trying several places in turn. The constructor
 * works out once which addresses the content lists give a drawing, so the lists must be readable
 * by then. serve first rejects paths with unusual segments, then looks among the built files,
 * under the chapter's own class, among the uploads and last among the drawings. The first place
 * that holds a readable file wins.
 */
#include "content/static_files.h"

#include "content/catalogue.h"
#include "content/offers.h"

#include <QFileInfo>

namespace velmora::server {
namespace {

/// The app tells a picture's format by its content, so a drawing may stand at an address that ends in ".png".
QHash<QString, QString> listedPictures() {
    // Maps a request path to the name of a drawing, without folder or suffix; serve adds both.
    QHash<QString, QString> pictures{{sharePicturePath, "tiger-face"}, {defaultProfilePicturePath, "tiger-face"}};
    for (const QString& classId : classIds())
        for (const Chapter& chapter : chaptersOfClass(classId))
            pictures.insert("classes_app/class" + classId + "/app_" + chapter.folder + ".png", chapter.picture);
    for (const GiftCategory& category : giftCategories()) {
        pictures.insert(storePicturePath(category.picture), category.picture);
        for (const Gift& gift : category.gifts)
            pictures.insert(storePicturePath(gift.picture), gift.picture);
    }
    for (const AddOn& lesson : lessons())
        pictures.insert("learn_live_topics/" + lesson.pictureFile(), lesson.picture);
    for (const AddOn& trick : tricks())
        pictures.insert("tricks_videos/" + trick.pictureFile(), trick.picture);
    return pictures;
}

// Refusing a leading dot rules out ".." as well as hidden files, which keeps the joined path under
// its root folder. Empty segments come from a leading, trailing or double slash.
bool isPlainSegment(const QString& segment) {
    return !segment.isEmpty() && !segment.startsWith('.') && !segment.contains('\\') && !segment.contains(QChar::Null);
}

/// A chapter's files lie under its own class, but task play asks for them under the student's.
QString underOwnClass(QStringList segments) {
    // More than three segments means there is something below the chapter's folder. mid(5) skips
    // the word "class", so "class7" is checked as "7".
    const bool inClass = segments.size() > 3 && segments[0] == "classes_app_anim" && segments[1].startsWith("class") &&
                         classIds().contains(segments[1].mid(5));
    if (inClass) {
        // If the folder belongs to a class 3 chapter, "classes_app_anim/class5/folder/file"
        // becomes "classes_app_anim/class3/folder/file". An unknown folder leaves the path as it
        // came.
        const auto chapter = std::ranges::find(chapters(), segments[2], &Chapter::folder);
        if (chapter != chapters().end())
            segments[1] = "class" + QString::number(chapter->classNumber);
    }
    return segments.join('/');
}

// Judged by the file that was found, not by the address asked for, so a drawing served at a ".png"
// address is still declared as SVG.
QByteArray contentTypeOf(const QFileInfo& file) {
    static const QHash<QString, QByteArray> types{
        {"jpg", "image/jpeg"}, {"png", "image/png"}, {"svg", "image/svg+xml"}, {"xml", "text/xml"},
        {"mp4", "video/mp4"},  {"wav", "audio/wav"}, {"html", "text/html"},
    };
    return types.value(file.suffix(), "application/octet-stream");
}

} // namespace

// listedPictures builds its keys with this function too, so the addresses given out and those
// served stay the same.
QString storePicturePath(const QString& picture) {
    return "store/pictures/" + picture + ".svg";
}

StaticFiles::StaticFiles(const QString& installation, QString uploads)
    : served_(installation + "/served"), pictures_(installation + "/package/pictures"), uploads_(std::move(uploads)),
      pictureAt_(listedPictures()) {}

Reply StaticFiles::serve(const QString& path) const {
    const QStringList segments = path.split('/');
    if (!std::ranges::all_of(segments, isPlainSegment))
        return httpError(HttpStatus::NotFound);

    // The order is the precedence: a built file hides an upload of the same path, and either hides
    // a drawing. When underOwnClass changes nothing, the second place merely repeats the first.
    QStringList places{served_ + '/' + path, served_ + '/' + underOwnClass(segments), uploads_ + '/' + path};
    if (pictureAt_.contains(path))
        places << pictures_ + '/' + pictureAt_[path] + ".svg";
    for (const QString& place : places) {
        const QFileInfo info(place);
        QFile file(place);
        if (info.isFile() && file.open(QIODevice::ReadOnly))
            return {file.readAll(), contentTypeOf(info)};
    }
    return httpError(HttpStatus::NotFound);
}

} // namespace velmora::server
