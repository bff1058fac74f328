#pragma once

#include "platform/clock/owner.h"
#include "registry/key.h"

namespace velmora {

/// Turns a topic's score record into the level to play.
class LevelSetup {
public:
    virtual ~LevelSetup() = default;

    /// The reply is dropped once `topicStart` has ended.
    virtual void getScoresFromPhp(Owner& topicStart) = 0;
    /// Sets up the level in `clevel`: its belt, and how many questions it asks.
    virtual void getLevels() = 0;
};

/// The part of the question host's calls that the main root passes on to level play.
class AnswerFlow {
public:
    virtual ~AnswerFlow() = default;

    virtual void updateCoins(const QString& result) = 0;
    virtual void checkforlivesafterans() = 0;
    /// Asks the next question after a win, or after a sponsor's ad between questions.
    virtual void upgq() = 0;
    virtual void sltlog(const QString& text) = 0;
    virtual void setslotcentre() = 0;
};

/// What the slot machine and its messages report to.
class SlotHost {
public:
    virtual ~SlotHost() = default;

    virtual void setcoins() = 0;      ///< A spin has won `curcoins`.
    virtual void checkforlives() = 0; ///< A spin has lost.
    virtual void dncoins() = 0;
    virtual void uptodatecoins() = 0;
    virtual void slothide() = 0;
    virtual void checkForLevelFinish() = 0;
};

/// What follows a level.
class LevelEnd {
public:
    virtual ~LevelEnd() = default;

    virtual void uplevel() = 0;
    virtual void levelgained() = 0;    ///< The qualifier's result says passed.
    virtual void levelfailed() = 0;    ///< The qualifier's result says failed.
    virtual void startAutoSpin() = 0;  ///< Onward from the time-up screen.
    virtual void startnextLevel() = 0; ///< Plays the level again in place, as a try-again does.
    virtual void autospin() = 0;
    virtual void startspinforauto() = 0;
    virtual void addbonuscoins() = 0;
    virtual void sixbeltscomplete() = 0;
};

/// The saves of level play that other screens start.
class LevelSaves {
public:
    virtual ~LevelSaves() = default;

    virtual void savecoins() = 0;
    virtual void beltcomplete() = 0;
    virtual void updateDiamonds(const QString& achtype) = 0;
};

/// A run of score play, as its screens steer it.
class ScoreRun {
public:
    virtual ~ScoreRun() = default;

    /// The score-play branch of the answer callback: "r" counts on, anything else ends the run.
    virtual void updateCoins(const QString& result) = 0;
    /// A run's first question is asked: from now on, leaving play saves the run.
    virtual void runBegun() = 0;
    virtual void setnextolympiadtarget() = 0;
    virtual void savescoreplay() = 0;
    virtual void scoreplayClosed() = 0;
    virtual void restartscoreplay() = 0;
};

/// The ways out of a topic. Play also stops by itself whenever the main root leaves its play states.
class TopicExits {
public:
    virtual ~TopicExits() = default;

    virtual void back_mClickedFn() = 0;              ///< To the topic list, or from a task to the student panel.
    virtual void clearcurrenttopicngototopics() = 0; ///< To the chapter list.
    virtual void taskreached() = 0;                  ///< To the task-achieved screen.
};

/// The menu shown during play, which opens and closes the side screens. Play opens the menu's screen,
/// `mainScreen(Screen::game_menu).open()`, on each entry to a topic's play, which sets it up, and closes it on leaving.
class GameMenu {
public:
    virtual ~GameMenu() = default;

    virtual void exitadvisor() = 0;
    virtual void exithelp() = 0;
    virtual void showfeedback() = 0;
    virtual void hidefeedback() = 0;
    virtual void ratethisappFn() = 0;
    virtual void showwalletforredeem() = 0;
    virtual void updatelives() = 0;
    /// Closes the slide-out menu, if it is open.
    virtual void closeMmenu() = 0;
};

namespace key {
inline constexpr ServiceKey<LevelSetup> level_setup{"level_setup"};
inline constexpr ServiceKey<AnswerFlow> answer_flow{"answer_flow"};
inline constexpr ServiceKey<SlotHost> slot_host{"slot_host"};
inline constexpr ServiceKey<LevelEnd> level_end{"level_end"};
inline constexpr ServiceKey<LevelSaves> level_saves{"level_saves"};
inline constexpr ServiceKey<ScoreRun> score_run{"score_run"};
inline constexpr ServiceKey<TopicExits> topic_exits{"topic_exits"};
inline constexpr ServiceKey<GameMenu> game_menu{"game_menu"};
} // namespace key

} // namespace velmora
