#pragma once

#include "contracts/learning.h"
#include "ui/kit.h"

namespace velmora::addons {

/// A sample word-puzzle module: a few words of the chosen subject to build from their letters.
class WordPuzzle final : public Clip, public WordPuzzleModule {
public:
    enum Orientation { Portrait, Landscape };

    explicit WordPuzzle(Orientation orientation);

    void setvars(const QString& eng_topicfile, QuestionHost* base, const QString& selectedSub, const QString& subinvoke,
                 ShellRoot* tarvin, const QString& subjectfeedback_given, const QString& tstaskplay,
                 const QString& curclass) override;
    void setvarsTS(const QString& eng_topicfile, QuestionHost* base, const QString& selectedSub,
                   const QString& subinvoke, ShellRoot* tarvin, const QString& subjectfeedback_given,
                   const QString& curclass, const QString& stud_id, const QString& eng_curchapter,
                   const QString& eng_selectedChapter, const QString& eng_chaptertitle, const QString& eng_curchapterid,
                   const QString& eng_curchaptertype, const QString& tstaskplay) override;
    void setbacks() override;

    /// The words of a subject, each with its clue.
    struct Word {
        const char* answer;
        const char* clue;
    };
    static std::span<const Word> wordsOf(const QString& subject);

private:
    void start(const QString& subject, const QString& subinvoke, const QString& chapterTitle);
    void showWord();
    void pick(const QString& letter);

    Orientation orientation_;
    Ref<Node> board_;
    QString subject_, chapterTitle_;
    int word_ = 0;
    QString built_;
    bool firstVisit_ = false;
};

} // namespace velmora::addons
