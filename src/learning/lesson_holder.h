#pragma once

#include "contracts/learning.h"
#include "ui/kit.h"

namespace velmora {

class QZShare;

/// What both lesson holders share: the module slot, speech, the reactions and the lesson-over overlay.
class LessonHolderClip : public Clip, public LessonHolder {
public:
    static constexpr int lc = 50;
    static constexpr int lesson = 51;

    void speakSentence(const QString& word) override;
    void wClicked() override;
    void rClicked() override;
    void retryClicked() override;
    void showbigback() override;
    void beltsplay() override;
    int ranN(int minNum, int maxNum) override;
    QStringList compArr() const override;
    QStringList nameArr() const override;

protected:
    /// `spokenName` is the key whose name the lesson speaks.
    LessonHolderClip(const TextKey& spokenName, int loadingFrom);

    /// Downloads a lesson module and starts it. Nothing of it runs once the lesson's states are left.
    void loadLesson(const QString& address);
    /// Empties the slot and silences the lesson.
    void unloadLesson();

    virtual void lessonFinished() {}
    virtual void lessonLeft() = 0;

private:
    void registerHolder();
    void pollSpeech();
    LessonSteps* steps() const;
    QZShare* speech() const;

    const TextKey& spokenName_;
    Layer& loading_;
    Node& mc_;
    Job m_speech_timer;
};

/// Plays the lesson of the topic now chosen, and then leads on to its levels.
class learntopicmcholder_681 final : public LessonHolderClip {
public:
    static constexpr int loadingState = 43;

    learntopicmcholder_681();

private:
    void lessonFinished() override;
    void lessonLeft() override;
};

/// The lesson module file of a class's topic lesson; empty for a class without one.
QString topicLessonFile(const QString& classFolder);

} // namespace velmora
