#pragma once

#include "native/screens/list_page.h"

namespace velmora::native {

/// A teacher's home: their students, and what they can do for them.
class TeacherPanel final : public NativeScreen {
public:
    TeacherPanel(Desk& desk, QString teacherId, const QString& teacherCode, const QString& ownStudentId);

    void back() override { desk_.leaveWith("TEACHER_PANEL_EXIT"); }

private:
    void refresh() { students_.fetch("students", {{"teacher_id", teacherId_}}); }
    void fill(const QJsonObject& answer);
    void addStudent();
    void saveLocking(bool locked);
    void showLocking(bool locked);

    QString teacherId_;
    ui::Ribbon& ribbon_;
    FetchedList& students_;
    ui::TickBox& locking_;
};

} // namespace velmora::native
