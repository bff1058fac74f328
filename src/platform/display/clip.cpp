/*
 * Moves a clip between its states. A jump is noted in `pending_` and carried out by a single loop
 * in `request`, which sets the ticker and then enters the state: layers left behind are closed,
 * layers reached are built, and the state's actions run last. The ticker feeds the same path by
 * asking for the next state on each beat.
 */
#include "platform/display/clip.h"

namespace velmora {

Layer::Layer(int first, int last, Builder build) : first_(first), last_(last), build_(std::move(build)) {
    // A layer starts out ended, so the first state it covers finds it not live and builds it.
    end();
}

void Layer::retire() {
    end();
    Node::retire();
}

void Clip::label(const QString& name, int state) {
    labels_[name] = state;
    extendTo(state);
}

void Clip::at(const State& state, Action action) {
    // The cue remembers the layer being built, or null outside a builder; `close` drops cues by
    // that mark.
    cues_.push_back({numberOf(state), std::move(action), building_});
    extendTo(cues_.back().state);
}

void Clip::stopAt(const State& state, Action action) {
    at(state, [this, action = std::move(action)] {
        // A jump that was already asked for stands as it was asked.
        ticker_.cancel();
        if (action)
            action();
    });
}

Layer& Clip::during(int first, int last, Layer::Builder build) {
    // An open end must not count as a length, or the clip would grow to the largest int.
    extendTo(last == onward ? first : last);
    return *layers_.emplace_back(&add<Layer>(first, last, std::move(build)));
}

void Clip::extendTo(int state) {
    length_ = std::max(length_, state);
}

void Clip::play() {
    // A waiting jump sets the ticker again when it runs, so it has to carry the new wish too.
    if (pending_)
        pending_->playing = true;
    setPlaying(true);
}

void Clip::stop() {
    if (pending_)
        pending_->playing = false;
    setPlaying(false);
}

bool Clip::hasState(const State& state) const {
    return state.label.isEmpty() ? state.number >= 1 && state.number <= length_ : labels_.contains(state.label);
}

void Clip::begin() {
    // State 0 means not yet begun; a clip that gets another parent later keeps its state.
    if (state_ == 0)
        jumpTo(1);
}

int Clip::numberOf(const State& state) const {
    if (state.label.isEmpty())
        return state.number;
    if (!labels_.contains(state.label))
        qCritical() << path() << "has no label" << state.label;
    return labels_.value(state.label);
}

void Clip::request(const State& state, bool playing) {
    const int number = numberOf(state);
    if (state.label.isEmpty() && !hasState(state))
        qCritical() << path() << "has no state" << number;
    if (!hasState(state) || !isAlive())
        return;
    // State 1 is a resting state, unless its action plays on.
    pending_ = Jump{number, playing && number > 1};
    // Called from within an action or builder: the loop further up the stack picks the jump up.
    if (entering_)
        return;

    entering_ = true;
    while (pending_ && isAlive()) {
        const Jump jump = *std::exchange(pending_, std::nullopt);
        // The ticker is set before entering, so that a `stopAt` on the new state can still cancel
        // it.
        setPlaying(jump.playing);
        enter(jump.state);
    }
    entering_ = false;
}

void Clip::setPlaying(bool playing) {
    if (!playing)
        ticker_.cancel();
    else if (!isPlaying())
        ticker_ = life().onBeat(statesPerSecond, [this] { playFrom(state_ < length_ ? state_ + 1 : 1); });
}

void Clip::enter(int state) {
    state_ = state;
    // Builders may add layers while this runs, so the loops walk a copy; a layer added here waits
    // for the next state entered.
    const std::vector<Layer*> layers = layers_;
    for (Layer* layer : layers)
        if (layer->isLive() && !layer->covers(state))
            close(*layer);

    for (Layer* layer : layers) {
        if (layer->isLive() || !layer->covers(state) || !isAlive())
            continue;
        layer->restart();
        building_ = layer;
        if (layer->build_)
            layer->build_(*layer);
        building_ = nullptr;
    }

    // Gathered after the builders, so their cues for this state run too, and copied, since an
    // action may add or drop cues.
    std::vector<Action> actions;
    for (const Cue& cue : cues_)
        if (cue.state == state)
            actions.push_back(cue.action);
    for (const Action& action : actions)
        if (isAlive())
            action();
}

void Clip::close(Layer& layer) {
    layer.end();
    layer.clear();
    // The builder adds its cues afresh at each opening; old ones left here would run twice.
    std::erase_if(cues_, [&](const Cue& cue) { return cue.layer == &layer; });
    // A motion may have been cut short; the next opening starts from the plain pose.
    layer.life().restart();
    layer.setPos(0, 0);
    layer.setScale(1);
    layer.setOpacity(1);
}

} // namespace velmora
