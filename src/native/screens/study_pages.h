#pragma once

#include "native/screens/list_page.h"

// The pages behind the panels on which a task or a chapter is chosen.
namespace velmora::native {

void openAssignments(Desk& desk, const QString& studentId);
void openLearnChapters(Desk& desk, const QString& studentId);
void openWorksheetChapters(Desk& desk);
void openTaskChoice(Desk& desk, const QString& teacherId, const QString& studentId, const QString& studentName);

} // namespace velmora::native
