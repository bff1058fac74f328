#pragma once

#include "native/desk.h"
#include "ui/kit.h"

namespace velmora::native {

/// A student's home, and with a few other entries the teacher zone of a subject expert.
class StudentPanel final : public NativeScreen {
public:
    struct Student {
        QString id;
        QString code;
        QString classId;
        QString name;
        bool isNew = false;
        bool isExpert = false;
    };

    /// `page` is "assignments" or "schoolwork" to open on that page.
    StudentPanel(Desk& desk, Student student, const QString& page);

    void back() override { desk_.leaveWith("STUDENT_PANEL_EXIT"); }

private:
    void addEntries();
    void showCard(const QJsonObject& account);
    void refresh();
    void practise();
    void addAccount();

    Student student_;
    Node* card_;
    bool hasTeacher_ = false;
};

} // namespace velmora::native
