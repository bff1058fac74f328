#pragma once

#include "http/request.h"

#include <QJsonObject>
#include <concepts>
#include <functional>
#include <vector>

namespace velmora::server {

struct Reply {
    QByteArray body;
    QByteArray contentType = "text/plain; charset=utf-8";
    HttpStatus status = HttpStatus::Ok;
    /// A key given to the device with this reply, outside the body.
    QByteArray deviceKey;
};

/// What the fields of a reply, or the entries of a list inside one, are joined by.
namespace separator {
inline constexpr auto dash = "-$-";
inline constexpr auto wide = "-$^$-";
inline constexpr auto caret = "^-^";
inline constexpr auto date = "-^-";
inline constexpr auto dollar = "$";
inline constexpr auto comma = ",";
} // namespace separator

/// One value of a reply. Whatever text it is made from, it cannot be taken for a separator.
class Field {
public:
    Field(const QString& text);
    Field(const char* text) : Field(QString(text)) {}
    template <std::integral Number>
    Field(Number number) : text_(QString::number(number)) {}

    static Field list(const char* separator, const std::vector<Field>& entries);
    const QString& text() const { return text_; }

private:
    Field() = default;

    QString text_;
};

/// A list with one entry for each item: a member of it, or what a function makes of it.
template <typename Items, typename Entry>
Field listOf(const char* separator, const Items& items, Entry entry) {
    std::vector<Field> entries;
    for (const auto& item : items)
        entries.emplace_back(std::invoke(entry, item));
    return Field::list(separator, entries);
}

inline QString yesOrNo(bool yes) {
    return yes ? "yes" : "no";
}

inline QString orNone(const QString& text) {
    return text.isEmpty() ? "none" : text;
}

Reply plain(const Field& field);
/// "success" and then the fields.
Reply success(const char* separator = separator::dash, std::vector<Field> fields = {});
/// "success" and then each field at its position; the positions left out hold "none".
Reply record(const char* separator, int size, const std::vector<std::pair<int, Field>>& fields);
Reply failure(const QString& message);

Reply jsonSuccess(QJsonObject values = {});
Reply jsonFailure(const QString& message);
/// A web page of plain paragraphs; all text is escaped.
Reply page(const QString& title, const QStringList& paragraphs);
Reply httpError(HttpStatus status);

} // namespace velmora::server
