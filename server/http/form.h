#pragma once

#include "http/request.h"

#include <QHash>
#include <QStringList>

namespace velmora::server {

/// The pairs of a request's query and body, whatever content type it declares. The body's value wins.
class Form {
public:
    static constexpr qint64 largestNumber = 2'000'000'000;

    explicit Form(const Request& request);

    /// The value as sent; empty when it is absent.
    QString text(const QString& name) const { return pairs_.value(name); }
    /// A short one-line value without marks that turn its direction; empty when it is absent or one of the app's
    /// words for "unset".
    QString detail(const QString& name) const;
    /// As `detail`, but refuses with the message when there is none.
    QString required(const QString& name, const QString& message) const;
    /// Refuses anything but a whole number in the range.
    qint64 number(const QString& name, qint64 least = 0, qint64 most = largestNumber) const;
    /// The value's place among the choices; refuses any other.
    int choice(const QString& name, const QStringList& choices) const;
    /// The ids of a comma list, in their order; what is no number reads as 0.
    QList<qint64> ids(const QString& name) const;
    /// Refuses anything but ten digits that do not start with 0.
    QString phoneNumber(const QString& name) const;
    /// The body of an image upload; empty for a form.
    const QByteArray& picture() const { return picture_; }

private:
    void decode(const QByteArray& encoded);

    QHash<QString, QString> pairs_;
    QByteArray picture_;
};

} // namespace velmora::server
