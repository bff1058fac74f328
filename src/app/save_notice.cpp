#include "app/save_notice.h"

namespace velmora {
namespace {

constexpr QRectF place{196, 8, 352, 56};

} // namespace

SaveNotice::SaveNotice() : Node(place) {
    setVisible(false);
}

QString SaveNotice::wordsFor(const net::KeptSaves& saves) {
    if (saves.news == net::KeptSaves::News::Saved)
        return "All your progress is saved now!";
    if (!saves.onDisk)
        return "Your progress cannot be saved just now. Please keep Velmora open.";
    return "Your progress is waiting to be saved. Keep playing!";
}

void SaveNotice::tell(const net::KeptSaves& saves) {
    say(wordsFor(saves), saves.news == net::KeptSaves::News::Saved);
}

void SaveNotice::say(const QString& words, bool isGood) {
    clear();
    life().restart();
    auto& plate = addNamed<ui::Panel>("save_notice", rect(), isGood ? ui::green : ui::blue, 20, 4);
    plate.add<Picture>(isGood ? "check-mark-button" : "floppy-disk", QRectF(10, 9, 40, 40));
    plate.addNamed<Text>("words", words, QRectF(58, 4, place.width() - 68, place.height() - 8),
                         ui::body(17, ui::white).left());
    setVisible(true);
    setOpacity(1);
    raise();
    life().after(shownMs, [this] { ui::fadeOut(*this, 400); });
    life().after(shownMs + 400, [this] { setVisible(false); });
}

} // namespace velmora
