// Uploaded pictures, and the posts and broadcasts that would carry them.
#include "model/phones.h"
#include "routes/routes.h"

namespace velmora::server {
namespace {

/// A picture is kept as its sender's own, under a name that no other account's upload can take.
QString store(const Call& call, const Student& sender, const char* album, const QString& prefix = {}) {
    return call.uploads.store(album, sender.id, prefix + call.form.text("filename"), call.form.picture());
}

Reply uploadCertificate(const Call& call) {
    const Student student = call.student();
    call.keepMessage("certificate", {"filename", "share_type", "belt", "topic_id"});
    return success(separator::dash, {store(call, student, album::certificates)});
}

Reply uploadSharePicture(const Call& call) {
    return success(separator::dash, {store(call, call.student(), album::shares)});
}

Reply sharePictureExists(const Call& call) {
    const bool held = call.uploads.holds(album::shares, call.student().id, call.form.text("filename"));
    return plain(held ? "exists" : "notexists");
}

Reply broadcastCertificate(const Call& call) {
    const Student student = call.student();
    const QString number = messengerNumberOf(call.database, student);
    const QString path = call.form.text("cert_path");
    const QString name = path.section('/', -1);
    // Only the student's own certificate goes out in her name.
    if (path != album::certificates + name || name != Uploads::ownName(student.id, name) ||
        !call.uploads.holds(album::certificates, student.id, name))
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
    const QString kept = call.form.text("filename_topic");
    if (!call.form.picture().isEmpty())
        post.insert("picture", store(call, student, album::shares, picturePrefix));
    else if (call.uploads.holds(album::shares, student.id, kept))
        // A post without a picture uses the one that the student sent before under this name.
        post.insert("picture", album::shares + Uploads::ownName(student.id, kept));
    call.database.run("UPDATE students SET has_posted = 1 WHERE id = ?", {student.id});
    call.outbox.send("post", post);
    return success();
}

Reply post(const Call& call) {
    return sendPost(call, {});
}

/// A student's share pictures are reused by name for her later posts, which a picture with her face must not be.
Reply postWithSelfie(const Call& call) {
    return sendPost(call, "selfie_");
}

/// The app posts only with the permission, so a post is the server's evidence of it.
Reply publishPermission(const Call& call) {
    return success(separator::caret, {yesOrNo(call.student().hasPosted)});
}

/// A card goes out from the student whose device sends it, to any student.
Reply congratulate(const Call& call) {
    const Student sender = call.student("sid");
    call.anyStudent("rid");
    QJsonObject card = call.pairs({"sid", "rid", "congratsvar"});
    card.insert("picture", store(call, sender, album::shares));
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
