#pragma once

#include "contracts/question_host.h"
#include "contracts/shell_root.h"
#include "platform/display/clip.h"
#include "registry/key.h"

namespace velmora {

/// The main root's side of the voice, word-puzzle and worksheet modules.
class AddOnHost {
public:
    virtual ~AddOnHost() = default;

    /// Passes the native editor's text to the worksheet module.
    virtual void catchReturnText(const QString& text) = 0;
    /// Shows the word puzzles the other way up, loading them again.
    virtual void flipsub() = 0;
    /// Notes that the subjects have been seen, for the next start of the app.
    virtual void createSubFile() = 0;
    /// Hands a teacher or a tuition student to the native panel.
    virtual void opentspanel() = 0;
    /// Leaves the worksheet maker for the native panel.
    virtual void wsBackClicked() = 0;
};

/// An add-on module that takes its own step back on the back key.
class BackStepping {
public:
    virtual ~BackStepping() = default;

    virtual void setbacks() = 0;
};

/// The word-puzzle module of the subjects other than maths. Every argument is the registry value of its name.
class WordPuzzleModule : public BackStepping {
public:
    virtual void setvars(const QString& eng_topicfile, QuestionHost* base, const QString& selectedSub,
                         const QString& subinvoke, ShellRoot* tarvin, const QString& subjectfeedback_given,
                         const QString& tstaskplay, const QString& curclass) = 0;
    /// For a tuition student playing a task. Note the other places of `curclass` and `tstaskplay`.
    virtual void setvarsTS(const QString& eng_topicfile, QuestionHost* base, const QString& selectedSub,
                           const QString& subinvoke, ShellRoot* tarvin, const QString& subjectfeedback_given,
                           const QString& curclass, const QString& stud_id, const QString& eng_curchapter,
                           const QString& eng_selectedChapter, const QString& eng_chaptertitle,
                           const QString& eng_curchapterid, const QString& eng_curchaptertype,
                           const QString& tstaskplay) = 0;
};

/// The voice spelling and live battle module. It sets `sbase` and `qnapos`, and leaves through `backfromvoice()`.
class VoiceModule {
public:
    virtual ~VoiceModule() = default;

    virtual void init(ShellRoot* tarvin, QuestionHost* base, const QString& stud_id, const QString& learnchapterid,
                      double totalcoins, const QString& vtype) = 0;
};

/// The worksheet maker. It edits text through the shell's `editWsText` and leaves through `wsBackClicked()`.
class WorksheetModule : public BackStepping {
public:
    virtual void setvars(ShellRoot* tarvin, QuestionHost* base, const QString& stud_id, const QString& basepath,
                         const QString& ws_chapter_id) = 0;
    virtual void catchReturnText(const QString& text) = 0;
};

/// What holds a lesson: speech, reactions, a restart and the ways out.
class LessonHolder {
public:
    virtual ~LessonHolder() = default;

    /// Reads the text aloud in `selectedlanguage`; the lesson's `speakoverFn()` follows when it has been said.
    virtual void speakSentence(const QString& word) = 0;
    virtual void wClicked() = 0;
    virtual void rClicked() = 0;
    virtual void retryClicked() = 0;
    /// The lesson has reached its end.
    virtual void showbigback() = 0;
    /// Leaves the lesson.
    virtual void beltsplay() = 0;
    /// A whole number from `minNum` to `maxNum`, both included.
    virtual int ranN(int minNum, int maxNum) = 0;
    /// Five words of praise, each ending in a comma and two blanks.
    virtual QStringList compArr() const = 0;
    virtual QStringList nameArr() const = 0;
};

/// The root of a lesson module.
class LessonModule {
public:
    virtual ~LessonModule() = default;

    virtual void setvars(LessonHolder* holder) = 0;
};

/// The lesson itself: the child `mc` of a lesson module's root.
class LessonSteps {
public:
    virtual ~LessonSteps() = default;

    /// Starts, or starts again, from the first step.
    virtual void setArrays() = 0;
    /// What was last given to `speakSentence` has been said.
    virtual void speakoverFn() = 0;
};

/// The screen that plays the methodology video.
class BasisVideo {
public:
    virtual ~BasisVideo() = default;

    virtual void pauseVideo() = 0;
    virtual void destroyytplayer() = 0;
};

/// The screen that plays one trick.
class TrickPlayer {
public:
    virtual ~TrickPlayer() = default;

    virtual void closeTrick() = 0;
    /// Slides in the controls of a trick's end: replay, share and the way back.
    virtual void activateBtnsFn() = 0;
};

/// What a trick module may ask of the player it runs in.
class TrickHost {
public:
    virtual ~TrickHost() = default;

    /// The trick has come to its end.
    virtual void activateBtns() = 0;
    /// Shows the close, replay and share controls.
    virtual void activateBtnsFn() = 0;

    /// The server's addresses of the trick's video and module.
    virtual QString curtrickVidPath() const = 0;
    virtual QString curtrickSwfPath() const = 0;
    /// The video kept on the device; empty until it is there whole.
    virtual QString vid_file_path() const = 0;
};

/// The root of a trick module.
class TrickModule {
public:
    virtual ~TrickModule() = default;

    virtual void setvars(TrickHost* trickbase) = 0;
    /// Plays the trick again; `activateBtns()` follows at its end.
    virtual void replay() = 0;
};

namespace key {
inline constexpr ServiceKey<AddOnHost> addon_host{"addon_host"};
inline constexpr ServiceKey<BackStepping> streaksEng{"streaksEng"};
inline constexpr ServiceKey<BackStepping> streaksWs{"streaksWs"};
inline constexpr ServiceKey<VoiceModule> vbase{"vbase"};
inline constexpr ServiceKey<Clip> sbase{"sbase"};
inline constexpr ServiceKey<LessonHolder> learnbase{"learnbase"};
inline constexpr ServiceKey<LessonModule> learnclip{"learnclip"};
inline constexpr ServiceKey<BasisVideo> basisvideomc{"basisvideomc"};
inline constexpr ServiceKey<TrickPlayer> trickmc{"trickmc"};
inline constexpr ServiceKey<TrickHost> trickbase{"trickbase"};
} // namespace key

} // namespace velmora
