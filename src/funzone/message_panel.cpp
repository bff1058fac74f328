#include "funzone/message_panel.h"

#include "contracts/back_key.h"
#include "contracts/level_play.h"
#include "contracts/main_screens.h"
#include "contracts/shell_root.h"
#include "platform/device/device.h"
#include "platform/media/sound.h"
#include "platform/net/net.h"
#include "platform/settings.h"
#include "registry/keys/funzone.h"
#include "registry/keys/learning.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"

namespace velmora {

namespace {

constexpr const char* prompt = "Click here";
constexpr int tryPauseMs = 2000;

/// A box the panel asks the student to fill.
struct Field {
    const char* name;
    const char* label; ///< Shown inside the box while it is empty.
    double height = 58;
    bool digitsOnly = false;
    /// Shares the row of the field before it.
    bool besideLast = false;
};

enum class Closing {
    Feedback,       ///< Back to "direct"; from the thank-you state the game menu slides the panel away.
    LessonFeedback, ///< Back to "learn_video", and the lesson's end screen offers a retry or the way back.
    Plain,
    NeedHelp, ///< The game menu slides the form away.
    Advisor,
};

using Pairs = net::Pairs (*)(const QStringList& typed);

net::Pairs feedbackPairs(const QStringList& typed) {
    return {{"stud_id", key::stud_id}, {"chapter_id", key::curchapterid}, {"topic_id", key::curtopicid},
            {"msg", typed.value(0)},   {"ref", key::feedbacktype},        {"app_source", "mobile"}};
}

net::Pairs lessonFeedbackPairs(const QStringList& typed) {
    return {{"stud_id", key::stud_id}, {"chapter_id", "none"},   {"topic_id", key::lltv_CatId},
            {"ref", "learn_video"},    {"app_source", "mobile"}, {"msg", typed.value(0)}};
}

net::Pairs topicLessonFeedbackPairs(const QStringList& typed) {
    // A topic's own lesson has no live-lesson id; the one in the registry would be another lesson's.
    net::Pairs pairs = lessonFeedbackPairs(typed);
    pairs[2].value = "none";
    return pairs;
}

net::Pairs cannedPairs(const QStringList& typed) {
    return {{"stud_id", key::stud_id},
            {"chapter_id", key::curchapterid},
            {"topic_id", key::curtopicid},
            {"msg", typed.value(0)}};
}

net::Pairs funZoneRequestPairs(const QStringList& typed) {
    return {{"stud_id", key::stud_id}, {"topic_msg", typed.value(0)}, {"req_type", "fun zone"}, {"saverequest", "yes"}};
}

net::Pairs lessonRequestPairs(const QStringList& typed) {
    return {
        {"stud_id", key::stud_id}, {"topic_msg", typed.value(0)}, {"req_type", "live video"}, {"saverequest", "yes"}};
}

net::Pairs needHelpPairs(const QStringList& typed) {
    // An untouched box is sent as it reads.
    const auto asRead = [&typed](int index) { return typed.value(index).isEmpty() ? prompt : typed.value(index); };
    return {{"stud_id", key::stud_id},
            {"namevar", asRead(0)},
            {"emailvar", asRead(1)},
            {"phonevar", asRead(2)},
            {"queryvar", asRead(3)}};
}

net::Pairs advisorPairs(const QStringList& typed) {
    return {{"stud_id", key::stud_id}, {"phonevar", typed.value(0)}};
}

const QStringList cannedAnswers{
    "It was very nice game", "Time Passing",          "Excellent and Fantastic", "Very good for children But addictive",
    "Very boring",           "NOT AT ALL INTERESTING"};

} // namespace

struct MessagePanel::Variant {
    const char* picture;
    const char* heading;
    const char* thanks;
    /// Null for a panel that leaves the back key alone.
    const char* backPosition;
    int formState;
    int sendingState;
    int doneState;
    std::vector<Field> fields;
    const char* endpoint;
    bool onSecondHost;
    /// The pairs also stand in the query string, and the body is declared as "text/xml".
    bool alsoInQuery;
    Pairs pairs;
    const char* separator;
    /// How often a refused message is sent before the form comes back.
    int tries;
    Closing closing;
    /// The reply's message is shown in place of `thanks`.
    bool showsReply = false;
};

const MessagePanel::Variant& MessagePanel::variant() const {
    static const Field message{"fb_txt", "Type here", 150};
    // clang-format off
    static const Variant variants[] = {
        // picture, heading, thanks, back key, form, sending and thank-you states, fields,
        // endpoint, on the second host, also in the query, pairs, reply separator, tries, closing, shows the reply
        {"love-letter", "Tell us what you think", "Thank you for telling us!", "feed_back", 91, 92, 93, {message},
         "velmorafeedback.php", false, true, feedbackPairs, ",", 1, Closing::Feedback},
        {"love-letter", "How was the lesson?", "Thank you for telling us!", "learn_feed_back", 91, 92, 93, {message},
         "velmorafeedback.php", false, false, lessonFeedbackPairs, ",", 1, Closing::LessonFeedback},
        {"love-letter", "How was the lesson?", "Thank you for telling us!", "learn_feed_back", 91, 92, 93, {message},
         "velmorafeedback.php", false, false, topicLessonFeedbackPairs, ",", 1, Closing::LessonFeedback},
        {"speech-balloon", "Your Feedback!", "Thank you for telling us!", nullptr, 2, 3, 5, {{"fb_txt", "", 58}},
         "velmorafeedback.php", true, true, cannedPairs, ",", 1, Closing::Plain},
        {"video-game", "Which game would you like?", "Thank you! We will think about it.", "funzone_request_topic",
         47, 48, 49, {message}, "save_request_topic.php", false, false, funZoneRequestPairs, "-$-", 1, Closing::Plain},
        {"television", "Which lesson would you like?", "Thank you! We will think about it.", "lltv_request_topic",
         47, 48, 49, {message}, "save_request_topic.php", false, false, lessonRequestPairs, "-$-", 1, Closing::Plain},
        {"woman-raising-hand", "How can we help?", "", "need_help", 2, 3, 4,
         {{"name_txt", "Your name", 52}, {"email_txt", "Your e-mail", 52, false, true},
          {"phone_txt", "Your phone", 52, true, true}, {"query_txt", "Your question", 96}},
         "need_help.php", true, true, needHelpPairs, "-$-", 3, Closing::NeedHelp, true},
        {"telephone-receiver", "Talk to a maths advisor", "", "advisor", 2, 3, 4,
         {{"phone_txt", "Your phone number", 58, true}},
         "save_advisor.php", true, true, advisorPairs, "-$-", 3, Closing::Advisor, true},
    };
    // clang-format on
    return variants[kind_];
}

MessagePanel::MessagePanel(Kind kind) : Clip(stageRect), kind_(kind) {
    const Variant& shape = variant();
    label("form", shape.formState);
    label("l", shape.sendingState);
    label("c", shape.doneState);
    during(2, shape.sendingState, [this](Layer& layer) { build(layer); });
    during(shape.doneState, shape.doneState, [this](Layer& layer) { thank(layer); });
    sending_ = during(shape.sendingState, shape.sendingState);
    at(2, [this] {
        if (const char* position = variant().backPosition)
            enterBackPosition(position);
        if (variant().formState != 2)
            jumpTo(variant().formState);
    });
    stopAt(shape.formState);
    stopAt(shape.sendingState, [this] {
        msg_txt->setStyle(ui::body(18, ui::muted));
        msg_txt->setText("Sending..");
    });
    stopAt(shape.doneState);
}

void MessagePanel::build(Layer& layer) {
    const Variant& shape = variant();
    auto& dialog = layer.add<ui::Dialog>(shape.picture, shape.heading,
                                         kind_ == NeedHelp         ? 560
                                         : kind_ == CannedFeedback ? 700
                                                                   : 520);
    dialog.card.setObjectName("fbackpanel");
    addFields(dialog);
    msg_txt = dialog.card.addNamed<Text>("msg_txt", "", dialog.addRow(26), ui::body(18, ui::red));

    // The close button works in every state, so that no reply can strand the student.
    dialog.addButton("sub_btn", "Send").onTap([this] { submitclicked(); });
    if (kind_ == NeedHelp) {
        dialog.addButton("call_btn", "Call us", ui::green).onTap([] {
            key::tarvin->attrack("phone_called");
            device().openUrl("tel:" + settings().supportPhone);
        });
    }
    dialog.addCloseButton("close_btnmc").onTap([this] { closeclicked(); });
}

void MessagePanel::thank(Layer& layer) {
    const QString words = variant().showsReply ? answer_ : QString(variant().thanks);
    auto& thanks = layer.add<ui::Dialog>("party-popper", words, 480);
    thanks.heading.setObjectName("msg_txt");
    thanks.addCloseButton("close_btnmc").onTap([this] { closeclicked(); });
    ui::confetti(ui::behind(thanks.card), 40);
}

void MessagePanel::addFields(ui::Dialog& dialog) {
    const Variant& shape = variant();
    fields_.clear();
    // A run of fields that share a row divides it evenly.
    for (std::size_t first = 0; first < shape.fields.size();) {
        std::size_t last = first + 1;
        while (last < shape.fields.size() && shape.fields[last].besideLast)
            ++last;
        const QRectF row = dialog.addRow(shape.fields[first].height);
        const double gap = 10;
        const double width =
            (row.width() - gap * static_cast<double>(last - first - 1)) / static_cast<double>(last - first);
        for (std::size_t index = first; index < last; ++index) {
            const Field& wanted = shape.fields[index];
            const QRectF box(row.x() + static_cast<double>(index - first) * (width + gap), row.y(), width,
                             row.height());
            const auto lines = wanted.height > 60 ? TextInput::ManyLines : TextInput::OneLine;
            auto& field = dialog.card.add<ui::TextField>(wanted.name, box, wanted.label, lines);
            if (wanted.digitsOnly)
                field.input.allowOnlyDigits();
            fields_.emplace_back(field);
        }
        first = last;
    }
    if (kind_ == CannedFeedback) {
        fields_.front()->input.setText("Your Feedback!");
        // Three to a row on a wider card, so that the card and its badge stay on the stage.
        // Equal choices in one calm colour, their words 8 px inside the face, clear of its shine.
        constexpr double chipHeight = 62;
        auto& choices = dialog.card.addNamed("choices", dialog.addRow(2 * chipHeight + ui::controlGap));
        for (int index = 0; index < static_cast<int>(cannedAnswers.size()); ++index) {
            const QRectF box = ui::gridCell(
                index, 3, {0, 0, (choices.size().width() - 2 * ui::controlGap) / 3, chipHeight}, ui::controlGap);
            auto& choice =
                choices.add<ui::Button>(QString("fck%1").arg(index + 1), cannedAnswers[index], box, ui::Quiet);
            choice.label.setStyle(ui::title(16));
            choice.label.setBox(choice.face.rect().adjusted(10, 8, -10, -8));
            choice.label.setObjectName(QString("f%1").arg(index + 1));
            choice.onTap([this, index] { fields_.front()->input.setText(cannedAnswers[index]); });
        }
    }
}

void MessagePanel::submitclicked() {
    if (!isAt(variant().formState))
        return;
    sound::play("tap");
    msg_txt->setText("");
    tries_ = 0;
    jumpTo(variant().sendingState);
    send();
}

void MessagePanel::send() {
    const Variant& shape = variant();
    if (kind_ == NeedHelp)
        key::tarvin->attrack("form_submited");
    QStringList typed;
    for (const Ref<ui::TextField>& field : fields_)
        typed.append(field ? field->input.text() : QString());
    const QString address = shape.onSecondHost ? settings().secondHost + "/" + shape.endpoint : QString(shape.endpoint);
    net::Form form(address, shape.pairs(typed));
    if (shape.alsoInQuery)
        form.alsoInQuery().asXml();
    ++tries_;

    const bool given = kind_ == Feedback || kind_ == LessonFeedback || kind_ == TopicLessonFeedback;
    const bool lesson = kind_ != Feedback;
    const QString separator = shape.separator;
    net::save(
        *sending_, form, [this, separator](const net::Reply& reply) { answered(reply.text().split(separator)); },
        [given, lesson, separator](const net::Reply& reply) {
            // What the server now knows holds even if the panel was closed meanwhile.
            if (given && reply.text().split(separator).value(0) == "success")
                (lesson ? key::learn_feedback_given : key::feedback_given) = true;
        });
}

void MessagePanel::answered(const QStringList& reply) {
    if (reply.value(0) != "success")
        return refused();
    answer_ = reply.value(1);
    jumpTo(variant().doneState);
}

void MessagePanel::refused() {
    if (tries_ < variant().tries) {
        sending_->after(tryPauseMs, [this] { send(); });
        return;
    }
    jumpTo(variant().formState);
    msg_txt->setText("That did not go through. Please try again!");
    ui::shake(*msg_txt);
}

void MessagePanel::closeclicked() {
    if (state() == 1)
        return;
    sound::play("tap");
    const bool thanked = isAt(variant().doneState);
    switch (variant().closing) {
    case Closing::Feedback:
        key::feedbacktype = "direct";
        if (thanked && key::game_menu)
            return key::game_menu->hidefeedback();
        break;
    case Closing::LessonFeedback:
        key::feedbacktype = "learn_video";
        // The back key belongs to the lesson again, which its retry or its back leads on from.
        if (key::backkeypos() == variant().backPosition)
            restoreBackPosition();
        if (Node* holder = parentNode())
            ScreenHandle(holder->find("vidoverscreen_mc")).jumpTo(2);
        break;
    case Closing::NeedHelp:
        if (key::game_menu)
            return key::game_menu->exithelp();
        break;
    case Closing::Advisor:
        if (key::game_menu)
            return key::game_menu->exitadvisor();
        break;
    case Closing::Plain:
        break;
    }
    jumpTo(1);
}

} // namespace velmora
