#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// The belt badge of a wall row: one state for each belt, labelled by its code.
class beltcolormc_14 : public Clip {
public:
    beltcolormc_14(const QString& name, const QString& school);
};

/// One achiever on a wall. Its fields are set before `loadpimgpath` shows it.
class clchtbrltthumb : public Clip {
public:
    clchtbrltthumb();

    void loadpimgpath();

    QString cname, ctopic, cbelt, cstudid, cstudschool;
    int counter = 0;
};

/// A wall of the achievers of the user's class, which climbs by itself, one achiever at a time.
class AchieverWall : public Clip {
public:
    struct Kind {
        const char* tapEvent;
        /// The topic wall shows its rows by itself, and opens the profile on its main part.
        bool showsRows;
    };
    static constexpr Kind chapterWall{"chapter_wall_achieves_clicked", false};
    static constexpr Kind topicWall{"topic_wall_achieves_clicked", true};

    explicit AchieverWall(const Kind& kind);

private:
    void build(Layer& layer);
    void step(Layer& layer, Node& container, int steps);

    const Kind& kind_;
    int stepCounter_ = 0;
};

/// Fetches the achievers of the user's class into the registry, and then calls `loaded`, whatever the reply said.
void getClassLevelBelts(Owner& owner, const std::function<void()>& loaded = {});

/// One achiever at a time, in a loop, once the lists have come. The chapter wall shows it when they come.
class recentclevelbeltslist_mc_621 : public Clip {
public:
    recentclevelbeltslist_mc_621();

private:
    int index_ = 0;
};

} // namespace velmora
