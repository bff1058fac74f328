// Uploaded pictures, and the posts and broadcasts that would carry them.
#include "model/phones.h"
#include "routes/routes.h"

namespace velmora::server {
namespace {

QString store(const Call& call, const char* album, const QString& prefix = {}) {
    return call.uploads.store(album, prefix + call.form.text("filename"), call.form.picture());
}

Reply uploadCertificate(const Call& call) {
    call.keepMessage("certificate", {"filename", "share_type", "belt", "topic_id"});
    return success(separator::dash, {store(call, album::certificates)});
}

Reply uploadSharePicture(const Call& call) {
    return success(separator::dash, {store(call, album::shares)});
}

Reply sharePictureExists(const Call& call) {
    return plain(call.uploads.holds(album::shares, call.form.text("filename")) ? "exists" : "notexists");
}

Reply broadcastCertificate(const Call& call) {
    const Student student = call.student();
    const QString number = messengerNumberOf(call.database, student);
    const QString path = call.form.text("cert_path");
    const QString name = path.section('/', -1);
    if (path != album::certificates + name || !call.uploads.holds(album::certificates, name))
        throw Refusal{"This certificate has not been uploaded."};
    if (number.isEmpty())
        throw Refusal{"There is no number to send it to."};
    call.outbox.send("broadcast", {{"to", number}, {"name", student.shownName}, {"picture", path}});
    return success(separator::dash, {"yes"});
}

Reply sendPost(const Call& call, const QString& picturePrefix) {
    const Student student = call.student();
    QJsonObject post = call.pairs({"stud_id", "share_type", "chapter", "level", "topic", "topic_id", "belt", "belttype",
                                   "postcert", "gift", "giftto", "category", "filename", "filename_topic"});
    if (!call.form.picture().isEmpty())
        post.insert("picture", store(call, album::shares, picturePrefix));
    call.database.run("UPDATE students SET has_posted = 1 WHERE id = ?", {student.id});
    call.outbox.send("post", post);
    return success();
}

Reply post(const Call& call) {
    return sendPost(call, {});
}

/// Share pictures are reused by name for everybody's posts, which a picture with a child's face must not be.
Reply postWithSelfie(const Call& call) {
    return sendPost(call, QString("selfie_%1_").arg(call.student().id));
}

/// The app posts only with the permission, so a post is the server's evidence of it.
Reply publishPermission(const Call& call) {
    return success(separator::caret, {yesOrNo(call.student().hasPosted)});
}

Reply congratulate(const Call& call) {
    QJsonObject card = call.pairs({"sid", "rid", "congratsvar"});
    card.insert("picture", store(call, album::shares));
    call.outbox.send("congratulation", card);
    return success();
}

} // namespace

Routes sharingRoutes() {
    return {
        {"save_img_cert_medal.php", uploadCertificate},
        {"send_cert_whatsapp.php", broadcastCertificate},
        {"savefbimg.php", uploadSharePicture},
        {"save_shot.php", uploadSharePicture},
        {"file_exists_check.php", sharePictureExists},
        {"share_auto.php", post},
        {"share_auto_img.php", post},
        {"share_on_fb.php", post},
        {"post_certificate_mobile.php", post},
        {"share_auto_demo.php", postWithSelfie},
        {"fbpermissions.php", publishPermission},
        {"sharecongratulateimg.php", congratulate},
    };
}

} // namespace velmora::server
