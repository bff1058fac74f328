// What the app asks and tells after a sign-in.
#include "content/static_files.h"
#include "routes/routes.h"

#include <QRegularExpression>
#include <QVersionNumber>

namespace velmora::server {
namespace {

// Takes the first run of digits and dots, so "v2.10.3 beta" gives 2.10.3. Parts compare as
// numbers, which puts 2.10 above 2.9, and normalizing makes 2.0 equal to 2. Text without a digit
// gives an empty version, which is below any required version greater than zero.
QVersionNumber versionIn(const QString& text) {
    static const QRegularExpression numbers(R"(\d[\d.]*)");
    return QVersionNumber::fromString(numbers.match(text).captured()).normalized();
}

// The answer turns to no once the student has sent a chat request, even while the option is on.
// Both checkVersion and checkChat report it, so the two cannot disagree.
QString chatState(const Call& call) {
    const Student student = call.student();
    return yesOrNo(call.options.chat && !call.hasSent(student, message::chatRequest));
}

Reply checkVersion(const Call& call) {
    const bool outdated = versionIn(call.form.text("versionvar")) < versionIn(call.options.requiredVersion);
    return record(separator::comma, 5, {{1, yesOrNo(outdated)}, {2, chatState(call)}});
}

Reply checkChat(const Call& call) {
    return success(separator::dash, {chatState(call)});
}

// The text is stored as the form gives it, without passing through versionIn, so it may hold more
// than a bare number.
Reply saveVersion(const Call& call) {
    call.database.run("UPDATE students SET app_version = ? WHERE id = ?",
                      {call.form.detail("versionvar"), call.student().id});
    return success();
}

Reply savePushToken(const Call& call) {
    call.database.run("UPDATE students SET push_token = ? WHERE id = ?",
                      {call.form.text("token_id"), call.student().id});
    return success();
}

Reply shareSettings(const Call& call) {
    return record(separator::dash, 7,
                  {{1, call.address(sharePicturePath)},
                   {2, "I am winning maths belts with Velmora. Come and play too!"},
                   {6, call.address("about")}});
}

// Only position 3 carries a value here, and it follows the server's option alone, whoever asks.
Reply certificateFormSetting(const Call& call) {
    return record(separator::caret, 4, {{3, yesOrNo(call.options.fullDetails)}});
}

Reply aboutPage(const Call&) {
    return page("Velmora", {"Maths practice for children: pick a topic, play its levels, and win its nine belts from "
                            "White to Black."});
}

} // namespace

Routes startUpRoutes() {
    return {
        {"checkversion.php", checkVersion},
        {"checkchatstatus.php", checkChat},
        {"update_version.php", saveVersion},
        {"send_tokenid.php", savePushToken},
        {"getshareimages.php", shareSettings},
        {"bgprocess_ajax.php", certificateFormSetting},
        {"about", aboutPage},
    };
}

} // namespace velmora::server
