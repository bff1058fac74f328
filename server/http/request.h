#pragma once

#include <QByteArray>
#include <QString>

namespace velmora::server {

/// A request as it came off the wire; only the path is decoded.
struct Request {
    QString origin;
    QString path;
    QByteArray query;
    QByteArray contentType;
    QByteArray body;
};

enum class HttpStatus {
    Ok = 200,
    Malformed = 400,
    NotFound = 404,
    WrongMethod = 405,
    TooLarge = 413,
    ServerError = 500
};

/// Thrown for a request that cannot be read at all.
struct BadRequest {
    HttpStatus status;
};

/// Thrown to turn a request down and undo its changes. The message is fit to be shown to the user.
struct Refusal {
    QString message;
};

} // namespace velmora::server
