#pragma once

#include <QImage>

namespace velmora::native {

class Desk;

/// What the user wants to share. The picture and the video may be missing.
struct Parcel {
    QString channel;
    QString message;
    QImage picture;
    QString videoFile;
};

/// A desktop has no messenger to hand a parcel to: it goes to the outbox folder, and the user is told where.
/// False, and the user is told so, when it could not be written.
bool putInOutbox(Desk& desk, const Parcel& parcel);

} // namespace velmora::native
