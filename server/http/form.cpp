/*
 * Decodes a request's query and body into name and value pairs and gives handlers checked access
 * to them. The constructor reads the query first and the body second, so a repeated name ends up
 * with the body's value; an image body is kept as raw bytes instead. Undecodable or oversized
 * input throws BadRequest with a status, while a value that fails an accessor's check throws
 * Refusal with a message.
 */
#include "http/form.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <cctype>

namespace velmora::server {
namespace {

constexpr qsizetype largestForm = 256 * 1024;
constexpr qsizetype longestDetail = 120;
constexpr qsizetype mostIds = 500;

QString decodeText(QByteArray encoded) {
    const auto isHexDigit = [&encoded](qsizetype at) {
        return at < encoded.size() && std::isxdigit(static_cast<unsigned char>(encoded[at])) != 0;
    };
    // Each "%" needs two hex digits after it, so "%4" at the end or "%zz" is refused here before
    // the decoder sees it.
    for (auto at = encoded.indexOf('%'); at >= 0; at = encoded.indexOf('%', at + 1))
        if (!isHexDigit(at + 1) || !isHexDigit(at + 2))
            throw BadRequest{HttpStatus::Malformed};

    // Stateless makes a character cut off at the end count as an error instead of being held back
    // for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // "+" must become a space before the escapes are decoded, or an escaped plus would be lost:
    // "a+b%2Bc" gives "a b+c".
    const QByteArray bytes = QByteArray::fromPercentEncoding(encoded.replace('+', ' '));
    // The conversion takes place on assignment to a QString, so hasError means something only
    // after this line.
    QString text = utf8(bytes);
    if (utf8.hasError() || text.contains(QChar::Null))
        throw BadRequest{HttpStatus::Malformed};
    return text;
}

/// The marks that turn the direction of the text around them, by which a name could read as another in a list.
bool turnsDirection(QChar letter) {
    const char16_t code = letter.unicode();
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x200E ||
           code == 0x200F || code == 0x061C;
}

Refusal unusable(const QString& name) {
    return {"The value of " + name + " cannot be used."};
}

} // namespace

Form::Form(const Request& request) {
    decode(request.query);
    if (request.contentType.startsWith("image/"))
        picture_ = request.body;
    else
        decode(request.body);
}

void Form::decode(const QByteArray& encoded) {
    // The limit holds for the query and the body separately.
    if (encoded.size() > largestForm)
        throw BadRequest{HttpStatus::TooLarge};
    for (const QByteArray& pair : encoded.split('&')) {
        const auto equals = pair.indexOf('=');
        // Skips pairs without "=" or without a name. Only the first "=" splits, so "a=b=c" gives
        // "a" the value "b=c".
        if (equals > 0)
            pairs_.insert(decodeText(pair.first(equals)), decodeText(pair.mid(equals + 1)));
    }
}

QString Form::detail(const QString& name) const {
    static const QStringList unset{"none", "null", "undefined", "Click here"};
    QString value = text(name);
    // Marks go first so that the spaces around them collapse into one. The unset words are
    // compared after this cleaning, so " none " counts as unset too.
    value = value.removeIf(turnsDirection).simplified().left(longestDetail);
    return unset.contains(value) ? QString() : value;
}

QString Form::required(const QString& name, const QString& message) const {
    QString value = detail(name);
    if (value.isEmpty())
        throw Refusal{message};
    return value;
}

qint64 Form::number(const QString& name, qint64 least, qint64 most) const {
    bool isNumber = false;
    const qint64 value = text(name).toLongLong(&isNumber);
    // An absent value is empty text and no number, so it is refused rather than read as 0; so is
    // one too large for 64 bits.
    if (!isNumber || value < least || value > most)
        throw unusable(name);
    return value;
}

int Form::choice(const QString& name, const QStringList& choices) const {
    const auto place = choices.indexOf(text(name), 0);
    if (place < 0)
        throw unusable(name);
    return static_cast<int>(place);
}

QList<qint64> Form::ids(const QString& name) const {
    QList<qint64> ids;
    // Splitting empty text would yield one empty piece and thus the id 0. "7,x,9" gives 7, 0, 9,
    // keeping each id in its place.
    if (!text(name).isEmpty())
        for (const QString& id : text(name).split(','))
            ids << id.toLongLong();
    if (ids.size() > mostIds)
        throw unusable(name);
    return ids;
}

QString Form::phoneNumber(const QString& name) const {
    // No mobile number starts with 0, which only ever comes before one.
    static const QRegularExpression mobileNumber(R"(\A[1-9][0-9]{9}\z)");
    // Matches the raw text, so spaces or a country prefix are refused. \z, unlike $, does not let
    // a trailing line break through.
    if (!mobileNumber.match(text(name)).hasMatch())
        throw Refusal{"Please give a 10 digit mobile number."};
    return text(name);
}

} // namespace velmora::server
