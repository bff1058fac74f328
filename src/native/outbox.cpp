/*
 * Writes a parcel into the outbox folder as files with a common stem, then tells the user and the
 * log how it went, and returns the same result.
 */
#include "native/outbox.h"

#include "native/desk.h"
#include "platform/display/images.h"
#include "platform/storage/storage.h"

namespace velmora::native {
namespace {

bool write(const Parcel& parcel) {
    const QString moment = "outbox/" + appClock().dateTime().toString("yyyyMMdd-HHmmss-");
    QString stem;
    // Counts up until the stem has no .txt yet: a second "social" parcel within one second ends in
    // 2-social, after 1-social.
    for (int serial = 1; stem.isEmpty() || storage::exists(Folder::Documents, stem + ".txt"); ++serial)
        stem = moment + QString::number(serial) + '-' + parcel.channel;

    if (!parcel.picture.isNull() && !storage::write(Folder::Documents, stem + ".jpg", encodeJpeg(parcel.picture)))
        return false;
    if (!parcel.videoFile.isEmpty()) {
        const auto video = storage::readFile(parcel.videoFile);
        if (!video || !storage::write(Folder::Documents, stem + ".mp4", *video))
            return false;
    }
    // The text goes last and is written even when empty, since it marks the stem as taken. A
    // parcel that failed on its picture leaves its number free.
    return storage::write(Folder::Documents, stem + ".txt", parcel.message.toUtf8());
}

} // namespace

bool putInOutbox(Desk& desk, const Parcel& parcel) {
    const bool written = write(parcel);
    // A child is told the place in words; the folder itself is in the log, for a grown-up.
    qInfo().noquote() << (written ? "shared into" : "could not share into")
                      << storage::path(Folder::Documents, "outbox");
    if (written)
        desk.tell("outbox-tray", "Ready to share",
                  "Nothing has been sent yet. It waits in the Outbox, in Velmora's documents.");
    else
        desk.tell("warning", "That did not work", "It could not be kept in the Outbox, in Velmora's documents.");
    return written;
}

} // namespace velmora::native
