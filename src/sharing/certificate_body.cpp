/*
 * Draws the certificate sheet and fills in its words. The frame, laurels, rules and seal are
 * painted in the sheet's own coordinates, and the text boxes are placed to match them, so moving
 * one means moving the other. The constructor leaves the changing lines empty; writeBelt fills
 * them from the belt and the registry, and writeName can redo the name alone.
 */
#include "sharing/certificate_body.h"

#include "contracts/belts.h"
#include "registry/keys/navigation.h"
#include "registry/keys/shell.h"
#include "ui/kit.h"

namespace velmora {
namespace {

constexpr QColor oldGold{0xD9, 0xA4, 0x21};
constexpr QPointF sealCentre(400, 508);

void paintFrame(QPainter& painter, QRectF page, QColor colour) {
    painter.fillRect(page, colour);
    painter.setBrush(ui::gold);
    for (int x = 20; x < page.width(); x += 20)
        for (const double y : {11.0, page.height() - 11})
            painter.drawEllipse(QPointF(x, y), 2.5, 2.5);
    for (int y = 20; y < page.height(); y += 20)
        for (const double x : {11.0, page.width() - 11})
            painter.drawEllipse(QPointF(x, y), 2.5, 2.5);
    ui::paintSlab(painter, page.adjusted(22, 22, -22, -22), ui::paper, 14);

    const QRectF rule = page.adjusted(34, 34, -34, -34);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(oldGold, 2.5));
    painter.drawRect(rule);
    // Only the quarter of each corner circle inside the rule shows. The clip is not lifted
    // afterwards, so the laurels, lines and seal painted next are also cut off at the rule.
    painter.setClipRect(rule, Qt::IntersectClip);
    for (const QPointF corner : {rule.topLeft(), rule.topRight(), rule.bottomLeft(), rule.bottomRight()}) {
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(corner, 40, 40);
        painter.setBrush(colour);
        painter.drawEllipse(corner, 28, 28);
    }
}

/// A branch of laurel that curves up beside the emblem, on the left for a `side` of -1.
void paintLaurel(QPainter& painter, double side) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(oldGold);
    for (int pair = 0; pair < 6; ++pair) {
        for (const int outward : {-1, 1}) {
            painter.save();
            painter.translate(400 + side * 104, 180);
            // The scale mirrors the branch for a side of -1, so both sides share the same angles.
            painter.scale(side, 1);
            // The pairs of leaves sit on an arc of radius 58, at 62, 43, 24, 5, -14 and -33
            // degrees. The second rotation then tilts the two leaves of a pair 32 degrees apart
            // from the arc's line, one each way.
            painter.rotate(62 - pair * 19);
            painter.translate(58, 0);
            painter.rotate(outward * 32);
            painter.drawEllipse(QRectF(-4.5, -22, 9, 22));
            painter.restore();
        }
    }
}

void paintSeal(QPainter& painter) {
    // Must be even: outer points at 49 alternate with inner ones at 43, and an odd count would put
    // two outer points side by side where the ring closes. 48 points make 24 teeth.
    constexpr int points = 48;
    QPolygonF rosette;
    for (int point = 0; point < points; ++point)
        rosette << sealCentre + QLineF::fromPolar(point % 2 ? 43 : 49, 360.0 * point / points).p2();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::gold);
    painter.drawPolygon(rosette);
    painter.setPen(QPen(oldGold, 2));
    painter.setBrush(ui::paper);
    painter.drawEllipse(sealCentre, 36, 36);
    Picture::draw(painter, "tiger-face", around(sealCentre, 54, 54));
}

void paintSheet(QPainter& painter, QRectF page, QColor colour) {
    paintFrame(painter, page, colour);
    paintLaurel(painter, -1);
    paintLaurel(painter, 1);
    painter.setPen(QPen(oldGold, 2));
    // The long line runs just under the name, whose box ends at y 340, and the short ones just
    // under the date and the signature, above their captions.
    painter.drawLines({QLineF(170, 342, 630, 342), QLineF(110, 516, 300, 516), QLineF(500, 516, 690, 516)});
    paintSeal(painter);
}

} // namespace

// Members are initialised in the order the class declares them, so emblem has to be declared
// before the texts for the artwork to be added first and lie beneath them.
certmc_786::certmc_786(const QString& heading, QColor colour)
    : Node(QRectF({}, sheet)), emblem(addArtwork(heading, colour)),
      belt_txt(addNamed<Text>("belt_txt", "", QRectF(290, 214, 220, 44), ui::title(34, colour))),
      stname(addNamed<Text>("stname", "", QRectF(90, 270, 620, 70), ui::title(54))),
      msg_txt(addNamed<Text>("msg_txt", "", QRectF(56, 348, 688, 78), ui::body(25))),
      date_txt(addNamed<Text>("date_txt", "", QRectF(110, 480, 190, 34), ui::title(26))),
      tutionname(addNamed<Text>("tutionname", "", QRectF(80, 424, 640, 32), ui::title(25, colour))) {}

Node& certmc_786::addArtwork(const QString& heading, QColor colour) {
    add<Drawing>(rect(), [colour](QPainter& painter, QRectF page) { paintSheet(painter, page, colour); });
    add<Text>(heading, QRectF(90, 50, 620, 60), ui::title(44, colour));
    add<Text>("Date", QRectF(110, 518, 190, 36), ui::body(25, ui::muted));
    add<Text>("Velmora", QRectF(500, 478, 190, 36), ui::title(30, colour));
    add<Text>("Awarded by", QRectF(500, 518, 190, 36), ui::body(25, ui::muted));
    return addNamed("emblem", QRectF(300, 116, 200, 100));
}

void certmc_786::fitInto(QRectF box) {
    // The smaller ratio wins, so the whole sheet fits undistorted: a box with half its width and
    // 0.6 of its height gives a scale of 0.5.
    setScale(std::min(box.width() / sheet.width(), box.height() / sheet.height()));
    setPos(box.center() - rect().center());
}

void certmc_786::writeBelt(const QString& belt) {
    // Removes the belt of an earlier call, so writing again replaces it.
    emblem.clear();
    emblem.addNamed<ui::Belt>("beltcolomc", QColor(beltAt(beltIndex(belt)).colour), emblem.rect());
    belt_txt.setText(belt + " Belt");
    writeName();
    // This line is rich text, so each inserted value is escaped; a "<" in a chapter name would
    // otherwise be read as markup. Passing all four values to one arg call also keeps a "%2"
    // inside a value from being filled in.
    msg_txt.setRichText(QString("Has achieved <b>%1 Belt</b> in %2<br>( %3 ) in class %4 Mathematics.")
                            .arg(belt.toHtmlEscaped(), key::selectedChapter().toHtmlEscaped(),
                                 key::stt().toHtmlEscaped(), key::class_id().toHtmlEscaped()));
    date_txt.setText(certificateDate());
}

void certmc_786::writeName() {
    // Without a name the line says where to give one, rather than making the certificate out to nobody.
    stname.setText(key::cert_name.isUnset() ? "Add your name in My profile" : key::cert_name());
}

QString certificateDate() {
    // The day comes from the app's own clock at the moment of writing.
    return appClock().dateTime().date().toString("dd-MM-yyyy");
}

} // namespace velmora
