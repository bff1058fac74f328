#pragma once

#include "contracts/topic_loader.h"
#include "topics/host/question_module.h"

namespace velmora::topics {

/// What both kinds of topic loader do: fetch question modules, hold back early calls, and copy the sponsor's picture.
class ModuleLoader : public Clip, public TopicLoader {
public:
    void setvars(const QString& topicFolder, QuestionHost& host) final;
    void setad() final;
    void gq() final { call(Call::Question); }
    void showAnswer() final { call(Call::Answer); }

protected:
    virtual void startLoading() = 0;
    virtual void ask() = 0;
    virtual void explain() = 0;

    /// Fetches a module of the topic's folder and hands it the host. `loaded` is not called when that fails.
    void loadtopicfile(const QString& name, std::function<void(QuestionModule&)> loaded);
    /// Shows the loading bar up to and including a state.
    void showLoadingUntil(int lastState);

    bool alltopicfilesloaded = false;

private:
    enum class Call { Question, Answer };

    void call(Call wanted);
    void checkATL();
    void retire() override;

    QString folder_;
    Call calltype_ = Call::Question;
    Job poll_;
    Owner sponsorLoad_;
};

/// The loader of a topic with one question module.
class SingleModuleLoader final : public ModuleLoader {
public:
    enum Logging { Quiet, LogsFolder };

    explicit SingleModuleLoader(QString file, Logging logging = Quiet);

private:
    void startLoading() override;
    void ask() override { mc_->playFrom("nq"); }
    void explain() override { mc_->showAnswer(); }

    QString file_;
    Logging logging_;
    Ref<QuestionModule> mc_;
};

/// The loader of a topic with two question modules, of which a random one asks each question.
class TwoModuleLoader final : public ModuleLoader {
public:
    TwoModuleLoader(const QString& firstFile, const QString& secondFile);

private:
    void startLoading() override { playFrom(2); }
    void ask() override;
    void explain() override;
    void loadAt(int state, const QString& file, const State& next);
    void pick();

    std::vector<Ref<QuestionModule>> modules_;
};

} // namespace velmora::topics
