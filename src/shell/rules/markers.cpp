/*
 * Checks phone numbers, cuts values out of text at a marker, and builds the invite address. The
 * functions keep no state, and a missing marker or field gives nullopt, which differs from a value
 * that is there but empty.
 */
#include "shell/rules/markers.h"

#include "platform/net/request.h"

#include <QUrl>

namespace velmora::shell {

// Compares with '0' to '9' because QChar::isDigit would also accept the digits of other scripts.
bool isPhoneNumber(const QString& text) {
    return text.size() == 10 &&
           std::ranges::all_of(text, [](QChar letter) { return letter >= u'0' && letter <= u'9'; });
}

bool isMobileNumber(const QString& text) {
    return isPhoneNumber(text) && text[0] != u'0';
}

// The offset counts from the marker's start, so it normally includes its length: "id=7-12" with
// "id=" and 3 gives "7-12", whose field 1 is "12".
std::optional<QString> textAtMarker(const QString& text, const QString& marker, int offset) {
    const qsizetype position = text.indexOf(marker);
    return position < 0 ? std::nullopt : std::optional(text.mid(position + offset));
}

std::optional<QString> fieldAtMarker(const QString& text, const QString& marker, int offset, int field) {
    const auto value = textAtMarker(text, marker, offset);
    const Fields fields = value ? Fields::split(*value, "-") : Fields();
    return field < fields.size() ? std::optional(fields[field]) : std::nullopt;
}

QString inviteAddress(const QString& page, const QString& inviteText, const QString& deviceId) {
    net::Pairs pairs;
    for (const QString& pair : inviteText.split('&', Qt::SkipEmptyParts)) {
        // Decoded and trimmed before the comparison, so "device%5Fid" is dropped as well.
        const QString name = QUrl::fromPercentEncoding(pair.section('=', 0, 0).toUtf8()).trimmed();
        if (name != "device_id")
            pairs.emplace_back(name, QUrl::fromPercentEncoding(pair.section('=', 1).toUtf8()));
    }
    pairs.emplace_back("device_id", deviceId);
    return net::get(page, pairs).url;
}

} // namespace velmora::shell
