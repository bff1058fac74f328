// Draws the tile picture of each sample greeting card, and writes the greetings list: velmora-greetings FOLDER
#include "addons/greeting_cards/festival_card.h"
#include "platform/clock/clock.h"
#include "platform/display/images.h"
#include "platform/storage/storage.h"

#include <QApplication>
#include <QBuffer>

namespace velmora {
namespace {

constexpr QSize tilePixels{240, 400};

// The card is encoded in memory first, so a failed encoding leaves no file behind.
bool writeTile(const QString& file, int festival) {
    greetings::FestivalCard card(festival);
    card.setvars(nullptr, "none", "none", "none");
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return capture(card, QRectF(QPointF(), GreetingCard::size), tilePixels).save(&buffer, "PNG") &&
           storage::writeFile(file, png);
}

// Stops at the first tile that fails. Tiles written before it stay, but the list is not written,
// so a new list names only tiles that were saved.
bool writeGreetings(const QString& folder) {
    QString titles, stems, ids, available;
    int total = 0;
    for (const greetings::Festival& festival : greetings::festivals) {
        // `total` is still the index from zero here and is raised only for the id: the first
        // festival is drawn as card 0 and listed as 1.
        if (!writeTile(folder + "/" + festival.stem + ".png", total))
            return false;
        titles += QString("<v>%1</v>").arg(festival.title);
        stems += QString("<v>%1</v>").arg(festival.stem);
        ids += QString("<v>%1</v>").arg(++total);
        available += QString("<v>%1</v>").arg(festival.available ? "yes" : "no");
    }
    // The first `arg` fills in the total. The second fills the other four in one pass, so a
    // percent sign with a digit in a title is not taken for a place to fill.
    const QString list = QString("<cdata><total>%1</total><grlist>%2</grlist><grpath>%3</grpath><grid>%4</grid>"
                                 "<gravail>%5</gravail></cdata>\n")
                             .arg(total)
                             .arg(titles, stems, ids, available);
    return storage::writeFile(folder + "/greetingslist.xml", list.toUtf8());
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    // Qt reads this when the application object is built, so it must be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    velmora::VirtualClock clock;
    velmora::useClock(clock);
    if (argc == 2 && velmora::writeGreetings(argv[1]))
        return 0;
    qCritical("velmora-greetings needs a folder that it can write to");
    return 1;
}
