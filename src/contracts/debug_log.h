#pragma once

#include <QString>

namespace velmora {

/// Lines kept in memory for a debugger to look at. Only the latest are kept, so a long run does not grow.
class DebugLog {
public:
    explicit DebugLog(QString separator = "\n") : separator_(std::move(separator)) {}

    void operator()(const QString& line) {
        text_ += line + separator_;
        if (text_.size() > 2 * keptLength)
            text_ = text_.right(keptLength);
    }
    void clear() { text_.clear(); }
    const QString& text() const { return text_; }

private:
    static constexpr qsizetype keptLength = 16'000;

    QString separator_;
    QString text_;
};

} // namespace velmora
