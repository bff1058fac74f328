#pragma once

#include "contracts/debug_log.h"
#include "platform/net/net.h"

namespace velmora::shell {

class Shell;

/// Turns what the user does in a native panel into changes of the registry and calls on the main root.
class NativeEvents {
public:
    explicit NativeEvents(Shell& shell) : shell_(shell) {}

    void listen();
    void get_teacher_studentdata(const QString& studentId);

private:
    using Handler = std::function<void(const QString& data)>;

    void on(const char* type, Handler handler);
    /// For an event that is dropped unless the main root is there and hosts the questions.
    void onMainRoot(const char* type, Handler handler);
    void listenToPractice();
    void listenToEntries();
    void listenToAccounts();
    void listenToForms();

    void updateTSD(const net::Reply& reply);
    void playTopic(const Fields& task);
    void schoolInfoCompleted();
    void leavePanel();

    Shell& shell_;
    DebugLog vtlog{"---"};
    Owner listening_;
    Owner recordRequest_;
};

} // namespace velmora::shell
