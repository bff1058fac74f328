#include "platform/display/drawing.h"

#include "platform/display/picture.h"

#include <QPixmapCache>

namespace velmora {

void Drawing::keepAsPixels() {
    // Each kept drawing has bitmaps of its own, which go with it.
    static quint64 drawings = 0;
    identity_ = QString("drawing %1").arg(++drawings);
    update();
}

void Drawing::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setPen(Qt::NoPen);
    if (identity_.isEmpty())
        return painter_(*painter, rect());
    if (!preparing::gathers() && isHiddenByCover())
        return;
    // Made on the pool, perhaps after the node has changed or gone: it holds its drawing and box by value.
    const QString key = paintDrawn(*painter, identity_, rect(), [draw = painter_, box = rect()](QPainter& into) {
        into.setPen(Qt::NoPen);
        draw(into, box);
    });
    // Only the size now shown is kept. One made before the frame, as for growing, is not shown yet.
    if (preparing::gathers() && !shownKey_.isEmpty())
        return;
    if (key != shownKey_ && !shownKey_.isEmpty())
        QPixmapCache::remove(shownKey_);
    shownKey_ = key;
}

void Drawing::retire() {
    if (!shownKey_.isEmpty())
        QPixmapCache::remove(std::exchange(shownKey_, {}));
    Node::retire();
}

} // namespace velmora
