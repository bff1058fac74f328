/*
 * Presses the back key where it must not do its usual work: at position "f", where it sets
 * reloadapp but leaves the screen as it is, and while pinned, where the classes appear instead of
 * the app exiting.
 */
#include "registry/keys/navigation.h"
#include "shell/shell_keys.h"
#include "support/signing_in.h"

namespace velmora {
namespace {

using DeviceKeys = Journey;

TEST_F(DeviceKeys, TheBackKeyIsSwallowedAtTheStoppedPosition) {
    returnAsStudent(*this);
    tap("student_panel/practice_btn");
    waitFor("subs/maths_pro_btnmc");
    const QString position = key::backkeypos();

    key::backkeypos = "f";
    key::reloadapp = false;
    back();
    run(1500);
    EXPECT_TRUE(canTap("subs/maths_pro_btnmc"));
    EXPECT_TRUE(key::reloadapp());
    EXPECT_EQ(key::backkeypos(), "f");

    // With the old position restored the same key leaves the screen, so "f" was what held it.
    key::backkeypos = position;
    back();
    run(1500);
    EXPECT_FALSE(canTap("subs/maths_pro_btnmc"));
}

TEST_F(DeviceKeys, LeavingTheAppWhilePinnedShowsTheClassesInstead) {
    returnAsStudent(*this);
    key::pinning = true;
    back();
    waitFor("classthumbs/c2");
    EXPECT_FALSE(driver().device().exited);

    launch();
    waitFor("student_panel/practice_btn");
    back();
    run(500);
    EXPECT_TRUE(driver().device().exited);
}

} // namespace
} // namespace velmora
