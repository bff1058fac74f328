#pragma once

#include "registry/key.h"

#include <QImage>

namespace velmora {

/// What the shell does for every module: usage events, native panels, accounts and sharing.
class ShellRoot {
public:
    virtual ~ShellRoot() = default;

    // Usage events
    virtual void attrack(const QString& event) = 0;
    virtual void vxtrack(const QString& event) = 0;
    virtual void updateEventCounts(const QString& trackcode) = 0;

    // Native panels and forms; they open over the app, which stays where it is
    virtual void viewStudentsPanel() = 0;
    virtual void viewStudentsPanelVoice() = 0;
    virtual void viewTeachersPanel() = 0;
    virtual void viewExpertPanel() = 0;
    virtual void selectboard() = 0;
    virtual void getschoolinfo() = 0; ///< Set `editschoolinfo` first: it says who is told when the form is done.
    virtual void getOlympiadStudentInfo() = 0;
    virtual void openTarvin3DPanel() = 0;
    virtual void getScoreToppers(const QString& filter) = 0;
    virtual void getFunzoneToppers(const QString& gameId) = 0;
    virtual void getWCToppers(const QString& contestId) = 0;
    virtual void editWsText(const QString& text) = 0;

    // Accounts and the app
    /// Puts another account in force, once the server has sent its record.
    virtual void get_teacher_studentdata(const QString& studentId) = 0;
    virtual void reloadaccounts() = 0;
    virtual void onAppExitFn() = 0;
    virtual void create_subfile() = 0;

    // The messenger
    virtual void onClick_ShareImage(const QImage& certificate) = 0;
    virtual void onClick_ShareEnrollmentImage(const QImage& certificate) = 0;
    virtual void onClick_ShareMedal(const QImage& certificate) = 0;
    virtual void onClick_ShareGreeting(const QImage& picture, const QString& text) = 0;
    virtual void onClick_ShareBattleImage(const QImage& picture, const QString& text) = 0;
    virtual void onClick_ShareImage_puzzle(const QImage& picture) = 0;
    virtual void onClick_ShareMessage() = 0;
    virtual void onClick_ShareYoutubelinkMessage(int trickIndex) = 0;

    // The social network
    virtual void onClick_ShareGreetingFb(const QImage& picture, const QString& text) = 0;
    virtual void requestPublishActions() = 0;
    virtual void postimgforpermissions() = 0;

    // Debug logs
    virtual void mlog(const QString& text) = 0;
    virtual void mtlog(const QString& text) = 0;
    virtual void voilog(const QString& text) = 0;
};

namespace key {
inline constexpr ServiceKey<ShellRoot> tarvin{"tarvin"};
inline constexpr ServiceKey<ShellRoot> main_tarvin{"main_tarvin"};
} // namespace key

} // namespace velmora
