#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

#include <optional>

namespace velmora::topics {

/// A blurred copy behind a text. With no offset it is a glow.
struct TextShadow {
    QColor colour;
    QPointF offset;
    double blur = 0;
};

/// What a module takes from its host's style set.
struct QuestionStyle {
    QString s_qfont;
    std::optional<TextShadow> s_qstyle1; ///< The drop shadow.
    std::optional<TextShadow> s_qstyle2; ///< The glow.

    /// `filters` is "distance,angle,colour,alpha,blur,..." and "colour,alpha,blur,..." joined by "-$-".
    static QuestionStyle parse(const QString& font, const QString& filters);
};

} // namespace velmora::topics
