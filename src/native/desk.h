#pragma once

#include "ane/native_side.h"
#include "platform/display/node.h"
#include "platform/net/request.h"

#include <QJsonObject>

#include <deque>

namespace velmora::native {

class Desk;

/// A panel, page, form or notice of the native side. It blocks what lies beneath.
class NativeScreen : public Node {
public:
    explicit NativeScreen(Desk& desk) : Node(stageRect), desk_(desk) {}

    /// What the back key does.
    virtual void back() { remove(); }

protected:
    Desk& desk_;
};

/// The stack of native screens over the app, and their way of reporting to it.
class Desk final : public Node {
public:
    explicit Desk(ExtensionContext& context) : context_(context) {}

    template <class Screen, class... Arguments>
    Screen& open(const QString& name, Arguments&&... arguments) {
        if (Node* same = screens_.find(name))
            same->remove();
        return screens_.addNamed<Screen>(name, *this, std::forward<Arguments>(arguments)...);
    }

    /// Opens a panel in the place of any other, beneath the forms that are open.
    template <class Panel, class... Arguments>
    void openPanel(const QString& name, Arguments&&... arguments) {
        panel_.clear();
        panel_.addNamed<Panel>(name, *this, std::forward<Arguments>(arguments)...);
    }

    /// Sends a status report, once the running handler has returned.
    void report(const QString& code, const QString& level = {});
    /// Closes every native screen, and reports why.
    void leaveWith(const QString& code, const QString& level = {});
    bool takeBackKey();

    /// A message that waits for its OK button.
    void tell(const QString& picture, const QString& heading, const QString& words);
    /// A message that comes and goes by itself, where it covers nothing of what the child reads or taps; a tap or a
    /// swipe puts it away. Messages show one at a time; `gone` follows each, also one that found no room in time.
    void announce(const QString& heading, const QString& words, Action gone = {});

    /// Whether the teacher panel has handed over to one of its students.
    bool teacherIsVisiting = false;
    /// "mother", "father" or empty, as the app last said.
    QString parentType;

private:
    struct Notice {
        QString heading, words;
        Action gone;
        qint64 since;
    };

    void showNextNotice();
    Node& showBanner(QRectF box, const Notice& notice);
    Node& showBell(QRectF box, const Notice& notice);
    bool coversContent(const Node& notice, QRectF box);

    ExtensionContext& context_;
    Node& panel_ = add();
    Node& screens_ = add();
    std::deque<Notice> notices_;
    Ref<Node> notice_;
    Job lookingForRoom_;
};

/// What the server answered under /native/. A failure always has words for the user.
struct Answer {
    bool ok;
    QString error;
    QJsonObject body;
};

using AnswerHandler = std::function<void(const Answer&)>;

void ask(Owner& owner, const QString& endpoint, const net::Pairs& pairs, AnswerHandler handler);
void save(Owner& owner, const QString& endpoint, const net::Pairs& pairs, AnswerHandler handler);

} // namespace velmora::native
