/*
 * Passes pictures, texts and videos to the native share object, and looks after what those shares
 * need. getShareImgPath starts a chain: the server's settings are stored in keys, the picture they
 * name is fetched, cropped and handed to the native side. Recordings are shared by the path the
 * native side reports, and an empty path ends the share with a log line. The embedded video has to
 * be copied out of the package before it can be shared.
 */
#include "shell/sharing_services.h"

#include "ane/AirQZShare/qz_share.h"
#include "ane/social_network.h"
#include "platform/display/images.h"
#include "platform/modules/beside.h"
#include "platform/settings.h"
#include "platform/storage/storage.h"
#include "registry/keys/sharing.h"
#include "shell/shell_keys.h"
#include "ui/kit.h"

namespace velmora::shell {
namespace {

// The same relative path is read under the package folder and written under the documents folder.
constexpr const char* shareVideo = "sharevideo/sharevideo.mp4";
constexpr const char* videoCaption = "Capture Video";

QZShare& native() {
    return QZShare::getInstance();
}

} // namespace

void SharingServices::onClick_ShareImage(const QImage& certificate) {
    native().shareWhatsApp("I got this Achievement Certificate from Velmora! Download the App and see if you can Win a "
                           "Certificate too! Link : " +
                               key::certificatelink(),
                           certificate);
}

void SharingServices::onClick_ShareEnrollmentImage(const QImage& certificate) {
    // With no name stored the text begins "I Enrolled in Velmora"; otherwise the stored name takes
    // the place of "I".
    const QString who = key::cert_name.isUnset() ? "I" : key::cert_name();
    native().shareWhatsApp(
        who + " Enrolled in Velmora Digital Learning Program and Cleared LEVEL 1! You can join too at link: " +
            key::certificatelink(),
        certificate);
}

void SharingServices::onClick_ShareMedal(const QImage& certificate) {
    native().shareWhatsApp("I got this Medal from Velmora!", certificate);
}

void SharingServices::onClick_ShareGreeting(const QImage& picture, const QString& text) {
    native().shareWhatsApp(text, picture);
}

void SharingServices::onClick_ShareBattleImage(const QImage& picture, const QString& text) {
    native().shareWhatsApp(text, picture);
}

void SharingServices::onClick_ShareImage_puzzle(const QImage& picture) {
    native().shareWhatsApp("Help me to solve this!", picture);
}

void SharingServices::onClick_ShareMessage() {
    native().shareMessageWhatsApp("Download this amazing mental maths program! " + settings().downloadPage());
}

void SharingServices::onClick_ShareYoutubelinkMessage(int trickIndex) {
    // value() gives an empty string for an index without an entry, so such a trick stops at the
    // check below.
    const QString video = settings().trickVideos().value(trickIndex);
    // Until the server's settings have brought a link, the download page stands in for it.
    const QString link = key::shareLink.isUnset() ? settings().downloadPage() : key::shareLink();
    if (!video.isEmpty())
        native().shareMessageWhatsApp("Watch Awesome Trick : " + video + "\nDownload app here : " + link);
}

void SharingServices::onClick_ShareGreetingFb(const QImage& picture, const QString& text) {
    // Without a social network set up, the call does nothing.
    if (key::socialnetCreated())
        nativeSide().socialNetwork()->shareMessageWithPicture("", text, false, picture, {480, 800});
}

void SharingServices::getShareImgPath() {
    // Both the settings and the picture are asked for under this owner. Restarting it ends an
    // earlier round, so a late answer cannot overwrite a newer one.
    settingsRequest_.restart();
    net::ask(settingsRequest_, net::Form("getshareimages.php", {{"stud_id", key::stud_id}}).alsoInQuery().asXml(),
             [this](const net::Reply& reply) { ifbUpdateComplete(reply); });
}

void SharingServices::ifbUpdateComplete(const net::Reply& reply) {
    // Field 1 of the answer goes to the picture's path, 2 to the message and 6 to the link; the
    // fields between are not stored.
    constexpr FieldRow shareSettings[] = {{1, key::sharePicPath}, {2, key::sharePicMsg}, {6, key::shareLink}};
    if (!reply.fields().success())
        return;
    // The fields are stored first because the next request reads the picture's path back from its
    // key. A failed answer has already returned, leaving the earlier values as they were.
    storeFields(reply.fields(), shareSettings);
    net::cached(settingsRequest_, key::sharePicPath(),
                [this](const net::Reply& file) { imgdoneLoad(decodeImage(file.bytes)); });
}

// Crops from the top left corner without scaling: a picture of 600 by 700 loses its right 120
// columns and gains 153 empty rows below. One that cannot be decoded changes neither the key nor
// the native side.
void SharingServices::imgdoneLoad(const QImage& picture) {
    if (picture.isNull())
        return;
    // What the picture does not reach stays transparent.
    key::sharePicBD = picture.convertToFormat(QImage::Format_ARGB32).copy(0, 0, 480, 853);
    setshareimg(key::sharePicBD());
}

void SharingServices::setshareimg(const QImage& picture) {
    native().setShareImgBitmap(picture);
}

void SharingServices::setparenttypeShare(const QString& type) {
    native().setParentType(type);
}

namespace {
/// Copies the share video for other programs: whether it was written, or nothing when it could not be read. Any thread
/// may run it.
std::optional<bool> copyShareVideo() {
    // The whole video is held in memory between the read and the write.
    const auto video = storage::readFile(storage::path(Folder::Package, shareVideo));
    if (!video)
        return std::nullopt;
    return storage::writeFile(storage::path(Folder::Documents, shareVideo), *video);
}

/// What the log says of a copy that failed; nothing for one that was made.
QString copyProblem(const std::optional<bool>& copied) {
    if (copied.value_or(false))
        return {};
    // An empty optional means the read failed, and a stored false means the write did. A failed
    // read thus gives "CATCH ERROR: cannot read sharevideo/sharevideo.mp4".
    return QString("CATCH ERROR: ") + (copied.has_value() ? "cannot write " : "cannot read ") + shareVideo;
}
} // namespace

// Runs on the caller's thread, because shareEmbedVideo needs the result before it can go on.
bool SharingServices::copy_to_sdcard() {
    const std::optional<bool> copied = copyShareVideo();
    if (const QString problem = copyProblem(copied); !problem.isEmpty())
        walog(problem);
    return copied.value_or(false);
}

void SharingServices::copyToSdcardAside() {
    // The job and the report share this slot, so it outlives whichever ends first. The job touches
    // nothing of this object; the log is written only in the guarded report, which is dropped once
    // aside_ has ended.
    auto copied = std::make_shared<std::optional<bool>>();
    runAside([copied] { *copied = copyShareVideo(); }, aside_.guard([this, copied] {
        if (const QString problem = copyProblem(*copied); !problem.isEmpty())
            walog(problem);
    }));
}

void SharingServices::shareEmbedVideo() {
    // Counted before the copy, so an attempt whose copy fails is counted too.
    updateEventCounts("whatsapp_group_share");
    if (!copy_to_sdcard())
        return walog("FAILED TO COPY FILE TO SDCARD!");
    native().shareVideoWhatsApp(key::sharePicMsg(), storage::path(Folder::Documents, shareVideo));
}

void SharingServices::savescreenshot(Node& mainHolder) {
    key::sbd = capture(mainHolder, {0, 0, 900, 800});
    // Student 12 in class 3 gives 12_3.jpg, so a later shot for the same pair is sent under the
    // same name.
    const QString file = key::stud_id() + "_" + key::class_id() + ".jpg";
    net::send(
        net::imageUpload("save_shot.php", {{"filename", file}, {"stud_id", key::stud_id}}, encodeJpeg(key::sbd())));
}

void SharingServices::post(const QString& shareType) {
    const net::Pair type{"share_type", shareType};
    // The share type goes in both the form and the query, the student's id in the query alone.
    net::send(net::Form("share_auto_img.php", {type}).withQuery({{"stud_id", key::stud_id}, type}).asXml());
}

void SharingServices::capture_handler(Node& shell) {
    // The flag is flipped first and then read as the new state: the first call turns false into
    // true and starts a recording, the next stops it.
    key::capturestarted = !key::capturestarted();
    if (key::capturestarted())
        return native().startCapture();
    native().stopCapture();
    // A button left from an earlier recording is taken away first, so that `shell` does not gather
    // several under one name.
    if (Node* old = shell.find("sharebtn"))
        old->remove();
    auto& share = shell.add<ui::RoundButton>("sharebtn", "clapper-board", QRectF(732, 412, 56, 58));
    share.onTap([this, &share] { sharebtnClicked(share); });
}

void SharingServices::sharebtnClicked(Node& button) {
    // The button serves for one tap; the next stopped recording adds a new one.
    button.remove();
    onClick_ShareVideo();
}

bool SharingServices::hasVideo(const QString& path) {
    if (path.isEmpty())
        walog("ERROR: Video might not be captured!");
    return !path.isEmpty();
}

void SharingServices::onClick_ShareVideo() {
    // The path is asked for at the moment of sharing, so it is the one the native side holds then.
    share_vid_file(native().getCapturedFilepath());
}

void SharingServices::onClick_ShareVideoFB() {
    if (const QString path = native().getCapturedFilepath(); hasVideo(path))
        native().shareVideoFB("TEST MSG VIDEO UPLOAD", path);
}

void SharingServices::share_vid_file(const QString& path) {
    if (hasVideo(path))
        native().shareVideoWhatsApp(videoCaption, path);
}

void SharingServices::share_vid_file_fb(const QString& path) {
    if (hasVideo(path))
        native().shareVideoFB(videoCaption, path);
}

} // namespace velmora::shell
