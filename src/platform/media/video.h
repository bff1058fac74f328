#pragma once

#include "platform/display/node.h"

class QTemporaryFile;

namespace velmora {

class VideoDecoder;

/// Shows an MP4 or FLV film, fitted into its box. It ends by the app's clock, and stops when it is removed.
/// Its events never arrive from within `cue` or `play`.
class Video : public Node {
public:
    enum class State { Empty, Loading, Cued, Playing, Paused, Ended, Failed };

    explicit Video(QRectF box = stageRect);
    ~Video() override;

    /// Loads a film and rests at its start. The source is a file of the package, a full path or an https address.
    void cue(const QString& source);
    /// Plays on, or again once it has ended. While loading, it starts as soon as the film is ready.
    void play();
    void pause();

    void onReady(Action action) { ready_ = std::move(action); }
    /// Runs each time the film starts or goes on after a pause.
    void onPlaying(Action action) { playing_ = std::move(action); }
    void onEnded(Action action) { ended_ = std::move(action); }
    /// Runs instead of all the others when the source is missing or is not a film.
    void onFailed(Action action) { failed_ = std::move(action); }

    State state() const { return state_; }
    /// In milliseconds.
    int position() const;
    int length() const { return length_; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    void retire() override;
    void unload();
    void openBytes(const QByteArray& bytes);
    void open(const QString& file);
    void halt(State state);

    State state_ = State::Empty;
    bool playWhenReady_ = false;
    int length_ = 0;
    int restingPosition_ = 0;
    qint64 startedAt_ = 0;
    Action ready_, playing_, ended_, failed_;
    std::unique_ptr<QTemporaryFile> downloaded_;
    std::unique_ptr<VideoDecoder> decoder_;
    /// Owns the load, then each stretch of playing.
    Owner work_;
};

} // namespace velmora
