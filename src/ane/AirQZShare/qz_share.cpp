#include "ane/AirQZShare/qz_share.h"

#include <stdexcept>

namespace velmora {
namespace {

constexpr const char* statusCodes =
    "SHARE_COMPLETED SHARE_ERROR UPLOAD_CONTACTS_SUCCESS UPLOAD_CONTACTS_ERROR CAPTURE_STARTED CAPTURE_ERROR "
    "CONTACT_SELECTED CONTACT_CANCELLED USER_REGISTERED SUGGEST_DIALOG_CLOSED PROFILE_EDITED "
    "LOGIN_DIALOG_CLOSED SCHOOLINFO_COMPLETED SCHOOLINFO_ERROR PLAY_TOPIC SIGNUP_COMPLETED STUDENT_PRACTICE "
    "TEACHER_PRACTICE STUDENT_SELF_PRACTICE TEACHER_PANEL_EXIT STUDENT_PANEL_EXIT SHOW_GREETINGS "
    "NORMAL_STUDENT_PRACTICE UNKNOWN_STUDENT_PRACTICE LEARN_CHAPTER MY_GIFTS CERTIFICATES SHOPPING_MALL "
    "MY_PROFILE BEGIN_LOCKING_MODE END_LOCKING_MODE LIVE_BATTLE SWITCH_USER ACCOUNT_ADDED TTS_HINDI_SUPPORT "
    "TTS_UTTERANCE_STARTED TTS_UTTERANCE_FINISHED TTS_UTTERANCE_ERROR ON_EXPERT_SIGNUP ON_CREATE_WORKSHEET "
    "ON_MULTILINE_EDIT_DONE ON_OLYMPIAD_STUDENT_INFO";

std::unique_ptr<QZShare> instance;

} // namespace

QZShare::QZShare(ExtensionContext& context) : ExtensionWrapper(&context, QString(statusCodes).split(' ')) {}

QZShare& QZShare::getInstance() {
    if (!instance) {
        ExtensionContext* context = nativeSide().context(contextId);
        if (!context)
            throw std::runtime_error("QZShare is not supported on this platform!");
        instance.reset(new QZShare(*context));
    }
    return *instance;
}

void QZShare::forgetInstance() {
    instance.reset();
}

void QZShare::showStudentPanel(const QString& studentName, double studentId, const QString& studentAlphaNumericId,
                               const QString& studentClass, const QString& linkage, const QString& schoolInfo,
                               bool isNewStudent, const QVariantList& extras) {
    call("showStudentPanel", {studentId, studentAlphaNumericId, studentClass, linkage, schoolInfo, isNewStudent,
                              studentName, QVariant(extras)});
}

void QZShare::showTeacherZone(const QString& studentName, double studentId, const QString& studentAlphaNumericId,
                              const QString& studentClass, const QString& schoolInfo, bool isNewStudent,
                              const QString& latest_version) {
    call("showTeacherZone",
         {studentId, studentAlphaNumericId, studentClass, schoolInfo, isNewStudent, studentName, latest_version});
}

} // namespace velmora
