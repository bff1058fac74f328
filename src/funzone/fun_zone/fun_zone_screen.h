#pragma once

#include "platform/display/clip.h"
#include "ui/buttons.h"

namespace velmora {

/// One game in the grid: its name, how often it was played, and the day's target.
class funzone_cat_btnmc final : public ui::Slab {
public:
    funzone_cat_btnmc(int counter, QRectF box);

    const int counter;
};

/// The games in three columns, which drop into place and then scroll.
class funzone_categories_dynamic_mc_414 final : public Node {
public:
    funzone_categories_dynamic_mc_414(QRectF window, std::function<void(int counter)> picked);
};

/// Says the game is over, and offers the games, another go and the toppers.
class funzone_streakendmc_430 final : public Clip {
public:
    static constexpr int shown = 10;

    /// `zone` is the fun zone screen, which the buttons move.
    funzone_streakendmc_430(Clip& zone, Action showToppers);
};

/// Lists the fun zone's games, downloads the one chosen and runs it, then uploads what the student answered.
class funzone_mc_410 final : public Clip {
public:
    static constexpr int waiting = 3;
    static constexpr int grid = 6;
    static constexpr int loading = 10;
    static constexpr int playing = 35;

    funzone_mc_410();

private:
    void askForGames(Layer& layer);
    void buildGrid(Layer& layer);
    void startGame(Layer& layer);
    void pick(int counter);
    void finish();
    void showToppers();
    void back();

    void buildPlayControls(Layer& layer);
};

} // namespace velmora
