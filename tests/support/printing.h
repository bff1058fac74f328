#pragma once

#include <QString>

#include <ostream>

/// Lets a failed expectation show a text as text.
inline void PrintTo(const QString& text, std::ostream* output) {
    *output << '"' << text.toStdString() << '"';
}
