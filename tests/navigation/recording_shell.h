/*
 * Stands in for the shell behind the main module and turns calls on it into two lists of strings
 * that a test can compare. Requests for panels, sharing and data land in `calls` by method name,
 * tracked events land in `events` by their text, and log lines are dropped. Nothing is opened or
 * sent, so a test sees what was asked for and in what order, but no effect of it.
 */
#pragma once

#include "contracts/shell_root.h"

namespace velmora {

/// Takes the shell's place and notes what the main module asks of it.
struct RecordingShell final : Node, ShellRoot {
    // Both trackers write to the same list, which keeps their common order but not which of the
    // two was used.
    void attrack(const QString& event) override { events << event; }
    void vxtrack(const QString& event) override { events << event; }
    // `__func__` is the bare method name, here "updateEventCounts". Arguments are not noted, so
    // two calls that differ only in them look alike.
    void updateEventCounts(const QString&) override { calls << __func__; }
    void viewStudentsPanel() override { calls << __func__; }
    void viewStudentsPanelVoice() override { calls << __func__; }
    void viewTeachersPanel() override { calls << __func__; }
    void viewExpertPanel() override { calls << __func__; }
    void selectboard() override { calls << __func__; }
    void getschoolinfo() override { calls << __func__; }
    void getOlympiadStudentInfo() override { calls << __func__; }
    void openTarvin3DPanel() override { calls << __func__; }
    void getScoreToppers(const QString&) override { calls << __func__; }
    void getFunzoneToppers(const QString&) override { calls << __func__; }
    void getWCToppers(const QString&) override { calls << __func__; }
    void editWsText(const QString&) override { calls << __func__; }
    void get_teacher_studentdata(const QString&) override { calls << __func__; }
    void reloadaccounts() override { calls << __func__; }
    void onAppExitFn() override { calls << __func__; }
    void create_subfile() override { calls << __func__; }
    void onClick_ShareImage(const QImage&) override { calls << __func__; }
    void onClick_ShareEnrollmentImage(const QImage&) override { calls << __func__; }
    void onClick_ShareMedal(const QImage&) override { calls << __func__; }
    void onClick_ShareGreeting(const QImage&, const QString&) override { calls << __func__; }
    void onClick_ShareBattleImage(const QImage&, const QString&) override { calls << __func__; }
    void onClick_ShareImage_puzzle(const QImage&) override { calls << __func__; }
    void onClick_ShareMessage() override { calls << __func__; }
    void onClick_ShareYoutubelinkMessage(int) override { calls << __func__; }
    void onClick_ShareGreetingFb(const QImage&, const QString&) override { calls << __func__; }
    void requestPublishActions() override { calls << __func__; }
    void postimgforpermissions() override { calls << __func__; }
    void mlog(const QString&) override {}
    void mtlog(const QString&) override {}
    void voilog(const QString&) override {}

    QStringList calls;
    QStringList events;
};

} // namespace velmora
