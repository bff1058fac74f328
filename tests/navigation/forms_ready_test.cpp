#include "navigation/main_module.h"
#include "registry/keys/account.h"
#include "registry/keys/sharing.h"
#include "support/signing_in.h"

namespace velmora {
namespace {

class FormsReady : public MainModule {
protected:
    /// Types at once, as a child does who does not think of tapping the field first, and checks where it went.
    void expectTypedInto(const QString& field, const QString& before, const QString& typed = "Zu") {
        ASSERT_NO_THROW(driver().type(typed)) << field.toStdString();
        EXPECT_EQ(textAt(field), before + typed) << field.toStdString();
    }
};

TEST_F(FormsReady, AFormThatOpensTakesTheKeyboardInItsFirstEmptyField) {
    start();
    practise();
    const struct {
        const char* form;
        std::function<void(FormsReady&)> open;
        /// The field that gets the letters, and what it held.
        const char* field;
        const char* before;
    } forms[] = {
        {"the name edit",
         [](FormsReady& test) {
             key::editpro = "gen";
             mainScreen(Screen::editpromc).open();
             test.tap("editnandg_btnmc");
         },
         // The name that is known fills the form's one field, and the caret waits at its end.
         "namengendermc/stname", "Asha"},
        {"the school edit",
         [](FormsReady& test) {
             mainScreen(Screen::namengendermc).close();
             mainScreen(Screen::editpromc).close();
             key::editpro = "gen";
             mainScreen(Screen::editpromc).open();
             test.tap("editschool_btnmc");
         },
         // The account fills the school, the city and the state, so the caret stays at the end of the first.
         "school_form/school", "Green Valley School"},
        {"feedback",
         [](FormsReady&) {
             mainScreen(Screen::editpromc).close();
             mainScreen(Screen::feedbackmc).open();
         },
         "feedbackmc/fb_txt", ""},
        {"asking for a game",
         [](FormsReady& test) {
             mainScreen(Screen::feedbackmc).close();
             mainScreen(Screen::funzone_mc).playFrom("cats");
             test.tap("requestatopic_btnmc");
         },
         "requesatopic_mc/fb_txt", ""},
    };
    for (const auto& [form, open, field, before] : forms) {
        SCOPED_TRACE(form);
        open(*this);
        waitFor(field);
        // What the account fills comes meanwhile.
        run(1000);
        expectTypedInto(field, before);
        EXPECT_FALSE(textAt(field).contains("Click here"));
        closeNativeScreens();
    }

    setup.options.link = "user=newteacher";
    launch();
    waitFor("teacher_signup/name");
    expectTypedInto("teacher_signup/name", "");
    // Tab still moves on, and nothing of a placeholder is ever taken as typed.
    driver().pressKey(Qt::Key_Tab);
    expectTypedInto("teacher_signup/phone", "", "98");
}

} // namespace
} // namespace velmora
