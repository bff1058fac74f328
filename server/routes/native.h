#pragma once

#include "routes/call.h"

// What the routes of the native panels share.
namespace velmora::server {

/// Ids travel as text, as they stand in the app's registry.
inline QString idText(qint64 id) {
    return QString::number(id);
}

inline QString requiredName(const Call& call) {
    return call.form.required("name", "Please enter a name.");
}

/// The name, class and gender of a form that introduces a student.
inline Details introduction(const Call& call) {
    return {.name = requiredName(call),
            .gender = call.gender("gender"),
            .pickedClass = call.classId("class_id"),
            .ownClass = call.classId("class_id")};
}

} // namespace velmora::server
