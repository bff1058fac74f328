// Draws the pay table's pictures from the pay rule, and writes their list: velmora-pay-table FOLDER
#include "belts/pay_table.h"
#include "belts/reel.h"
#include "platform/display/images.h"
#include "platform/storage/storage.h"
#include "ui/kit.h"

#include <QGuiApplication>

namespace velmora {
namespace {

struct Example {
    slots::Line line;
    QString words;
};

struct Sheet {
    QString heading;
    QColor colour;
    std::vector<Example> examples;
};

// The order decides the file numbers: cakes become 01, specials 02 and jackpots 03. The bindings
// compile only while there are exactly five plain and five special symbols.
std::vector<Sheet> sheets() {
    const auto& [c1, c2, c3, c4, c5] = slots::plainSymbols;
    const auto& [s1, s2, s3, s4, s5] = slots::specialSymbols;
    const Sheet cakes{
        "Every right answer wins",
        ui::green,
        {{{c1, c2, c3}, "Three different cakes"}, {{c4, c4, c5}, "Two the same"}, {{c1, c1, c1}, "Three the same"}}};
    // These sums are written out by hand and must be changed along with the symbols' values or the
    // pay rule. The coins beside them are worked out.
    const Sheet specials{QString("Specials: each point is %1 coins").arg(slots::coinsPerPoint),
                         ui::blue,
                         {{{s1, c2, c3}, "Add them up: 3 + 1 + 1"},
                          {{s2, s3, c1}, "Add them up: 4 + 5 + 1"},
                          {{s3, s4, s5}, "Add them up: 5 + 6 + 7"},
                          {{s5, s5, c5}, "Twins multiply: 7 × 7 + 1"}}};
    Sheet jackpots{"Three specials the same", ui::violet, {}};
    // `%1` stands three times and one `arg` fills them all: an `objcoin` of 5 reads "5 × 5 × 5".
    for (const slots::Symbol& symbol : slots::specialSymbols)
        jackpots.examples.push_back({{symbol, symbol, symbol}, QString("%1 × %1 × %1").arg(symbol.objcoin)});
    return {cakes, specials, jackpots};
}

void write(QPainter& painter, QRectF box, const QString& words, const TextStyle& style) {
    painter.setFont(style.font());
    painter.setPen(style.colour);
    painter.drawText(box, static_cast<int>(style.align), words);
}

void paintExample(QPainter& painter, QRectF row, const Example& example) {
    ui::paintSlab(painter, row, ui::tint, 16);
    // Leaves at least 5 above and below in a low row: a height of 50 gives a side of 40.
    const double side = std::min(row.height() - 10, 54.0);
    // The centres lie 40, 104 and 168 from the left, so the last symbol ends at 195 at most,
    // before the words at 220.
    for (int reel = 0; reel < 3; ++reel)
        paintSymbol(painter, example.line[reel],
                    around({row.left() + 40 + reel * 64, row.center().y() - 2}, side, side));
    write(painter, row.adjusted(220, 0, 0, 0), example.words, ui::body(20).left());
    // Comes from the pay rule itself, so the printed prize follows when the rule changes.
    const int coins = slots::payFor(example.line).curcoins * slots::coinsPerPoint;
    // The number ends 54 from the right edge, and the coin begins 45 from it.
    write(painter, row.adjusted(0, 0, -54, 0), QString::number(coins), ui::title(26).right());
    Picture::draw(painter, "coin", around({row.right() - 28, row.center().y()}, 34, 34));
}

QImage pictureOf(const Sheet& sheet) {
    constexpr int sharpness = 2;
    constexpr double headingHeight = 52;
    constexpr QSizeF size = ptmc_713::rowSize;
    QImage image((size * sharpness).toSize(), QImage::Format_RGB32);
    image.fill(ui::paper);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // From here on all coordinates are in units of the row size, while the image has twice as many
    // pixels each way.
    painter.scale(sharpness, sharpness);
    Picture::setStageScale(sharpness);

    const QRectF heading(0, 0, size.width(), headingHeight);
    painter.fillRect(heading, sheet.colour);
    write(painter, heading, sheet.heading, ui::title(24, ui::white));
    // The 14 and the 6 between rows work out to a margin of 10 above the first row and below the
    // last. With a height of 396 and three examples the step is 110, and the rows run from 62 to
    // 386.
    const double step = (size.height() - headingHeight - 14) / static_cast<double>(sheet.examples.size());
    QRectF row(12, headingHeight + 10, size.width() - 24, step - 6);
    for (const Example& example : sheet.examples) {
        paintExample(painter, row, example);
        row.translate(0, step);
    }
    return image;
}

bool writePayTable(const QString& folder) {
    QString entries;
    int total = 0;
    for (const Sheet& sheet : sheets()) {
        // Padded to two digits, as in `paytable_01.jpg`. The same count ends up as the total in
        // the list.
        const QString file = QString("paytable_%1.jpg").arg(++total, 2, 10, QChar('0'));
        // A failure returns before the list is written, though earlier pictures stay.
        if (!storage::writeFile(folder + "/" + file, encodeJpeg(pictureOf(sheet))))
            return false;
        entries += "<v>" + file + "</v>";
    }
    const QString list = QString("<cdata><total>%1</total><ptimg>%2</ptimg></cdata>\n").arg(total).arg(entries);
    return storage::writeFile(folder + "/ptlist.xml", list.toUtf8());
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform when built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (argc == 2 && velmora::writePayTable(argv[1]))
        return 0;
    qCritical("velmora-pay-table needs a folder that it can write to");
    return 1;
}
