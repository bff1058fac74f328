/*
 * Plays a film in a box, timed by the app's clock; the decoder is asked for the picture at a given
 * position. `cue()` drops the old film and loads the new one, and `open()` then leaves it cued or
 * failed. `play()` schedules the end through `work_`, and both pausing and ending go through
 * `halt()`, which fixes the resting position.
 */
#include "platform/media/video.h"

#include "platform/media/video_decoder.h"
#include "platform/media/video_length.h"
#include "platform/net/net.h"
#include "platform/storage/storage.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryFile>

namespace velmora {
namespace {

/// A film's sound may end a little after its last picture.
constexpr int lastPictureMargin = 250;

/// Takes a copy, as a handler may replace itself.
void notify(Action handler) {
    if (handler)
        handler();
}

} // namespace

Video::Video(QRectF box) : Node(box) {
    setPaints();
}

Video::~Video() = default;

void Video::cue(const QString& source) {
    if (!isAlive())
        return;
    unload();
    state_ = State::Loading;
    if (source.startsWith("https://")) {
        net::download(work_, source, [this](const net::Reply& reply) { openBytes(reply.bytes); });
    } else {
        const QString file = QDir::isAbsolutePath(source) ? source : storage::path(Folder::Package, source);
        work_.after(0, [this, file] { open(file); });
    }
}

void Video::play() {
    // A call during loading is remembered for `open()`; in any other state the wish is cleared.
    playWhenReady_ = state_ == State::Loading;
    if (!decoder_ || state_ == State::Playing)
        return;
    if (state_ == State::Ended)
        restingPosition_ = 0;
    state_ = State::Playing;
    startedAt_ = appClock().now();
    decoder_->play(restingPosition_);
    work_.after(0, [this] { notify(playing_); });
    // Only the rest is waited for: a film of 10000 ms resumed at 4000 ends after 6000.
    work_.after(length_ - restingPosition_, [this] {
        halt(State::Ended);
        notify(ended_);
    });
}

void Video::pause() {
    playWhenReady_ = false;
    if (state_ == State::Playing)
        halt(State::Paused);
}

int Video::position() const {
    // Clock time counts only while playing. Resumed at 4000 and 1500 ms later, the position is
    // 5500.
    const qint64 played = state_ == State::Playing ? appClock().now() - startedAt_ : 0;
    return static_cast<int>(std::min<qint64>(restingPosition_ + played, length_));
}

void Video::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // Near the end the picture is held: at 9900 of 10000 ms the decoder is asked for 9750.
    const QImage picture = decoder_ ? decoder_->picture(std::min(position(), length_ - lastPictureMargin)) : QImage();
    if (picture.isNull())
        return;
    // The whole picture fits inside the box, centred: 1920 by 1080 in a box of 400 by 400 becomes
    // 400 by 225.
    const QSizeF fitted = QSizeF(picture.size()).scaled(size(), Qt::KeepAspectRatio);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->drawImage(around(rect().center(), fitted.width(), fitted.height()), picture);
}

void Video::retire() {
    unload();
    Node::retire();
}

void Video::unload() {
    work_.restart();
    decoder_.reset();
    // Comes after the decoder's release, because destroying the temporary file deletes what the
    // decoder was opened on.
    downloaded_.reset();
    state_ = State::Empty;
    playWhenReady_ = false;
    length_ = restingPosition_ = 0;
    update();
}

void Video::openBytes(const QByteArray& bytes) {
    downloaded_ = std::make_unique<QTemporaryFile>();
    // Flushed because the file is read again by its name, which would miss bytes still in the
    // buffer.
    const bool written = downloaded_->open() && downloaded_->write(bytes) == bytes.size() && downloaded_->flush();
    open(written ? downloaded_->fileName() : QString());
}

void Video::open(const QString& file) {
    length_ = videoLength(file).value_or(0);
    // An unknown length counts as 0 and fails, since `play()` needs the length to schedule the
    // end.
    if (length_ == 0) {
        state_ = State::Failed;
        notify(failed_);
        return;
    }
    decoder_ = VideoDecoder::open(file, [this] { update(); });
    state_ = State::Cued;
    // `state_` must already be `Cued` here, or `play()` would take the film as still loading and
    // return with the wish set again.
    if (playWhenReady_)
        play();
    notify(ready_);
}

void Video::halt(State state) {
    // Has to be read before `state_` changes, or the time since `startedAt_` would be lost.
    restingPosition_ = position();
    state_ = state;
    // Drops the end that `play()` scheduled, which would otherwise arrive during a pause.
    work_.restart();
    decoder_->pause();
}

} // namespace velmora
