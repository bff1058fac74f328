#pragma once

#include "platform/fields.h"

#include <functional>
#include <vector>

namespace velmora::net {

/// A name and its value: a text, a whole number, or anything with a `text()`, such as a registry key.
struct Pair {
    Pair(QString name, QString value) : name(std::move(name)), value(std::move(value)) {}
    Pair(QString name, const char* value) : Pair(std::move(name), QString(value)) {}
    Pair(QString name, int value) : Pair(std::move(name), QString::number(value)) {}
    template <class Source>
    requires requires(Source source) { source.text(); }
    Pair(QString name, const Source& source) : Pair(std::move(name), source.text()) {}

    QString name;
    QString value;
};

using Pairs = std::vector<Pair>;

/// The pairs percent-encoded and joined, for a query or a form body.
QByteArray encode(const Pairs& pairs);

struct Request {
    QByteArray method = "GET";
    QString url;
    QByteArray contentType;
    QByteArray body;
    /// A kept save's own id, the same on every try, by which the server knows a save that it has taken in already.
    QByteArray saveId;
    /// When a kept save was made, in seconds since the epoch by the app's clock, sent with it on every try so that the
    /// server dates it by when it was won rather than by when it arrived; 0 for one kept before saves carried it.
    qint64 madeAt = 0;
};

/// The file that a request asks for, without its folder or query, as "update_streaks.php".
QString fileOf(const Request& request);

/// The value of a pair that a request carries in its query or its form body; empty when it carries none.
QString valueIn(const Request& request, const QString& name);

/// A form request. Its values are taken when it is made.
class Form {
public:
    /// `endpoint` is a file under the product's base path, or a whole address.
    explicit Form(const QString& endpoint, Pairs body = {});

    /// Repeats the body's pairs in the query string.
    Form& alsoInQuery() { return withQuery(body_); }
    Form& withQuery(Pairs query);
    /// Declares the content type "text/xml"; the body is a form all the same.
    Form& asXml();

    operator Request() const;

private:
    QString url_;
    Pairs body_;
    Pairs query_;
    QByteArray contentType_ = "application/x-www-form-urlencoded";
};

/// A GET of an endpoint or address.
Request get(const QString& endpoint, const Pairs& query = {});

/// An image upload: JPEG bytes as the body, the parameters in the query string.
Request imageUpload(const QString& endpoint, const Pairs& query, const QByteArray& jpeg);

/// What came back. After a network or HTTP error `ok` is false and there are no bytes, so it reads as a refusal.
struct Reply {
    bool ok = false;
    QByteArray bytes;
    /// The HTTP status; 0 when no server answered, or when the reply did not come over HTTP.
    int status = 0;

    /// Whether the server took the request in, as opposed to being out of reach, out of time or in trouble itself.
    bool reachedServer() const { return ok || (status > 0 && status < 500); }

    /// Whether the server answered that its disk is full, so that nothing it was asked to keep could be kept.
    bool serverDiskFull() const { return status == diskFullStatus; }
    static constexpr int diskFullStatus = 507;

    QString text() const { return QString::fromUtf8(bytes); }
    Fields fields(const QString& separator = "-$-") const { return Fields::split(text(), separator); }
};

using Handler = std::function<void(const Reply&)>;

} // namespace velmora::net
