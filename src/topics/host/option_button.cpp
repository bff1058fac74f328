/*
 * Draws the buttons that offer a question's options and shows their hover and pressed states. The
 * base class keeps the entry exactly as it was given, for comparison with the answer, while the
 * derived class decides how it looks: plain, with raised exponents or as a stacked fraction. Sizes
 * and colours come from registry keys at construction, so the layout must be stored there first.
 */
#include "topics/host/option_button.h"

#include "registry/keys/navigation.h"
#include "topics/host/exponent_markup.h"
#include "topics/host/question_keys.h"
#include "topics/host/stacked_fraction.h"
#include "ui/motion.h"
#include "ui/panels.h"

namespace velmora::topics {
namespace {

constexpr std::array positionColours{ui::blue, ui::orange, ui::green, ui::violet};

/// Small enough to fit the gap between two buttons.
constexpr double sponsorSide = 48;

QRectF sponsorBox() {
    const double height = key::oHeight();
    // With a height of 79 the side is 48; with a height of 20 it shrinks to 40.
    const double side = std::min(sponsorSide, height + 20);
    // Beside the option, a gap away, rather than over its edge.
    return around({-side / 2 - ui::controlGap, height / 2}, side, side);
}

} // namespace

OptionButton::OptionButton(const QString& entry, int position, QColor colour)
    : Slab(QString("option%1_mc").arg(position), QRectF(0, 0, key::oWidth(), key::oHeight()), colour), curoption(entry),
      curcounter(position), restingColour_(colour) {}

void OptionButton::onOver() {
    setColour(restingColour_.lighter(112));
}

void OptionButton::onOut() {
    setColour(restingColour_);
}

void OptionButton::onChosen() {
    chosen_ = true;
    setColour(restingColour_.darker(112));
    showPressed(true);
}

void OptionButton::showPressed(bool pressed) {
    // Once chosen, the button stays down even when the end of the tap asks for it to be released.
    Slab::showPressed(pressed || chosen_);
}

// `at` throws for a position outside 1 to 4, as there are four colours.
TextOption::TextOption(const QString& entry, int position, OptionFace kind)
    : OptionButton(entry, position, positionColours.at(position - 1)), adbox_(addNamed("adbox", sponsorBox())) {
    addGloss();
    const TextStyle style = ui::body(key::oTextSize(), QColor::fromRgb(key::oTextColor())).emboldened();
    // Stacked figures are set at 26 or larger: a text size of 20 becomes 26, while 30 stays.
    if (kind == OptionFace::Fraction)
        face.add<StackedFraction>(entry, face.rect().adjusted(0, 4, 0, -4), style.sized(std::max(style.size, 26)));
    else if (kind == OptionFace::Rich)
        face.addNamed<Text>("btntitle", "", face.rect().adjusted(4, 0, -4, 0), style)
            .setRichText(raiseExponents(entry));
    else
        face.addNamed<Text>("btntitle", entry, face.rect().adjusted(15, 0, -15, 0), style);

    // The picture is read once, here, so one that arrives later shows only on buttons made
    // afterwards. Without it `adbox_` stays empty but still exists for the hover tweens.
    if (const QImage sponsor = key::adImgBitmap[position - 1](); !key::addimage.isUnset() && !sponsor.isNull()) {
        adbox_.add<ui::Panel>(adbox_.rect(), ui::paper, 12);
        adbox_.addNamed<Picture>("clip", sponsor, adbox_.rect().adjusted(3, 3, -3, -3));
    }
}

void TextOption::onOver() {
    OptionButton::onOver();
    life().tween(adbox_, {.scale = 1.15});
}

void TextOption::onOut() {
    OptionButton::onOut();
    life().tween(adbox_, {.scale = 1});
}

} // namespace velmora::topics
