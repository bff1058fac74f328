#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace velmora::server {

/// A request as it came off the wire; only the path is decoded.
struct Request {
    QString origin;
    QString path;
    QByteArray query;
    QByteArray contentType;
    QByteArray body;
    /// The key that the device showed, if any.
    QByteArray deviceKey;
    /// The id of a save that the device may send again, if it gave one.
    QByteArray saveId;
    /// When the device made that save, in seconds since the epoch by its own clock, if it said.
    QByteArray saveMade;
};

enum class HttpStatus {
    Ok = 200,
    Malformed = 400,
    Forbidden = 403,
    NotFound = 404,
    WrongMethod = 405,
    TooLarge = 413,
    ServerError = 500,
    /// The disk is full: nothing that the request asked to keep could be kept.
    DiskFull = 507
};

/// Thrown for a request that cannot be read at all.
struct BadRequest {
    HttpStatus status;
};

/// Thrown for a request about an account that the asking device holds no key for.
struct Forbidden {};

/// Thrown when the disk has no room for what a request would keep.
struct DiskFull : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Thrown to turn a request down and undo its changes. The message is fit to be shown to the user.
struct Refusal {
    QString message;
};

} // namespace velmora::server
