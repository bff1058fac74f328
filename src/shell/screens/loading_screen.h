#pragma once

#include "platform/display/clip.h"
#include "platform/display/text.h"

namespace velmora::shell {

/// What shows while the app starts: the step in words, the time taken, and a way on where one is needed.
/// It is shown on state 2. What it is told while hidden is dropped.
class LoadingScreen final : public Clip {
public:
    LoadingScreen();

    void setStatus(const QString& words) { write(status_, words); }
    void setMessage(const QString& words) { write(message_, words); }
    void setTime(const QString& reading) { write(time_, reading); }
    void setScore(const QString& words) { write(score_, words); }

    // One of these at a time stands under the texts.
    void setBusy(bool busy);
    void offerRetry(const QString& hint, Action retry);
    /// Asks for a connection, and offers to try again once there is one.
    void offerRetryAfterConnecting(Action retry);
    void offerLogin(Action login);

    /// Puts the quiz in the place of all but the time and the score.
    void showQuiz(std::unique_ptr<Clip> quiz);

private:
    static void write(const Ref<Text>& field, const QString& words);
    void build(Layer& layer);
    void offer(const QString& name, const QString& words, Action action);

    Ref<Node> middle_;
    Ref<Node> below_;
    Ref<Text> status_;
    Ref<Text> message_;
    Ref<Text> time_;
    Ref<Text> score_;
};

} // namespace velmora::shell
