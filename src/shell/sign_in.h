#pragma once

#include "platform/net/net.h"

namespace velmora::shell {

class Shell;

/// From a phone number to a confirmed account whose version may run.
class SignIn {
public:
    explicit SignIn(Shell& shell) : shell_(shell) {}

    /// The phone step of start-up: the stored number, a referred one, or the sign-up form.
    void checkUserInfoOffline();
    void askPhoneForNewSignUp();
    /// Stores a number that was typed or handed over and signs in with it. One that is no phone number is ignored.
    void signInWith(const QString& number);

    void userselected(int index);
    /// Shows the account list, after signing in anew if the phone has gained an account.
    void reloadaccounts();
    /// Goes on once the server has accepted the phone's code on this device.
    void codeAccepted();

    /// Signs in with the number that the server holds for `fb_userid`, or asks for one to link.
    void checkfbloginphonephp();
    void create_vxfbuid();

    /// The number of accounts on this phone, as the last sign-in or the native side said.
    int totusers = 0;

private:
    void createUserPhoneInfoOffline(const QString& number);
    void getVariablesPhonePhp();
    /// False for a reply that is no sound user record, which changes nothing.
    bool updateVariables(const net::Reply& reply);
    void useAccount();
    void confirm();
    /// Goes on with a sign-in that needs no code, or whose code was accepted.
    void confirmed();
    void waitForTheUser();
    void checkversion();
    bool updateCv(const net::Reply& reply);
    /// Asks for a step; a reply that `handler` refuses (returning false), or none in time, offers to take the step
    /// again by `again`.
    void askStep(const net::Request& request, std::function<bool(const net::Reply&)> handler, Action again);
    void offerRetry();

    Shell& shell_;
    /// Waits to replace the stored number until its sign-in is confirmed.
    QString unconfirmedNumber_;
    /// An account was picked, and its sign-in is not settled yet.
    bool picking_ = false;
    /// A new step replaces the one that is still waiting.
    Owner step_;
    Action retry_;
    /// The asks of the step under way: the first ask and those of each Retry.
    struct Asks {
        int underWay = 0;
        bool answered = false;
        /// The server answered that its disk is full.
        bool diskFull = false;
    };
    std::shared_ptr<Asks> asked_ = std::make_shared<Asks>();
    bool askingAgain_ = false;
    Job patience_;
    static constexpr int stepPatienceMs = 10'000;
};

} // namespace velmora::shell
