#pragma once

#include <QStringList>

namespace velmora {

/// Hosts, ids, numbers and links. No default reaches anything outside this machine.
struct Settings {
    /// The product's server, as "https://name[:port]".
    QString host = "https://127.0.0.1";
    /// The server that keeps the certificate pictures.
    QString secondHost = host;

    QString socialAppId = "000000000000000";
    QString pushSenderNumber = "000000000000";
    QString supportPhone = "0000000000";
    int reminderHour = 18;
    /// The friends a lesson may name in its sentences.
    QStringList lessonNames{"Aarav",  "Diya",  "Kabir",  "Meera",  "Rohan", "Anaya",   "Vivaan",
                            "Saanvi", "Arjun", "Ishita", "Aditya", "Kavya", "Reyansh", "Myra"};

    QString basePath() const { return host + "/velmora/"; }
    QString secondBasePath() const { return secondHost + "/velmora/"; }
    QString downloadPage() const { return host + "/getapp"; }
    /// The app's page in the app store, where it is rated.
    QString appStorePage() const { return host + "/rateapp"; }
    QString teacherSignUpPage() const { return host + "/teachers/app_signup_teacher.php?rid=appsignup"; }
    QString defaultProfilePicture() const { return basePath() + "profilepic_dummy.jpg"; }
    QString messengerChatPage() const { return host + "/send"; }
    QString basisVideo() const { return basePath() + "videos/basis.mp4"; }
    /// Where each trick can be watched, in the order of the tricks list; at most eight.
    QStringList trickVideos() const { return {basePath() + "tricks_videos/eleven_times.mp4"}; }
};

Settings& settings();

} // namespace velmora
