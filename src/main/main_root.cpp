/*
 * Registers the main module's root clip, publishes it in the registry and has all components and
 * screens added to it. Other code reaches it through key::main_base and key::base, while most
 * question-host calls are handed straight on to key::answer_flow. init() has to run before
 * anything that reports through key::tarvin.
 */
#include "contracts/main_root.h"
#include "contracts/debug_log.h"
#include "contracts/level_play.h"
#include "contracts/sound_library.h"
#include "main/assembly.h"
#include "main/registry_defaults.h"
#include "platform/modules/modules.h"

namespace velmora {

namespace {

/// The root of the main module: its states, and the question host of belt play and score play.
class VelmoraMain final : public Clip, public MainRoot, public QuestionHost {
public:
    VelmoraMain() : Clip(stageRect) {
        for (const root::Label& named : root::labels)
            label(named.name, named.state);
        for (const int state : root::restingStates)
            stopAt(state);
    }

    // Keeps only the address, so the shell has to outlive every use of key::tarvin.
    void init(ShellRoot& shell) override { key::tarvin = &shell; }
    void setbaseFn() override { key::base = this; }
    void showTarvin() override { key::sound_library->loadnegativeAudio(); }
    void checkforlock() override {
        key::tarvin->attrack("call_load_audio1");
        showTarvin();
    }

    // Remembers its last answer: "text" or "maths" sets "s1", and any other kind gets whatever was
    // set before, which is an empty string until the first of those two.
    QString getStyleFn(const QString& kind) override {
        if (kind == "text" || kind == "maths")
            style_ = "s1";
        return style_;
    }
    void updateCoins(const QString& result) override { key::answer_flow->updateCoins(result); }
    void checkforlivesafterans() override { key::answer_flow->checkforlivesafterans(); }
    void sltlog(const QString& text) override { key::answer_flow->sltlog(text); }
    void nslog(const QString& text) override { nslog_(text); }
    void setslotcentre() override { key::answer_flow->setslotcentre(); }
    // The slot machine and the worked answer are this host's response to an answer.
    void playPositiveSound(int) override {}
    void playNegativeSound(int) override {}
    void showsrpbtns() override {}

private:
    // The order matters: the root and the registry defaults are in place before assemble()
    // constructs components that use them, and begin() comes last, once the handlers for the
    // root's states are registered.
    void attached() override {
        key::main_base = this;
        setbaseFn();
        writeRegistryDefaults();
        assemble(*this);
        begin();
    }

    QString style_;
    DebugLog nslog_{"---"};
};

} // namespace
} // namespace velmora

VELMORA_MODULE(velmora::VelmoraMain())
