#include "platform/display/picture.h"

#include "platform/clock/clock.h"
#include "platform/display/images.h"
#include "platform/net/net.h"
#include "platform/storage/storage.h"

#include <QCache>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSemaphore>
#include <QSet>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace velmora {
namespace {

double stageScale = 1;

QString fileOf(const QString& name) {
    return storage::path(Folder::Package, "pictures/" + name + ".svg");
}

QSvgRenderer& rendererOf(const QString& name) {
    static QCache<QString, QSvgRenderer> renderers(100);
    if (!renderers.contains(name))
        renderers.insert(name, new QSvgRenderer(fileOf(name)));
    return *renderers.object(name);
}

/// Gives large bitmaps' pixels back to the system on a thread of its own. Giving back a few megabytes takes long, and
/// the picture cache lets bitmaps go on the painting thread, in the frame whose new bitmaps it makes room for.
class Freer {
public:
    static void free(void* pixels) {
        // Never destroyed: bitmaps may still go as the program ends.
        static auto* const freer = new Freer;
        {
            const std::lock_guard lock(freer->mutex_);
            freer->waiting_.push_back(pixels);
        }
        freer->due_.notify_one();
    }

private:
    Freer() {
        std::thread([this] {
            for (;;) {
                std::vector<void*> now;
                {
                    std::unique_lock lock(mutex_);
                    due_.wait(lock, [this] { return !waiting_.empty(); });
                    now.swap(waiting_);
                }
                for (void* pixels : now)
                    std::free(pixels);
            }
        }).detach();
    }

    std::mutex mutex_;
    std::condition_variable due_;
    std::vector<void*> waiting_;
};

/// A bitmap to draw into, of a 32-bit format: one from this size on has pixels that are given back apart.
QImage newBitmap(QSize size, QImage::Format format) {
    constexpr qsizetype freedApartFrom = 256 * 1024;
    const qsizetype bytesPerLine = qsizetype{std::max(size.width(), 1)} * 4;
    const qsizetype bytes = bytesPerLine * std::max(size.height(), 1);
    void* const pixels = bytes >= freedApartFrom ? std::malloc(bytes) : nullptr;
    if (!pixels)
        return QImage(size, format);
    return QImage(static_cast<uchar*>(pixels), size.width(), size.height(), bytesPerLine, format, &Freer::free, pixels);
}

/// A vector picture rasterised at a size. Off the painting thread it reads its file with a renderer of its own,
/// since the kept renderers belong to the painting thread.
QImage rasteriseSvg(const QString& name, QSize size) {
    QImage image = newBitmap(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter svgPainter(&image);
    if (preparing::onPaintingThread()) {
        rendererOf(name).render(&svgPainter);
    } else {
        QSvgRenderer own(fileOf(name));
        own.render(&svgPainter);
    }
    return image;
}

struct Gathered {
    QString key;
    std::function<QImage()> make;
    std::function<void(QImage&&)> keep;
    QImage made;
};

/// Bitmaps being made on the pool for frames to come. The workers touch only `work`'s makes, `next` and `finished`;
/// the rest belongs to the painting thread.
struct Batch {
    std::vector<Gathered> work;
    std::atomic<std::size_t> next = 0;
    QSemaphore finished;
    int workers = 0;
    bool kept = false;
    std::function<void()> then;
};

/// The batches under way, and the keys of what they make. Painting thread only.
std::vector<std::shared_ptr<Batch>> underWay;
QSet<QString> comingKeys;

/// Keeps what a batch made, once all its workers are done; then tells whoever started it.
void keepBatch(const std::shared_ptr<Batch>& batch) {
    if (std::exchange(batch->kept, true))
        return;
    std::erase(underWay, batch);
    for (Gathered& each : batch->work) {
        comingKeys.remove(each.key);
        each.keep(std::move(each.made));
    }
    batch->work.clear();
    if (batch->then)
        batch->then();
}

/// Of each thing drawn, the sizes of it in the picture cache and when each was last drawn. A size other than the
/// latest that has not been drawn for a second goes, such as the larger copies of a card that grew into place.
constexpr qint64 unusedSizeMs = 1000;
std::map<QString, std::map<int, qint64>> sizesDrawn;
Clock* sweepsOn = nullptr;

void sweepSizes() {
    sweepsOn = nullptr;
    const qint64 now = appClock().now();
    std::optional<qint64> nextDue;
    for (auto entry = sizesDrawn.begin(); entry != sizesDrawn.end();) {
        auto& [identity, sizes] = *entry;
        const auto latest = std::ranges::max_element(sizes, {}, [](const auto& size) { return size.second; });
        const qint64 latestAt = latest->second;
        for (auto size = sizes.begin(); size != sizes.end();) {
            if (size->second != latestAt && now - size->second >= unusedSizeMs) {
                QPixmapCache::remove(identity + '@' + QString::number(size->first));
                size = sizes.erase(size);
            } else {
                if (size->second != latestAt)
                    nextDue = std::min(nextDue.value_or(size->second + unusedSizeMs), size->second + unusedSizeMs);
                ++size;
            }
        }
        entry = sizes.size() > 1 ? std::next(entry) : sizesDrawn.erase(entry);
    }
    if (nextDue) {
        sweepsOn = &appClock();
        appClock().set(*nextDue, sweepSizes);
    }
}

/// Notes that a size of something was drawn; once there are two, a sweep is due.
void noteDrawn(const QString& identity, int width) {
    // With no clock, as in a tool that draws pictures once, nothing needs to go.
    if (!clockInUse())
        return;
    auto& sizes = sizesDrawn[identity];
    sizes[width] = appClock().now();
    if (sizes.size() > 1 && sweepsOn != &appClock()) {
        sweepsOn = &appClock();
        appClock().set(appClock().now() + unusedSizeMs, sweepSizes);
    } else if (sizesDrawn.size() > 4096) {
        // What has one size needs no sweep: the cache itself lets it go when it is full.
        std::erase_if(sizesDrawn, [](const auto& entry) { return entry.second.size() == 1; });
    }
}

bool gathering = false;
std::vector<Gathered> gathered;
QSet<QString> gatheredKeys;
/// The bitmaps put in the picture cache by size, and while the stage's nodes are noted, those that they draw.
QSet<QString> cachedKeys;
bool noting = false;
QSet<QString> notedKeys;

/// Pixels a unit for this painter, rounded up to a step of the bitmaps' sizes.
double rasterScale(const QPainter& painter) {
    const QTransform& transform = painter.deviceTransform();
    const double scale = std::max(std::hypot(transform.m11(), transform.m12()), 0.05);
    return stageScale * std::pow(rasterStep, std::ceil(std::log(scale / stageScale) / std::log(rasterStep) - 0.01));
}

/// A bitmap in the form that the picture cache keeps, made wherever the bitmap is made: premultiplied, and without
/// transparency where every pixel is opaque, so that it is copied rather than blended. The pixmap would look for
/// transparency itself, pixel by pixel, on the painting thread.
QImage readyForScreen(QImage image) {
    if (!image.hasAlphaChannel())
        return image;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < image.height(); ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        if (std::any_of(pixels, pixels + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return image;
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

/// Of the sizes of `identity` in the picture cache, the one nearest `width`.
bool nearestReady(const QString& identity, int width, QPixmap* pixmap) {
    const auto sizes = sizesDrawn.find(identity);
    if (sizes == sizesDrawn.end())
        return false;
    std::vector<int> widths;
    for (const auto& size : sizes->second)
        widths.push_back(size.first);
    std::ranges::sort(widths, {}, [width](int each) { return std::abs(each - width); });
    return std::ranges::any_of(
        widths, [&](int each) { return QPixmapCache::find(identity + '@' + QString::number(each), pixmap); });
}

QRectF fitted(QSizeF size, QRectF box, Qt::AspectRatioMode mode) {
    size.scale(box.size(), mode);
    return around(box.center(), size.width(), size.height());
}

} // namespace

bool preparing::gathers() {
    return gathering;
}

bool preparing::onPaintingThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

void preparing::add(const QString& key, std::function<QImage()> make, std::function<void(QImage&&)> keep) {
    if (gathering && !noting && !gatheredKeys.contains(key) && !comingKeys.contains(key)) {
        gatheredKeys.insert(key);
        gathered.push_back({key, std::move(make), std::move(keep), {}});
    }
}

namespace {
/// Runs `paint` while gathering, and hands back what it gathered.
std::vector<Gathered> gather(const std::function<void()>& paint) {
    gathering = true;
    paint();
    gathering = false;
    gatheredKeys.clear();
    return std::exchange(gathered, {});
}

/// The pool's threads that a batch takes. Half are left to the painter, which shares large fills out among them and
/// waits for them, and to what is made in bands within a frame: a batch must not hold a frame up by filling the pool.
int batchWorkers(std::size_t bitmaps) {
    const int threads = std::max(QThreadPool::globalInstance()->maxThreadCount(), 1);
    return std::min(static_cast<int>(bitmaps), std::max(threads / 2, 1));
}

/// Starts a batch's workers. Each takes the next bitmap until none is left: waking a thread costs more than making a
/// small bitmap. The last to finish hands the batch to the painting thread, unless `handBack` is false.
void startBatch(const std::shared_ptr<Batch>& batch, bool handBack) {
    batch->workers = batchWorkers(batch->work.size());
    auto left = std::make_shared<std::atomic<int>>(batch->workers);
    for (int worker = 0; worker < batch->workers; ++worker)
        QThreadPool::globalInstance()->start([batch, left, handBack] {
            for (std::size_t index = batch->next++; index < batch->work.size(); index = batch->next++)
                batch->work[index].made = batch->work[index].make();
            batch->finished.release();
            if (handBack && --*left == 0)
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [batch] { keepBatch(batch); }, Qt::QueuedConnection);
        });
}
} // namespace

void preparing::gatherAndMake(const std::function<void()>& paint, const std::function<void()>& meanwhile) {
    auto batch = std::make_shared<Batch>();
    batch->work = gather(paint);
    if (batch->work.empty())
        return;
    startBatch(batch, false);
    if (meanwhile)
        meanwhile();
    batch->finished.acquire(batch->workers);
    keepBatch(batch);
}

bool preparing::gatherAndStart(const std::function<void()>& paint, std::function<void()> kept) {
    auto batch = std::make_shared<Batch>();
    batch->work = gather(paint);
    if (batch->work.empty())
        return false;
    batch->then = std::move(kept);
    for (const Gathered& each : batch->work)
        comingKeys.insert(each.key);
    underWay.push_back(batch);
    startBatch(batch, true);
    return true;
}

bool preparing::coming(const QString& key) {
    return comingKeys.contains(key);
}

void preparing::settle() {
    while (!underWay.empty()) {
        const std::shared_ptr<Batch> batch = underWay.front();
        batch->finished.acquire(batch->workers);
        keepBatch(batch);
    }
}

void preparing::keepOnlyWhatIsDrawn(const std::function<void()>& paint) {
    gathering = true;
    noting = true;
    paint();
    noting = false;
    gathering = false;
    for (const QString& key : cachedKeys - notedKeys)
        QPixmapCache::remove(key);
    cachedKeys &= notedKeys;
    notedKeys.clear();
}

void inBands(int rows, int bands, const std::function<void(int first, int end)>& work) {
    bands = std::clamp(bands, 1, std::max(rows, 1));
    // The calling thread takes bands too, and waits only for those that a worker has begun: a worker that starts
    // late, behind other work on the pool, finds none left.
    struct Shared {
        std::atomic<int> next = 0;
        QSemaphore finished;
        const std::function<void(int, int)>* work = nullptr;
        int rows = 0;
        int bands = 0;
        bool takeOne() {
            const int index = next++;
            if (index >= bands)
                return false;
            (*work)(rows * index / bands, rows * (index + 1) / bands);
            finished.release();
            return true;
        }
    };
    auto shared = std::make_shared<Shared>();
    shared->work = &work;
    shared->rows = rows;
    shared->bands = bands;
    for (int index = 1; index < bands; ++index)
        QThreadPool::globalInstance()->start([shared] { shared->takeOne(); });
    while (shared->takeOne()) {
    }
    shared->finished.acquire(bands);
}

bool drawUnscaled(QPainter& painter, QRectF target, const QPixmap& pixmap) {
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0)
        return false;
    const QRectF onScreen = device.mapRect(target);
    if (std::abs(onScreen.width() - pixmap.width()) >= 1 || std::abs(onScreen.height() - pixmap.height()) >= 1)
        return false;
    painter.save();
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(QPoint(qRound(onScreen.x()), qRound(onScreen.y())), pixmap);
    painter.restore();
    return true;
}

QString paintRasterised(QPainter& painter, const QString& identity, QRectF target,
                        const std::function<QImage(QSize)>& rasterise) {
    const QSize pixels = (target.size() * rasterScale(painter)).toSize().expandedTo({1, 1});
    const QString key = identity + '@' + QString::number(pixels.width());
    // Inside a bitmap being made for the painting thread, where the picture cache is out of reach.
    if (!preparing::onPaintingThread()) {
        painter.drawImage(target, rasterise(pixels));
        return key;
    }
    if (noting) {
        notedKeys.insert(key);
        return key;
    }
    QPixmap pixmap;
    const bool cached = QPixmapCache::find(key, &pixmap);
    if (preparing::gathers()) {
        // A size that is about to be drawn again stays, though it was not drawn of late.
        if (cached)
            noteDrawn(identity, pixels.width());
        else
            preparing::add(
                key, [rasterise, pixels] { return readyForScreen(rasterise(pixels)); },
                [key, identity, width = pixels.width()](QImage&& image) {
                    QPixmapCache::insert(key, QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection));
                    cachedKeys.insert(key);
                    // A size made for a node that grows through it goes once it is no longer drawn.
                    noteDrawn(identity, width);
                });
        return key;
    }
    if (!cached && preparing::coming(key)) {
        // The frame does not wait for it: it shows the nearest size that is ready, or nothing, until it comes.
        if (!nearestReady(identity, pixels.width(), &pixmap))
            return key;
    } else if (!cached) {
        pixmap = QPixmap::fromImage(readyForScreen(rasterise(pixels)), Qt::NoOpaqueDetection);
        QPixmapCache::insert(key, pixmap);
        cachedKeys.insert(key);
        noteDrawn(identity, pixels.width());
    } else {
        noteDrawn(identity, pixels.width());
    }
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!drawUnscaled(painter, target, pixmap))
        painter.drawPixmap(target, pixmap, pixmap.rect());
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    return key;
}

QString paintDrawn(QPainter& painter, const QString& identity, QRectF target,
                   const std::function<void(QPainter&)>& draw) {
    return paintRasterised(painter, identity, target, [target, draw](QSize pixels) {
        QImage image = newBitmap(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter into(&image);
        into.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        into.scale(pixels.width() / target.width(), pixels.height() / target.height());
        into.translate(-target.topLeft());
        draw(into);
        return image;
    });
}

Picture::Picture(const QString& name, QRectF box) : Node(box) {
    setPaints();
    setPicture(name);
}

Picture::Picture(const QImage& image, QRectF box) : Node(box), image_(image) {
    setPaints();
    setCover();
}

void Picture::setPicture(const QString& name) {
    const bool known = name.isEmpty() || exists(name);
    if (!known)
        qCritical() << "there is no picture named" << name;
    name_ = known ? name : QString();
    forgetBitmap();
    update();
}

void Picture::setImage(const QImage& image) {
    name_.clear();
    forgetBitmap();
    image_ = image;
    setCover();
    update();
}

void Picture::setCovering(bool covering) {
    covering_ = covering;
    update();
}

void Picture::load(const QString& address, std::function<void(bool)> done) {
    if (!isAlive())
        return;
    loading_.restart();
    // A photo takes milliseconds to decode: the frames go on meanwhile.
    net::cached(loading_, address, [this, done = std::move(done)](const net::Reply& reply) {
        decodeImageOffThread(reply.bytes, loading_.guard([this, done](QImage&& image) {
            if (!image.isNull())
                setImage(image);
            if (done)
                done(!image.isNull());
        }));
    });
}

void Picture::forgetBitmap() {
    image_ = {};
    forgetCopy();
}

void Picture::forgetCopy() {
    // A bitmap is rarely shown again once it has gone, so its copy for the screen goes too, rather than filling the
    // cache with pictures that nothing will ask for.
    if (!shownKey_.isEmpty())
        QPixmapCache::remove(std::exchange(shownKey_, {}));
    // So do the sizes it was made at ahead of a frame, or as it grew, which nothing else draws.
    for (const QString& key : std::exchange(madeKeys_, {}))
        QPixmapCache::remove(key);
}

void Picture::retire() {
    forgetCopy();
    loading_.end();
    Node::retire();
}

QRectF Picture::shownBox() const {
    return fitted(image_.size(), rect(), covering_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio) & rect();
}

QRectF Picture::opaqueBox() const {
    return name_.isEmpty() && !image_.isNull() && !image_.hasAlphaChannel() ? shownBox() : QRectF();
}

void Picture::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!name_.isEmpty())
        return draw(*painter, name_, rect());
    // What a cover hides is still prepared, for when the cover goes.
    if (image_.isNull() || (!preparing::gathers() && isHiddenByCover(shownBox())))
        return;
    if (covering_)
        painter->setClipRect(rect(), Qt::IntersectClip);
    const QString key = paintRasterised(
        *painter, QString::number(image_.cacheKey()),
        fitted(image_.size(), rect(), covering_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio),
        [image = image_](QSize size) { return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); });
    madeKeys_.insert(key);
    // Only the size now shown is kept. One made before the frame, as for growing, is not shown yet.
    if (preparing::gathers() && !shownKey_.isEmpty())
        return;
    if (key != shownKey_ && !shownKey_.isEmpty())
        QPixmapCache::remove(shownKey_);
    shownKey_ = key;
}

void Picture::draw(QPainter& painter, const QString& name, QRectF box) {
    const QSizeF viewBox = preparing::onPaintingThread() ? rendererOf(name).viewBoxF().size()
                                                         : QSvgRenderer(fileOf(name)).viewBoxF().size();
    paintRasterised(painter, name, fitted(viewBox, box, Qt::KeepAspectRatio),
                    [name](QSize size) { return rasteriseSvg(name, size); });
}

bool Picture::exists(const QString& name) {
    return isPlainName(name) && QFile::exists(fileOf(name));
}

void Picture::setStageScale(double scale) {
    stageScale = std::max(scale, 0.05);
}

} // namespace velmora
