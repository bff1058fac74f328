#pragma once

#include "contracts/topic_loader.h"
#include "platform/display/picture.h"
#include "play/level_loop.h"

namespace velmora {

/// The main root's play states: it fetches the topic's loader and background, and holds the screens of a level for
/// as long as the topic is played.
class TopicPlay final : public Node {
public:
    TopicPlay(Clip& mainRoot, LevelLoop& loop);

private:
    void placeScreens(Clip& mainRoot);
    void startLoading(Layer& loading);
    void loadstraek(Owner& loading, const QString& address);
    void onLoadBinary(TopicLoader* loader);
    void loadtopicbg();
    void backtotopicksz1Clicked();

    Clip& mainRoot_;
    LevelLoop& loop_;
    Ref<Node> topicmc_;
    Ref<Picture> topicbg_;
    DebugLog tlog;
};

} // namespace velmora
