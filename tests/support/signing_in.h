#pragma once

#include "support/journey.h"

// The first steps of most journeys, by taps.
namespace velmora {

inline constexpr const char* someNumber = "9000000001";

/// Types a number into the sign-up form and saves it.
void typeNumber(Journey& journey, const QString& number = someNumber);

/// A first launch, up to the class screen.
void signUp(Journey& journey, const QString& number = someNumber);

/// A launch as a student who has a name, a class and a school already, up to the student panel.
/// The first call makes that account on the server; later ones only start the app again.
void returnAsStudent(Journey& journey, const QString& classId = "2", const QString& name = "Asha Rao");

/// Signs up a teacher and starts the app again, up to the teacher panel.
void returnAsTeacher(Journey& journey, const QString& centre = "Bright Star Academy");

/// Adds a student in the teacher panel and gives the new id.
QString addStudent(Journey& journey, const QString& name, int classNumber, const QString& number = {});

/// Clears a topic's levels up to this one for the current account, one after the other as play saves them.
/// False when the server refused one.
bool clearLevels(Journey& journey, const QString& topic, int levels);

/// The one-time code that the server wrote last.
QString latestCode(Journey& journey);

} // namespace velmora
