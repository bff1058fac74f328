#pragma once

#include "native/desk.h"

// The forms that the app asks for. Each of them can be left without stranding the user.
namespace velmora::native {

void openTeacherSignUp(Desk& desk);
void openExpertSignUp(Desk& desk);
void openSchoolForm(Desk& desk, const QString& studentId);
void openBoardForm(Desk& desk, const QString& studentId);
void openOlympiadForm(Desk& desk, const QString& studentId);
void openEditor(Desk& desk, const QString& text);

} // namespace velmora::native
