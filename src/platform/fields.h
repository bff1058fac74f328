#pragma once

#include <QStringList>

namespace velmora {

/// The number a text stands for, or NaN when it stands for none.
double toNumber(const QString& text);

/// The whole part of a number, held within the range of int; 0 for NaN.
int toWhole(double number);

/// Whether a text is nothing but digits, and few enough of them for an int.
bool isWholeNumber(const QString& text);

/// A list of texts that is safe to read at any index: past its ends it gives the empty text.
class Fields {
public:
    Fields() = default;
    Fields(QStringList texts) : texts_(std::move(texts)) {}
    Fields(std::initializer_list<QString> texts) : texts_(texts) {}

    static Fields split(const QString& text, const QString& separator) { return text.split(separator); }

    QString operator[](qsizetype index) const { return texts_.value(index); }
    /// A field as a whole number; 0 when it is none.
    int whole(qsizetype index) const { return toWhole(toNumber((*this)[index])); }
    /// A field that is itself a list. An empty field is an empty list.
    Fields list(qsizetype index, const QString& separator) const;

    /// Whether field 0 is the server's "success".
    bool success() const { return (*this)[0] == "success"; }
    int size() const { return static_cast<int>(texts_.size()); }
    bool isEmpty() const { return texts_.isEmpty(); }
    bool contains(const QString& text) const { return texts_.contains(text); }
    int indexOf(const QString& text) const { return static_cast<int>(texts_.indexOf(text)); }
    const QStringList& texts() const { return texts_; }
    auto begin() const { return texts_.begin(); }
    auto end() const { return texts_.end(); }
    bool operator==(const Fields&) const = default;

private:
    QStringList texts_;
};

} // namespace velmora
