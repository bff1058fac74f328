#pragma once

#include "ui/buttons.h"

namespace velmora::topics {

/// A slab of `oWidth` by `oHeight` that answers with one entry of the option list.
class OptionButton : public ui::Slab {
public:
    OptionButton(const QString& entry, int position, QColor colour);

    virtual void onOver();
    virtual void onOut();
    /// The button was tapped, and stays pressed. It shows no verdict: what follows is the question host's.
    virtual void onChosen();

    const QString curoption;
    /// Its position in the panel, from 1.
    const int curcounter;

private:
    void showPressed(bool pressed) override;

    QColor restingColour_;
    bool chosen_ = false;
};

enum class OptionFace { Plain, Rich, Fraction };

/// An option in words or figures, with the sponsor's picture beside it.
class TextOption final : public OptionButton {
public:
    TextOption(const QString& entry, int position, OptionFace kind);

    void onOver() override;
    void onOut() override;

private:
    Node& adbox_;
};

} // namespace velmora::topics
