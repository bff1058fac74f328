#pragma once

#include "contracts/topic_loader.h"

namespace velmora::key {
/// The loader's file, below the folder of all topics.
inline constexpr TextKey showcase_topic{"showcase_topic"};
/// The path of something that the question must show. The showcase asks until it does.
inline constexpr TextKey showcase_wanted{"showcase_wanted"};
} // namespace velmora::key

namespace velmora::drive {

/// The smallest question host: "load" fetches a topic, "ask" asks a question and "explain" plays its worked answer.
class TopicShowcase final : public Clip, public QuestionHost {
public:
    TopicShowcase();

    QString getStyleFn(const QString& kind) override;
    void updateCoins(const QString& result) override;
    void playPositiveSound(int) override { calls << "playPositiveSound"; }
    void playNegativeSound(int) override { calls << "playNegativeSound"; }
    void checkforlivesafterans() override;
    void showsrpbtns() override { calls << "showsrpbtns"; }
    void sltlog(const QString& text) override { calls << "sltlog " + text; }
    void nslog(const QString& text) override { calls << "nslog " + text; }
    void setslotcentre() override { calls << "setslotcentre"; }

    /// What the topic has called so far.
    QStringList calls;
    /// Runs inside `updateCoins`.
    Action onAnswer;

private:
    void load(Layer& layer);
    void ask();

    Job search_;
};

} // namespace velmora::drive
