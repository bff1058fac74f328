/*
 * Turns the host's font name and filter text into a question style, with the drop shadow taken
 * from the first list and the glow from the second.
 */
#include "topics/host/question_style.h"

#include "platform/fields.h"
#include "topics/host/angle_curve.h"
#include "topics/host/question.h"

namespace velmora::topics {
namespace {

/// Reads a colour, an alpha and a blur from the position `first` on.
std::optional<TextShadow> shadowOf(const Fields& values, int first, QPointF offset) {
    bool isColour = false;
    QColor colour = QColor::fromRgb(values[first].toUInt(&isColour, 16));
    // A failed conversion gives 0, which would be black, so text that is not a hexadecimal number
    // leaves the effect out altogether.
    if (!isColour)
        return std::nullopt;
    colour.setAlphaF(std::clamp(values[first + 1].toFloat(), 0.0F, 1.0F));
    return TextShadow{colour, offset, values[first + 2].toDouble()};
}

} // namespace

QuestionStyle QuestionStyle::parse(const QString& font, const QString& filters) {
    const Fields both = Fields::split(filters, listSeparator);
    const Fields shadow = both.list(0, ",");
    // The first list opens with distance and angle, so its colour sits at position 2, while the
    // second list opens with the colour itself.
    return {font, shadowOf(shadow, 2, towards(shadow.whole(1), shadow.whole(0))), shadowOf(both.list(1, ","), 0, {})};
}

} // namespace velmora::topics
