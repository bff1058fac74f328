#pragma once

#include "registry/keys/play.h"

namespace velmora {

/// What a question module reports to: the main root, or the weekly contest screen.
class QuestionHost {
public:
    virtual ~QuestionHost() = default;

    /// The name of the style set for a module of the kind "text" or "maths".
    virtual QString getStyleFn(const QString& kind) = 0;
    /// The one answer of a question: "r" is right, anything else wrong. The next question may be asked before this
    /// returns.
    virtual void updateCoins(const QString& result) = 0;
    virtual void playPositiveSound(int number) = 0;
    virtual void playNegativeSound(int number) = 0;
    /// The student has read the worked answer.
    virtual void checkforlivesafterans() = 0;
    virtual void showsrpbtns() = 0;
    virtual void sltlog(const QString& text) = 0;
    virtual void nslog(const QString& text) = 0;
    virtual void setslotcentre() = 0;
    /// Whether a module may animate: "no" while the slot machine is off, as on a qualifier level.
    QString getAnimate() const { return key::slotsrun.text() == "no" ? "no" : "yes"; }
};

namespace key {
inline constexpr ServiceKey<QuestionHost> base{"base"};
inline constexpr ServiceKey<QuestionHost> wcbase{"wcbase"};
} // namespace key

} // namespace velmora
