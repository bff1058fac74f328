/*
 * Pins down how registry keys compare and convert, and which entries the running app puts there.
 * The first two tests work on keys alone; the last starts the app, because the shell and the main
 * root must exist to be found.
 */
#include "contracts/main_root.h"
#include "contracts/question_host.h"
#include "contracts/shell_root.h"
#include "registry/keys/shell.h"
#include "shell/shell_keys.h"
#include "support/signing_in.h"

namespace velmora {
namespace {

// Stands for a key that no code sets, so the name must not be given to a real one.
constexpr TextKey neverWritten{"a_key_nobody_writes"};

TEST(Registry, AnUnwrittenKeyEqualsNothingAndCountsAsFalse) {
    EXPECT_TRUE(neverWritten.isAbsent());
    for (const Value& other : {Value("none"), Value("no"), Value(""), Value(0), Value(false)})
        EXPECT_FALSE(neverWritten == other) << other.text().toStdString();
    EXPECT_FALSE(Value().as<bool>());
    EXPECT_FALSE(FlagKey{"a_key_nobody_writes"}());
}

TEST(Registry, ATextFromTheServerComparesWithANumberAsANumber) {
    // A text that reads as a number is compared by value, so "3" is greater than 1. One that does
    // not, such as "none", is neither equal nor greater.
    const struct {
        Value held;
        double number;
        bool equal, greater;
    } cases[] = {
        {"1", 1, true, false}, {"3", 1, false, true},     {1, 1, true, false},
        {"2", 1, false, true}, {"none", 1, false, false}, {"", 0, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.held.text().toStdString());
        key::numofusers.set(each.held);
        EXPECT_EQ(key::numofusers == Value(each.number), each.equal);
        EXPECT_EQ(key::numofusers() > each.number, each.greater);
    }
    // Two texts compare as texts.
    key::numofusers = "01";
    // "01" and "1" differ letter by letter, yet "01" equals the number 1: the type of the other
    // side decides.
    EXPECT_FALSE(key::numofusers == Value("1"));
    EXPECT_TRUE(key::numofusers == Value(1));
}

using RegistryEntries = Journey;

TEST_F(RegistryEntries, TheShellAndTheMainRootStandUnderBothTheirKeys) {
    launch();
    // Before the sign-in the target is the number 50. Afterwards it is a text from the user's
    // record, and calling the key must still give a number.
    EXPECT_EQ(key::bm_target.value(), Value(50));
    EXPECT_GT(key::gm_target(), 199);
    returnAsStudent(*this);
    EXPECT_EQ(key::tarvin.node(), key::main_tarvin.node());
    ASSERT_TRUE(key::main_base);
    EXPECT_EQ(key::base.node(), key::main_base.node());
    EXPECT_TRUE(key::bm_target.value().is<QString>()) << "the user record's own target";
    EXPECT_GT(key::bm_target(), 0);
}

} // namespace
} // namespace velmora
