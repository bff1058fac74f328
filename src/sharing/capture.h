#pragma once

#include "platform/display/clip.h"
#include "platform/net/net.h"

// How every picture that the app shares or saves is made. The latest capture stands in `sbd`.
namespace velmora {

/// Captures the top left corner of a node at its own size, wherever and however it stands on the stage.
void createfbimage(Node& node, QSize size);

/// The latest capture as JPEG.
QByteArray fbshot();

/// The parts joined by "_", as a JPEG's name that holds nothing a path could be made of.
QString pictureFileName(const QStringList& parts);
/// The name a downloaded picture is offered under: the parts that are known, joined by " - ", such as
/// "Asha Rao - Yellow Belt certificate - Even and Odd.jpg", holding nothing a path could be made of.
QString savedPictureName(const QStringList& parts);

/// Uploads the latest capture. `kept` outlives the screen, as for a save.
void uploadCapture(const QString& endpoint, const net::Pairs& query, net::Handler kept = {});

/// Offers the latest capture in the save dialog, and says on `screen` whether it was saved.
void doSaveCert(Node& screen, const QString& fileName);

/// The flash and the short wait after a capture, played from state 2.
class scwait_350 : public Clip {
public:
    explicit scwait_350(Action showShareBtns = {});
};

} // namespace velmora
