#pragma once

#include <array>

/// The states of the main root. A feature's component hangs its own `at` and `during` on the states marked with its
/// folder. The root itself knows the labels and stops on the resting states.
namespace velmora::root {

// Start-up and routing
inline constexpr int start = 1;
inline constexpr int ccong = 4;
inline constexpr int halt = 7;
inline constexpr int chc = 9;

// Classes and subjects
inline constexpr int sc = 10;
inline constexpr int classes = 11;
inline constexpr int ssub = 14;

// Nothing of the root shows: a native panel or an overlay lies on top
inline constexpr int levs = 12;
inline constexpr int ts = 60;

// Add-on modules (learning)
inline constexpr int esub = 16;
inline constexpr int loadvoice = 18;
inline constexpr int voi = 19;
inline constexpr int lws = 21;
inline constexpr int ws = 22;

// Behind the tricks list
inline constexpr int vx = 24;

// Reached from the zone chooser (contests, funzone, learning)
inline constexpr int wcontest = 26;
inline constexpr int funzone = 28;
inline constexpr int learnvids = 30;

// Chapters and topics: waiting for the list, building it, showing it
inline constexpr int getchapters = 40;
inline constexpr int showchapters = 41;
inline constexpr int cs1 = 42;
inline constexpr int gettopics = 50;
inline constexpr int showtopics = 51;
inline constexpr int cs2 = 52;

// Starting a topic, as a teacher's task or from the list
inline constexpr int sg = 64;
inline constexpr int ci = 65;

// A topic's lesson: the choice (play), the name form, the lesson itself (learning)
inline constexpr int beltsOrLesson = 70;
inline constexpr int learn = 72;
inline constexpr int loadlearn = 74;

// Playing (play)
inline constexpr int bs = 77;
inline constexpr int ls = 78;
inline constexpr int ld = 80;
inline constexpr int loadingTopic = 85;
inline constexpr int topicLoaded = 94;
inline constexpr int playing = 100;

/// A state's name for those who reach it by text.
struct Label {
    const char* name;
    int state;
};

inline constexpr auto labels = std::to_array<Label>({
    {"ccong", ccong},
    {"chc", chc},
    {"sc", sc},
    {"levs", levs},
    {"ssub", ssub},
    {"esub", esub},
    {"loadvoice", loadvoice},
    {"voi", voi},
    {"lws", lws},
    {"ws", ws},
    {"vx", vx},
    {"wcontest", wcontest},
    {"funzone", funzone},
    {"learnvids", learnvids},
    {"getchapters", getchapters},
    {"showchapters", showchapters},
    {"cs1", cs1},
    {"gettopics", gettopics},
    {"showtopics", showtopics},
    {"cs2", cs2},
    {"ts", ts},
    {"sg", sg},
    {"ci", ci},
    {"learn", learn},
    {"loadlearn", loadlearn},
    {"bs", bs},
    {"ls", ls},
    {"ld", ld},
});

inline constexpr std::array restingStates{
    start,    classes,       levs,      ssub,        esub,         loadvoice, voi,          lws,        ws,  vx,
    wcontest, funzone,       learnvids, getchapters, showchapters, cs1,       gettopics,    showtopics, cs2, ts,
    ci,       beltsOrLesson, learn,     loadlearn,   bs,           ls,        loadingTopic, playing};

} // namespace velmora::root
