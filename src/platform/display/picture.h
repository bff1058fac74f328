#pragma once

#include "platform/display/node.h"

#include <QImage>

namespace velmora {

/// A picture fitted into its box with its proportions kept: one of the package's by name, or a bitmap.
class Picture : public Node {
public:
    /// The name is that of an emoji or of a drawing in `content/pictures`. An empty name shows nothing.
    Picture(const QString& name, QRectF box);
    Picture(const QImage& image, QRectF box);
    Picture(const char* name, QRectF box) : Picture(QString(name), box) {}

    void setPicture(const QString& name);
    /// The name of the picture shown; empty for an image or nothing.
    const QString& pictureName() const { return name_; }
    void setImage(const QImage& image);
    /// Fills the whole box, cutting off what does not fit.
    void setCovering(bool covering = true);

    /// Fetches a picture through the download cache and shows it. Until then, and if it fails, what is shown stays.
    void load(const QString& address, std::function<void(bool loaded)> done = {});

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    /// A bitmap without transparency, such as a photo, hides what lies beneath where it is shown.
    QRectF opaqueBox() const override;

    /// Paints one of the package's pictures from within a drawing.
    static void draw(QPainter& painter, const QString& name, QRectF box);
    static bool exists(const QString& name);
    /// Pixels a stage unit, so that pictures at rest are rasterised at exactly their size on screen.
    static void setStageScale(double scale);

private:
    void retire() override;
    void forgetBitmap();
    /// Where the bitmap is shown, in the node's space.
    QRectF shownBox() const;
    void forgetCopy();

    QString name_;
    QImage image_;
    /// The cache key of the bitmap's copy at the size it was last painted.
    QString shownKey_;
    /// The keys of all the copies of the bitmap made for it, at every size it grew or shrank through.
    QSet<QString> madeKeys_;
    bool covering_ = false;
    Owner loading_;
};

/// Bitmaps of what is drawn are made at sizes this factor apart, so that a growing picture is not rasterised at
/// every frame.
inline constexpr double rasterStep = 1.3;

/// Before a frame that shows something new, the stage lets every node paint once while bitmaps are only gathered:
/// what the frame would make on the painting thread, one after another, is then made on the thread pool, side by
/// side, while the frames go on. Until a bitmap comes, a frame shows what is ready.
namespace preparing {
/// Whether painting only gathers the bitmaps that it would make.
bool gathers();
/// Runs `paint` while gathering, then makes what it gathered on the thread pool and keeps it, before it returns.
/// While the pool makes them, the painting thread runs `meanwhile`, if given. Only for a window's first frame, which
/// has nothing before it to show, and for a picture that is taken at once.
void gatherAndMake(const std::function<void()>& paint, const std::function<void()>& meanwhile = {});
/// Runs `paint` while gathering, and starts making what it gathered on the thread pool without waiting for it. Once
/// all of it is made it is kept, on the painting thread, from the event loop, and `kept` runs. Answers whether
/// anything was gathered.
bool gatherAndStart(const std::function<void()>& paint, std::function<void()> kept);
/// Whether the bitmap of `key` is being made on the pool, for a frame to come.
bool coming(const QString& key);
/// Waits for what is being made and keeps it: before a picture that must be whole, and as the stage goes.
void settle();
/// Adds a bitmap to make once for `key`: `make` runs on any thread, `keep` on the painting thread with its result.
void add(const QString& key, std::function<QImage()> make, std::function<void(QImage&&)> keep);
/// Whether this is the painting thread, rather than one that makes a bitmap for it.
bool onPaintingThread();
/// Runs `paint` while gathering, as every node still on the stage paints, and lets go of the bitmaps in the picture
/// cache that none of them asked for: those of what has left, which nothing else draws. Nothing is made.
void keepOnlyWhatIsDrawn(const std::function<void()>& paint);
} // namespace preparing

/// Runs `work` on `bands` bands of `rows`, side by side on the thread pool and the calling thread, and returns once all
/// are done: for a large bitmap whose rows are made apart within a frame. The calling thread takes every band that no
/// worker has begun, so it never waits for a worker that the pool has not started.
void inBands(int rows, int bands, const std::function<void(int first, int end)>& work);

/// Paints what `rasterise` makes at the size that `target` has on screen, making it only once for each size. The
/// identity names what is drawn, apart from its size. `rasterise` may run on a worker of the pool while the painting
/// thread goes on with later frames, and even after the node has gone: it must hold by value all that it reads, and
/// touch no node, no kept renderer or document of the painting thread, and no cache. While its bitmap is being made,
/// a frame shows the nearest size of it that is ready, or nothing. It gives the bitmap's key in the pixmap cache.
QString paintRasterised(QPainter& painter, const QString& identity, QRectF target,
                        const std::function<QImage(QSize)>& rasterise);

/// Paints what `draw` paints over `target`, in the painter's own space, from a bitmap made once for each size.
QString paintDrawn(QPainter& painter, const QString& identity, QRectF target,
                   const std::function<void(QPainter&)>& draw);

/// Draws a bitmap made for `target` pixel for pixel, at the whole pixel nearest its place, when the painter would
/// show it at its own size: a plain copy, where a scaled and smoothed drawing sends each row through the painter's
/// general path. Answers false, drawing nothing, when the painter would scale or turn it.
bool drawUnscaled(QPainter& painter, QRectF target, const QPixmap& pixmap);

} // namespace velmora
