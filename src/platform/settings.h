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

    QString basePath() const { return host + "/velmora/"; }
    QString secondBasePath() const { return secondHost + "/velmora/"; }
    QString downloadPage() const { return host + "/getapp"; }
    QString teacherSignUpPage() const { return host + "/teachers/app_signup_teacher.php?rid=appsignup"; }
    QString defaultProfilePicture() const { return basePath() + "profilepic_dummy.jpg"; }
    QString messengerChatPage() const { return host + "/send"; }
    /// The product site's page about its olympiad.
    QString olympiadPage() const { return host + "/maths-olympiad"; }
    QString basisVideo() const { return basePath() + "videos/basis.mp4"; }
    /// Where each trick can be watched, in the order of the tricks list; at most eight.
    QStringList trickVideos() const { return {basePath() + "tricks_videos/eleven_times.mp4"}; }
};

Settings& settings();

} // namespace velmora
