/*
 * Drives the sign-up prompt with and without a page to answer it. The fixture opens the prompt in
 * practice for a student who is not logged in, and a HeldPage installed in PageBridge notes the
 * prompt's calls and keeps their answer function. The test then answers when it likes, so it can
 * check replies that are malformed, valid or too late.
 */
#include "account/sign_up_prompt.h"
#include "contracts/main_screens.h"
#include "navigation/main_module.h"

namespace velmora {
namespace {

/// A page that keeps the answer function, to answer when the test says.
struct HeldPage final : PageBridge {
    void call(Owner& owner, const QString& function, const QStringList& arguments, const QString& callback,
              Answer answer) override {
        calls << function + "(" + arguments.join(",") + ")->" + callback;
        answer_ = owner.guard(std::move(answer));
    }
    void answer(const QString& text) {
        if (!answer_)
            throw std::runtime_error("the page was not called");
        // Empties answer_ before calling it, so one call takes one answer and a second attempt
        // throws.
        std::exchange(answer_, {})(text);
    }

    QStringList calls;
    std::function<void(const QString&)> answer_;
};

class SignUpPrompt : public MainModule {
protected:
    void SetUp() override {
        start();
        practise();
        set("loggedin=no class_id=3 curtopicid=642 clives=3 totalcoins=1500 stud_id=0 userimg=none");
        driver().play("signupmc", 2);
        waitFor("signup_btnmc");
    }
    void TearDown() override {
        // A test's page is a local that is gone by now, so the bridge must let go of it before the
        // module is torn down.
        PageBridge::replace(nullptr);
        MainModule::TearDown();
    }
};

TEST_F(SignUpPrompt, WithoutAPageTheSignUpIsCancelledAndAskedAgain) {
    run(900);
    shot("sign-up prompt");
    tap("signup_btnmc");
    waitFor("signuplater_btnmc");
    EXPECT_EQ(get("loggedin"), "no");
    tap("signuplater_btnmc");
    run(500);
    EXPECT_FALSE(mainScreen({"signupmc", 0}).isOpen());
}

TEST_F(SignUpPrompt, OnlyANumericIdWhileWaitingSignsTheStudentIn) {
    HeldPage page;
    PageBridge::replace(&page);
    for (const char* refused : {"cancelled", "", "abc,https://x/p.jpg", "12", "-4,https://x/p.jpg"}) {
        tap("signup_btnmc");
        page.answer(refused);
        waitFor("signup_btnmc");
        EXPECT_EQ(get("loggedin") + get("stud_id"), "no0") << refused;
    }
    EXPECT_EQ(page.calls.first(), "FBloginscreen(3,642,3,1500)->FBloginscreencb");

    tap("signup_btnmc");
    // The id is taken but the picture address is not: userimg stays none.
    page.answer("4711,javascript:alert(1)");
    run(100);
    EXPECT_EQ(get("loggedin") + get("stud_id") + get("userimg"), "yes4711none");
    EXPECT_EQ(get("clives"), "∞") << "a signed-in student's lives never run out";
    EXPECT_FALSE(mainScreen({"signupmc", 0}).isOpen());

    set("loggedin=no stud_id=0");
    driver().play("signupmc", 2);
    tap("signup_btnmc");
    // Closes the prompt while its call is still unanswered; the well-formed 99 that follows must
    // not sign anyone in.
    driver().play("signupmc", 1);
    page.answer("99,https://x/p.jpg");
    EXPECT_EQ(get("loggedin") + get("stud_id"), "no0");
}

} // namespace
} // namespace velmora
