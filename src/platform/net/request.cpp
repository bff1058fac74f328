/*
 * Builds whole requests from endpoints and pairs, and reads a file name or value back out of one.
 * The two sides must agree on percent-encoding: `valueIn` splits and decodes what `encode` wrote.
 */
#include "platform/net/request.h"

#include "platform/settings.h"

#include <QUrl>
#include <QUrlQuery>

namespace velmora::net {
namespace {

// An endpoint's own query is extended: "a.php?x=1" with y=2 gives "a.php?x=1&y=2".
QString addressOf(const QString& endpoint, const Pairs& query) {
    const QString url = endpoint.contains("://") ? endpoint : settings().basePath() + endpoint;
    return query.empty() ? url : url + (url.contains('?') ? '&' : '?') + encode(query);
}

} // namespace

QByteArray encode(const Pairs& pairs) {
    QByteArrayList encoded;
    // Encoded before joining, so a value "a&b" travels as "a%26b" and cannot split its pair.
    for (const Pair& pair : pairs)
        encoded.append(QUrl::toPercentEncoding(pair.name) + '=' + QUrl::toPercentEncoding(pair.value));
    return encoded.join('&');
}

QString fileOf(const Request& request) {
    return QUrl(request.url).fileName();
}

QString valueIn(const Request& request, const QString& name) {
    // Stays encoded until the pairs are split, or a %26 inside a value would cut it short.
    const QUrlQuery query(QUrl(request.url).query(QUrl::FullyEncoded));
    // The query wins over the body, even with an empty value.
    if (query.hasQueryItem(name))
        return query.queryItemValue(name, QUrl::FullyDecoded);
    // Only a form carries pairs in its body; an upload's bytes are a picture.
    if (request.contentType.startsWith("image/"))
        return {};
    return QUrlQuery(QString::fromLatin1(request.body)).queryItemValue(name, QUrl::FullyDecoded);
}

Form::Form(const QString& endpoint, Pairs body) : url_(endpoint), body_(std::move(body)) {}

// Replaces a query set earlier.
Form& Form::withQuery(Pairs query) {
    query_ = std::move(query);
    return *this;
}

Form& Form::asXml() {
    contentType_ = "text/xml";
    return *this;
}

// The base path is read at this conversion, not when the form is made.
Form::operator Request() const {
    return {"POST", addressOf(url_, query_), contentType_, encode(body_)};
}

Request get(const QString& endpoint, const Pairs& query) {
    return {"GET", addressOf(endpoint, query)};
}

Request imageUpload(const QString& endpoint, const Pairs& query, const QByteArray& jpeg) {
    return {"POST", addressOf(endpoint, query), "image/png", jpeg};
}

} // namespace velmora::net
