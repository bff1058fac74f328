#pragma once

// Referral codes: entering a friend's, showing one's own, and who has used it.
#include "contracts/debug_log.h"
#include "platform/display/clip.h"
#include "platform/fields.h"
#include "ui/waiting.h"

namespace velmora {

/// Takes a friend's referral code and says what the server made of it.
class activate_refcodemc_126 : public Clip {
public:
    activate_refcodemc_126();

    QString refc;
    QString msg;
    DebugLog tlog;

private:
    void submit(const QString& code);

    // Only while it waits does the reply reach the screen; one that does not come leaves the code to be sent again.
    Layer& waiting_ = during(5, 5, [this](Layer& layer) {
        layer.add<ui::WaitingCover>("Checking the code..");
        layer.after(ui::replyPatienceMs, [this] {
            msg = ui::noAnswer;
            jumpTo("f");
        });
    });
};

/// Shows the student's own code, asking the server for it the first time.
class refnearnmc_119 : public Clip {
public:
    refnearnmc_119();

    void getrefcode();
    DebugLog tlog;

private:
    void close();

    int tries_ = 0;
};

/// The students who used the code, and the diamonds each brought.
class myrefmc_121 : public Clip {
public:
    explicit myrefmc_121(DebugLog& tlog);

    void getmyref();

    int totref = 0;
    Fields refNameArr, refDateArr, refDiamondsArr;

private:
    DebugLog& tlog_;
    int tries_ = 0;
};

} // namespace velmora
