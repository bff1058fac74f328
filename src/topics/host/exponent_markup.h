#pragma once

#include <QString>

namespace velmora::topics {

/// In a question or an option, an exponent is whatever is set in this face.
inline constexpr const char* superscriptTag = "<font face='DO Zuvivavudod'>";

inline QString power(const QString& base, const QString& exponent) {
    return base + superscriptTag + exponent + "</font>";
}

inline QString power(int base, int exponent) {
    return power(QString::number(base), QString::number(exponent));
}

/// Markup that a `Text` shows with its exponents raised.
inline QString raiseExponents(QString markup) {
    const QString closing = "</font>";
    for (qsizetype start; (start = markup.indexOf(superscriptTag)) >= 0;) {
        if (const qsizetype end = markup.indexOf(closing, start); end >= 0)
            markup.replace(end, closing.size(), "</sup>");
        markup.replace(start, qstrlen(superscriptTag), "<sup>");
    }
    return markup;
}

} // namespace velmora::topics
