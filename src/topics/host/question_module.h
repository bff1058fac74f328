#pragma once

#include "contracts/question_host.h"
#include "topics/host/options_panel.h"
#include "topics/host/question.h"
#include "topics/host/question_style.h"

namespace velmora::topics {

/// The values of the layout keys.
struct Layout {
    int qWidth;
    QPoint question;
    QPoint options;
    QSize button;
    int ooGap;
    int oTextSize;
    int qTextSize = 25;
};

/// The frame of every question module. It rests at "s"; played from "nq" it makes a question and shows it.
/// It has the stage from y 68 to 476: the host's bar lies above that.
class QuestionModule : public Clip {
public:
    virtual void init(QuestionHost& host);
    /// Plays the worked answer of the question on screen, if there is one and it has not been played.
    void showAnswer();

protected:
    struct Form {
        /// What the module asks the host's style for: "text" or "maths".
        const char* kind;
        Layout layout;
        PanelForm panel;
        /// Where on the stage the options panel's position counts from.
        QPointF optionsOrigin;
        /// The state that writes the layout keys.
        int layoutState = 7;
        int showState = 10;
    };

    explicit QuestionModule(const Form& form);

    /// Draws the next question. The scene is empty by then.
    virtual Question generate() = 0;
    /// Brings in the question, its figure and the options panel.
    virtual void present() = 0;
    virtual void explain() = 0;

    /// Adds a space of its own to the scene, for things whose positions count from `origin`.
    Node& addSpace(QPointF origin = {}, const QString& name = {});
    /// Fades a node in while it moves from one place to another.
    void bringIn(Node& node, QPointF from, QPointF to);
    /// Slides a question box in from the right, to the place that the layout keys give.
    void slideQuestionIn(Node& question);
    /// Lets the options rise from below, to the place that the layout keys give.
    void raiseOptionsIn();
    void fadeOptionsIn(QPointF place) { bringIn(*options_mc, place, place); }
    /// Fades a space out, to make room for the worked answer.
    static void dismiss(Node& space);
    void dismissOptions() { dismiss(*options_mc->parentNode()); }

    /// Holds all that belongs to one question.
    Layer& scene;
    Ref<OptionsPanel> options_mc;
    QuestionStyle style;
    QString curquestion;
    QString curoption;
    QString curanswer;

private:
    void show();

    int showState_;
    bool explained_ = false;
};

} // namespace velmora::topics

namespace velmora::key {
inline constexpr ServiceKey<topics::QuestionModule> topicclip{"topicclip"};
/// Of two modules, the one that asked the question on screen.
inline constexpr ServiceKey<topics::QuestionModule> curqclip{"curqclip"};
} // namespace velmora::key
