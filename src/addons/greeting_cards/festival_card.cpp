/*
 * Builds a greeting card from one entry of the festivals table and the three sender details given
 * to setvars(). The constructor picks the entry and draws nothing; setvars() clears the card and
 * lays out the sky, the picture, the wish and the sender panel afresh, so a second call replaces
 * the first.
 */
#include "addons/greeting_cards/festival_card.h"

#include "ui/kit.h"

namespace velmora::greetings {
namespace {

// Blank text and the word "none" both count as missing, so neither takes up a line on the card.
bool given(const QString& text) {
    return !text.trimmed().isEmpty() && text != "none";
}

} // namespace

// at() throws for a number outside the table, and a negative one becomes a huge index that throws
// too.
FestivalCard::FestivalCard(int festival)
    : Clip(QRectF(QPointF(), GreetingCard::size)), festival_(festivals.at(std::size_t(festival))) {}

void FestivalCard::setvars(Node*, const QString& tutionname, const QString& paytmphone, const QString& tutionlocation) {
    clear();
    const QColor top = festival_.top, bottom = festival_.bottom;
    add<Drawing>(rect(), [top, bottom](QPainter& painter, QRectF area) {
        QLinearGradient sky(area.topLeft(), area.bottomLeft());
        sky.setColorAt(0, top);
        sky.setColorAt(1, bottom);
        painter.fillRect(area, sky);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 40));
        // The remainders scatter the rings without chance, so a repaint puts them back in place:
        // ring 6 lies at (262, 146) with radius 18.
        for (int ring = 0; ring < 12; ++ring)
            painter.drawEllipse(QPointF(40 + ring * 37 % 440, 60 + ring * 131 % 700), 8 + ring % 4 * 5,
                                8 + ring % 4 * 5);
    });
    add<Text>("Happy " + QString(festival_.title) + "!", QRectF(20, 40, 440, 90), ui::title(52, ui::white));
    auto& picture = add<Picture>(festival_.picture, QRectF(100, 150, 280, 280));
    ui::bob(picture, 2);
    add<Text>(festival_.wish, QRectF(40, 450, 400, 90), ui::body(30, ui::white));

    auto& sender = add<ui::Panel>(QRectF(30, 570, 420, 200), ui::paper, 28, 6);
    const QStringList lines = [&] {
        QStringList shown;
        for (const QString& line : {tutionname, tutionlocation, paytmphone})
            if (given(line))
                shown << line;
        return shown;
    }();
    sender.add<Text>("With best wishes from", QRectF(16, 12, 388, 42), ui::body(30, ui::muted));
    // The first detail given takes the large line, whichever it is: without a name, the location
    // stands here and the phone follows below.
    sender.add<Text>(lines.isEmpty() ? QString("your teacher") : lines.value(0), QRectF(16, 56, 388, 64),
                     ui::title(38));
    sender.add<Text>(lines.mid(1).join("  ·  "), QRectF(16, 124, 388, 60), ui::body(30));
}

} // namespace velmora::greetings
