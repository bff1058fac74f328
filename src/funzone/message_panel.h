#pragma once

#include "ui/kit.h"

namespace velmora {

/// A form that sends one message to the people behind the app: feedback, a topic request, a question, or a phone
/// number to call back. It opens on state 2, rests on its form state, waits on "l" and thanks on "c".
class MessagePanel final : public Clip {
public:
    enum Kind {
        Feedback,            ///< The main root's feedback panel.
        LessonFeedback,      ///< After a live-topic lesson.
        TopicLessonFeedback, ///< After a topic's own lesson, which has no live-lesson id to send.
        CannedFeedback,      ///< Six ready answers to pick from.
        FunZoneRequest,      ///< A game the student would like.
        LessonRequest,       ///< A lesson the student would like.
        NeedHelp,            ///< Name, e-mail, phone and a question, with a call button.
        Advisor,             ///< A phone number for a maths advisor to call.
    };

    explicit MessagePanel(Kind kind);

    /// Closes the panel as its close button does.
    void closeclicked();

private:
    struct Variant;
    const Variant& variant() const;

    void build(Layer& layer);
    void thank(Layer& layer);
    void addFields(ui::Dialog& dialog);
    void submitclicked();
    void send();
    void answered(const QStringList& reply);
    void refused();

    Kind kind_;
    int tries_ = 0;
    std::vector<Ref<ui::TextField>> fields_;
    QString answer_;
    Ref<Text> msg_txt;
    Ref<Layer> sending_;
};

} // namespace velmora
