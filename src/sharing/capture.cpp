/*
 * Makes, names, uploads and saves the app's pictures. One capture at a time stands in key::sbd:
 * createfbimage replaces it, and fbshot encodes whatever is there when called, so capturing has to
 * come before uploading or saving.
 */
#include "sharing/capture.h"

#include "platform/device/device.h"
#include "platform/display/images.h"
#include "platform/storage/storage.h"
#include "registry/keys/sharing.h"
#include "ui/kit.h"

#include <QRegularExpression>

namespace velmora {

void createfbimage(Node& node, QSize size) {
    key::sbd = capture(node, QRectF({}, size));
}

QByteArray fbshot() {
    return encodeJpeg(key::sbd());
}

QString pictureFileName(const QStringList& parts) {
    // Separators, control characters and a leading dot become "_", so a part "a/b" ends up as
    // "a_b".
    static const QRegularExpression separators(R"([/\\?#:\x00-\x1f]|^\.)");
    return parts.join('_').replace(separators, "_") + ".jpg";
}

QString savedPictureName(const QStringList& parts) {
    static const QRegularExpression separators(R"([/\\?#:*"<>|\x00-\x1f]|^\.)");
    QStringList known;
    // Blank parts and "none" are left out along with their dash: "none", "Yellow Belt certificate"
    // and "" give "Yellow Belt certificate.jpg".
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty() && part != "none")
            known.append(part.trimmed());
    return known.join(" - ").replace(separators, "_") + ".jpg";
}

void uploadCapture(const QString& endpoint, const net::Pairs& query, net::Handler kept) {
    net::send(net::imageUpload(endpoint, query, fbshot()), std::move(kept));
}

void doSaveCert(Node& screen, const QString& fileName) {
    // The bytes are encoded before the dialog opens, so a later capture cannot change what is
    // saved.
    device().chooseFileToSave(screen.life(), fileName, [&screen, bytes = fbshot()](const QString& path) {
        if (path.isEmpty())
            return;
        const bool saved = storage::writeFile(path, bytes);
        auto& note = screen.addNamed<ui::Ribbon>("saved_msg", saved ? "Saved!" : "It could not be saved there",
                                                 saved ? ui::green : ui::red, around({400, 400}, 380, 56));
        ui::popIn(note);
        note.life().after(2500, [&note] { note.remove(); });
    });
}

scwait_350::scwait_350(Action showShareBtns) {
    during(2, 20,
           [](Layer& layer) { ui::fadeOut(layer.add<ui::Panel>(stageRect, QColor(255, 255, 255, 150), 0), 500); });
    stopAt(60, std::move(showShareBtns));
}

} // namespace velmora
