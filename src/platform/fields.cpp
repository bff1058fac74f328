/*
 * Reads numbers and nested lists out of texts, giving a defined result for malformed input.
 */
#include "platform/fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

double toNumber(const QString& text) {
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? number : std::nan("");
}

int toWhole(double number) {
    constexpr double limit = std::numeric_limits<int>::max();
    // NaN is handled first, as casting it to int is undefined; clamping does the same for large
    // values, so 1e12 gives 2147483647.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp(number, -limit, limit));
}

bool isWholeNumber(const QString& text) {
    const auto isDigit = [](QChar letter) { return letter >= u'0' && letter <= u'9'; };
    bool fits = false;
    text.toInt(&fits);
    // `toInt()` alone would accept a sign, as in "+5"; it also rejects the empty text, which
    // `all_of` would pass.
    return fits && std::ranges::all_of(text, isDigit);
}

Fields Fields::list(qsizetype index, const QString& separator) const {
    const QString field = (*this)[index];
    return field.isEmpty() ? Fields{} : split(field, separator);
}

} // namespace velmora
