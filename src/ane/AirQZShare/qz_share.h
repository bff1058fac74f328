#pragma once

#include "ane/extension_wrapper.h"

#include <QImage>

namespace velmora {

using QZShareEvent = ExtensionEvent;

/// The native extension's sharing, device values, panels, forms and speech.
class QZShare final : public ExtensionWrapper {
public:
    static constexpr const char* contextId = "com.corvantis.ane.AirQZShare";

    /// Throws, and keeps no instance, when the context cannot be made.
    static QZShare& getInstance();
    static void forgetInstance();

    // The device
    QString getUniquePsuedoId() { return call("getUniquePsuedoId").toString(); }
    QString getInstallReferrer() { return call("getInstallReferrer").toString(); }
    QString getIMEI() { return call("getIMEI").toString(); }
    int getAndroidVersion() { return call("getAndroidVersion").toInt(); }
    int getVolume() { return call("getVolume").toInt(); }
    void setVolume(double volume) { call("setVolume", {volume}); }
    void fullVolume() { call("fullVolume"); }
    void restoreVolume() { call("restoreVolume"); }
    void launcher() { call("launcher"); }
    void webClient(const QString& url) { call("webClient", {url}); }
    void qz_marshall(const QString& functionName, const QVariant& data) { call("qz_marshall", {functionName, data}); }

    // Sharing
    void share(const QString& message, const QImage& picture) { call("share", {message, picture}); }
    void shareWhatsApp(const QString& message, const QImage& picture) { call("shareWhatsApp", {message, picture}); }
    void shareImageFB(const QString& message, const QImage& picture) { call("shareImageFB", {message, picture}); }
    void shareMessageWhatsApp(const QString& message) { call("shareMessageWhatsApp", {message}); }
    void shareMessageFB(const QString& message) { call("shareMessageFB", {message}); }
    void shareVideoWhatsApp(const QString& message, const QString& videoFilePath) {
        call("shareVideoWhatsApp", {message, videoFilePath});
    }
    void shareVideoFB(const QString& message, const QString& videoFilePath) {
        call("shareVideoFB", {message, videoFilePath});
    }
    void setShareImgBitmap(const QImage& picture) { call("setShareImgBitmap", {picture}); }
    void startCapture() { call("startCapture"); }
    void stopCapture() { call("stopCapture"); }
    QString getCapturedFilepath() { return call("getCapturedFilepath").toString(); }

    // Panels
    void setParentType(const QString& parent) { call("setParentType", {parent}); }
    void showTeacherPanel(const QString& teacherId, const QString& teacherAlphaNumericId,
                          const QString& studentAlphaNumericId, const QString& linkage) {
        call("showTeacherPanel", {teacherId, teacherAlphaNumericId, studentAlphaNumericId, linkage});
    }
    void showStudentPanel(const QString& studentName, double studentId, const QString& studentAlphaNumericId,
                          const QString& studentClass, const QString& linkage, const QString& schoolInfo,
                          bool isNewStudent, const QVariantList& extras = {});
    void showTeacherZone(const QString& studentName, double studentId, const QString& studentAlphaNumericId,
                         const QString& studentClass, const QString& schoolInfo, bool isNewStudent,
                         const QString& latest_version);

    // Forms and lists
    void showTeacherSignup(const QString& url) { call("showTeacherSignup", {url}); }
    void showExpertSignup(const QString& parameter) { call("showExpertSignup", {parameter}); }
    void getSchoolInfo(double studentId) { call("getSchoolInfo", {studentId}); }
    void selectBoard(double studentId) { call("selectBoard", {studentId}); }
    void showOlympiadStudentInfo(double studentId) { call("showOlympiadStudentInfo", {studentId}); }
    void openTarvin3d(double studentId) { call("openTarvin3d", {studentId}); }
    void editMultiLineText(const QString& text) { call("editMultiLineText", {text}); }
    void showTopicToppers(double studentId, double topicId, const QString& filter) {
        call("showTopicToppers", {studentId, topicId, filter});
    }
    void showFunzoneToppers(double studentId, const QString& funzoneId) {
        call("showFunzoneToppers", {studentId, funzoneId});
    }
    void showWeeklyOlympiadToppers(double studentId, const QString& contestId) {
        call("showWeeklyOlympiadToppers", {studentId, contestId});
    }
    void showToppers(double studentId, const QString& filter) { call("showToppers", {studentId, filter}); }
    void showSectionToppers() { call("showSectionToppers"); }
    void showTuitionsNearMe(double studentId, const QString& studentAlphaNumericId) {
        call("showTuitionsNearMe", {studentId, studentAlphaNumericId});
    }

    // Speech
    void TTS_Speak(const QString& speech, const QString& language, const QString& country, double pitch,
                   double speechRate, const QString& utteranceId) {
        call("TTS_Speak", {speech, language, country, pitch, speechRate, utteranceId});
    }
    void TTS_SpeakHindi(const QString& speech, double pitch, double speechRate, const QString& utteranceId) {
        call("TTS_SpeakHindi", {speech, pitch, speechRate, utteranceId});
    }
    bool TTS_IsSpeaking() { return call("TTS_IsSpeaking").toBool(); }
    bool TTS_isHindiSupported() { return call("TTS_isHindiSupported").toBool(); }
    void TTS_Stop() { call("TTS_Stop"); }
    void TTS_prepareHindiVoice() { call("TTS_prepareHindiVoice"); }
    void TTS_PrepareIndianEnglish() { call("TTS_PrepareIndianEnglish"); }

    // Contacts
    void uploadContacts() { call("uploadContacts"); }
    void selectContacts() { call("selectContacts"); }
    void selectSingleContact() { call("selectSingleContact"); }
    void referContact() { call("referContact"); }
    QVariantList getContacts() { return call("getContacts").toList(); }
    void invite(double studentId) { call("doInvite", {studentId}); }

    // The community product
    void plovSignup() { call("plovSignup"); }
    void plovSearch() { call("plovSearch"); }
    void hollin_AddIndividual() { call("hollin_AddIndividual"); }
    void hollin_ViewMembers() { call("hollin_ViewMembers"); }
    void hollin_SuggestMembers() { call("hollin_SuggestMembers"); }
    void hollin_ViewMessages() { call("hollin_ViewMessages"); }
    void hollin_ViewReferrals() { call("hollin_ViewReferrals"); }
    void hollin_ViewForum() { call("hollin_ViewForum"); }
    void hollin_ViewChats() { call("hollin_ViewChats"); }
    void hollin_EditProfile() { call("hollin_EditProfile"); }
    void hollin_CreateOrganisation() { call("hollin_CreateOrganisation"); }
    void hollin_SearchOrganisations() { call("hollin_SearchOrganisations"); }
    void hollin_MyOrganisations() { call("hollin_MyOrganisations"); }
    void hollin_Login() { call("hollin_Login"); }
    void hollin_MyOrg() { call("hollin_MyOrg"); }
    bool getSignupStatus() { return call("hollin_getSignupStatus").toBool(); }
    bool getReferalStatus() { return call("hollin_getReferralStatus").toBool(); }
    bool isLoggedIn() { return call("isLoggedIn").toBool(); }
    bool isAutoJoin() { return call("isAutoJoin").toBool(); }
    QString getUserId() { return call("getUserId").toString(); }

private:
    explicit QZShare(ExtensionContext& context);
};

} // namespace velmora
