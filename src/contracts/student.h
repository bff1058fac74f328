#pragma once

#include "platform/net/request.h"
#include "registry/keys/shell.h"

namespace velmora {

/// Whether the account in use was made on this start of the app.
inline bool signedUpNow() {
    return key::signup == "true";
}

inline bool isTeacher() {
    return key::user_type == "Teacher";
}

inline bool isTuitionStudent() {
    return key::user_type == "TuitionStudent";
}

/// Sets `class_id`, and `curclass` to that class's folder.
void setCurrentClass(const QString& classId);

/// Asks for the student details record, with `stud_id` in the body and the query.
net::Request studentDetailsRequest();

/// Asks for the same record as the profile screens do, with `getprofile`.
net::Request profileDetailsRequest();

/// A stored detail of a student as a screen shows it.
struct DetailInWords {
    QString words;
    bool told = false;
};

/// A missing detail (empty, or "none" as the server stores it) reads "Not told yet".
DetailInWords detailInWords(const QString& stored);

/// The stored gender in the name form's own words, "Boy" or "Girl".
DetailInWords genderInWords(const QString& stored);

/// Puts a student details record under its keys. False, and nothing stored, when the reply is a refusal.
bool storeStudentDetails(const net::Reply& reply);

} // namespace velmora
