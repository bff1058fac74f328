#pragma once

#include "platform/display/node.h"

#include <limits>

namespace velmora {

class Clip;

/// What belongs to a range of a clip's states: its children are made on entering the range, and they and all it
/// started are gone on leaving it. Outside its range it starts and keeps nothing. The layer itself lasts as long as its
/// clip.
class Layer final : public Node, public Owner {
public:
    using Builder = std::function<void(Layer&)>;

    Layer(int first, int last, Builder build);

private:
    friend class Clip;

    bool acceptsChildren() const override { return isLive(); }
    void retire() override;
    bool covers(int state) const { return first_ <= state && state <= last_; }

    int first_;
    int last_;
    Builder build_;
};

/// A node with numbered and labelled states. It starts at rest on state 1. Playing advances 30 states a second, and
/// leads from the last state back to state 1.
class Clip : public Node {
public:
    static constexpr int statesPerSecond = 30;
    /// As the end of a range: up to the last state, whichever that is.
    static constexpr int onward = std::numeric_limits<int>::max();

    /// A state's number or its label.
    struct State {
        State(int number) : number(number) {}
        State(const char* label) : label(label) {}
        State(QString label) : label(std::move(label)) {}
        int number = 0;
        QString label;
    };

    using Node::Node;

    // Describing the states. An action given from within a layer's builder belongs to that layer.

    void label(const QString& name, int state);
    /// Runs `action` each time the state is entered.
    void at(const State& state, Action action);
    /// Rests on the state, then runs `action`.
    void stopAt(const State& state, Action action = {});
    /// Adds a layer for the states from `first` to `last`, above all children so far.
    Layer& during(int first, int last, Layer::Builder build = {});
    /// Makes the clip at least this long. Labels, actions and layers lengthen it too.
    void extendTo(int state);

    // Moving. A jump made from within the clip's own action takes effect when that returns.

    /// Enters a state and plays on from it.
    void playFrom(const State& state) { request(state, true); }
    /// Enters a state and rests on it.
    void jumpTo(const State& state) { request(state, false); }
    void play();
    void stop();

    int state() const { return state_; }
    bool isAt(const State& state) const { return state_ == numberOf(state); }
    bool isPlaying() const { return ticker_.isRunning(); }
    bool hasState(const State& state) const;

    /// Enters state 1. Getting a parent does this.
    void begin();

protected:
    void attached() override { begin(); }

private:
    struct Jump {
        int state;
        bool playing;
    };
    struct Cue {
        int state;
        Action action;
        Layer* layer;
    };

    int numberOf(const State& state) const;
    void request(const State& state, bool playing);
    void setPlaying(bool playing);
    void enter(int state);
    void close(Layer& layer);

    int state_ = 0;
    int length_ = 1;
    QHash<QString, int> labels_;
    std::vector<Cue> cues_;
    std::vector<Layer*> layers_;
    Layer* building_ = nullptr;
    bool entering_ = false;
    std::optional<Jump> pending_;
    Job ticker_;
};

} // namespace velmora
