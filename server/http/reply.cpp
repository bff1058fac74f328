/*
 * Turns values into reply bodies: fields joined by a separator, compact JSON or a small web page,
 * all as UTF-8. The field replies build on one another, from `record` through `success` to
 * `Field::list` and `plain`. Text loses the characters of the separators when a Field is made from
 * it, so joining needs no escaping.
 */
#include "http/reply.h"

#include <QJsonDocument>
#include <QStringList>

namespace velmora::server {
namespace {

Reply json(const QJsonObject& object) {
    return {QJsonDocument(object).toJson(QJsonDocument::Compact), "application/json"};
}

} // namespace

// Every separator but the comma holds one of these two characters.
Field::Field(const QString& text) : text_(QString(text).remove('$').remove('^')) {}

Field Field::list(const char* separator, const std::vector<Field>& entries) {
    // Fields may contain commas, so these are replaced only here: "a, b" and "a,b" both become "a
    // b".
    const bool byComma = QLatin1String(separator) == QLatin1String(separator::comma);
    QStringList texts;
    for (const Field& entry : entries)
        texts << (byComma ? QString(entry.text_).replace(", ", " ").replace(',', ' ') : entry.text_);
    Field joined;
    // Set directly, because the public constructor would strip the separators again.
    joined.text_ = texts.join(QLatin1String(separator));
    return joined;
}

Reply plain(const Field& field) {
    return {field.text().toUtf8()};
}

Reply success(const char* separator, std::vector<Field> fields) {
    fields.insert(fields.begin(), "success");
    return plain(Field::list(separator, fields));
}

Reply record(const char* separator, int size, const std::vector<std::pair<int, Field>>& fields) {
    // The size counts "success", which holds position 0. Size 4 with only position 2 given yields
    // success, none, the field, none. A position outside 1 to size - 1 makes `at` throw.
    std::vector<Field> placed(size - 1, "none");
    for (const auto& [position, field] : fields)
        placed.at(position - 1) = field;
    return success(separator, placed);
}

Reply failure(const QString& message) {
    return plain(Field::list(separator::dash, {"failed", message}));
}

Reply jsonSuccess(QJsonObject values) {
    // Replaces any "ok" the caller has put in.
    values.insert("ok", true);
    return json(values);
}

Reply jsonFailure(const QString& message) {
    return json({{"ok", false}, {"error", message}});
}

Reply page(const QString& title, const QStringList& paragraphs) {
    QString html = QString("<!DOCTYPE html>\n<html lang=\"en\"><meta charset=\"utf-8\"><title>%1</title>\n"
                           "<body style=\"font: 20px Quicksand, sans-serif; color: #23204A; background: #FFFDF7; "
                           "max-width: 40em; margin: 2em auto\">\n<h1>%1</h1>\n")
                       .arg(title.toHtmlEscaped());
    for (const QString& paragraph : paragraphs)
        html += "<p>" + paragraph.toHtmlEscaped() + "</p>\n";
    return {(html + "</body></html>\n").toUtf8(), "text/html; charset=utf-8"};
}

Reply httpError(HttpStatus status) {
    Reply reply = plain("refused");
    reply.status = status;
    return reply;
}

} // namespace velmora::server
