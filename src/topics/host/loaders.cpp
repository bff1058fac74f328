/*
 * Loads a topic's question modules and passes requests for a question or an answer on to them.
 * `setvars` records the folder and the host and then starts the loading; each module gets the host
 * before its loader hears of it. Requests that come too early are remembered and polled for until
 * `alltopicfilesloaded` is set. One loader keeps a single module, the other picks between two for
 * each question.
 */
#include "topics/host/loaders.h"

#include "platform/display/images.h"
#include "platform/modules/modules.h"
#include "platform/net/net.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/topics.h"
#include "topics/host/question_keys.h"
#include "ui/panels.h"

namespace velmora::topics {
namespace {

constexpr int pollMs = 100;

void addLoadingBar(Layer& layer) {
    layer.add<Text>("Getting your questions..", around({400, 235}, 500, 40), ui::title(24, ui::white));
    auto& border = layer.addNamed<ui::Panel>("barborder_mc", around({400, 285}, 320, 26), ui::shade);
    border.setOutline(ui::white, 2);
    auto& bar = border.addNamed<ui::Panel>("bar_mc", QRectF(5, 5, 16, 16), ui::gold);
    // The size of the download is unknown, so the bar slows down short of its end.
    layer.animate(12'000, ease::strongOut, [&bar](double progress) { bar.setBox({5, 5, 16 + 270 * progress, 16}); });
}

} // namespace

void ModuleLoader::setvars(const QString& topicFolder, QuestionHost& host) {
    folder_ = topicFolder;
    key::curfilepath = topicFolder;
    // The host has to be in place before loading starts, since the loaders log to it and hand it
    // to their modules.
    key::base = &host;
    startLoading();
}

void ModuleLoader::setad() {
    if (key::addimage.isUnset() || !isAlive())
        return;
    sponsorLoad_.restart();
    net::cached(sponsorLoad_, key::addimage(), [](const net::Reply& reply) {
        const QImage picture = decodeImage(reply.bytes).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A reply that is no picture leaves the keys as they were.
        if (picture.isNull())
            return;
        for (const ImageKey& copy : key::adImgBitmap)
            copy = picture;
    });
}

void ModuleLoader::loadtopicfile(const QString& name, std::function<void(QuestionModule&)> loaded) {
    const QString address = folder_ + name + modules::extension;
    modules::load<QuestionModule>(life(), address, addNamed(name), [loaded](QuestionModule* module) {
        if (!module || !key::base)
            return;
        // The module is initialised before `loaded` runs, so its style is ready when the callback
        // plays it.
        module->init(*key::base());
        loaded(*module);
    });
}

void ModuleLoader::showLoadingUntil(int lastState) {
    during(1, lastState, addLoadingBar);
}

void ModuleLoader::call(Call wanted) {
    if (alltopicfilesloaded) {
        // A call that was still waiting for the poll is overtaken by this one.
        poll_.cancel();
        return wanted == Call::Answer ? explain() : ask();
    }
    // Only the latest early request survives: a question followed by an answer before loading ends
    // leads to the answer alone.
    calltype_ = wanted;
    if (!poll_.isRunning())
        poll_ = life().every(pollMs, [this] { checkATL(); });
}

void ModuleLoader::checkATL() {
    if (alltopicfilesloaded)
        call(calltype_);
}

void ModuleLoader::retire() {
    sponsorLoad_.end();
    Clip::retire();
}

SingleModuleLoader::SingleModuleLoader(QString file, Logging logging) : file_(std::move(file)), logging_(logging) {
    showLoadingUntil(1);
    stopAt(2);
}

void SingleModuleLoader::startLoading() {
    if (logging_ == LogsFolder)
        key::base->sltlog("cf : " + key::curfilepath());
    loadtopicfile(file_, [this](QuestionModule& module) {
        // The flag goes up in the same callback that fills `mc_`, because from then on `ask` and
        // `explain` use `mc_` unchecked.
        alltopicfilesloaded = true;
        mc_ = module;
        key::topicclip = &module;
        jumpTo(2);
    });
}

// The files load one after the other: state 3 waits for the first and resumes at 4, which waits
// for the second and resumes at "ss". From there the states run on through "nq", so the first
// question is asked without a request.
TwoModuleLoader::TwoModuleLoader(const QString& firstFile, const QString& secondFile) {
    label("ss", 12);
    label("nq", 16);
    showLoadingUntil(15);
    at(1, [] { key::curqclip.set(""); });
    loadAt(3, firstFile, 4);
    loadAt(4, secondFile, "ss");
    at(12, [this] {
        key::compleredQuestions.set(key::personal_top_score.value());
        key::f = 1;
        alltopicfilesloaded = true;
    });
    at(16, [] {
        // Before each question the top score catches up with `cQ`: with 5 stored and `cQ` at 8 it
        // becomes 8.
        if (key::cQ.number() > key::personal_top_score.number())
            key::personal_top_score = key::cQ();
    });
    at(17, [this] { pick(); });
    stopAt(20);
}

void TwoModuleLoader::loadAt(int state, const QString& file, const State& next) {
    stopAt(state, [this, file, next] {
        loadtopicfile(file, [this, next](QuestionModule& module) {
            modules_.emplace_back(module);
            playFrom(next);
        });
    });
}

void TwoModuleLoader::pick() {
    key::finishtest = false;
    QuestionModule& module = *chance().pick(modules_);
    module.playFrom("nq");
    key::curqclip = &module;
}

void TwoModuleLoader::ask() {
    // Both modules go back to their idle state, which takes the previous question off the screen
    // whichever of them asked it.
    for (const Ref<QuestionModule>& module : modules_)
        module->jumpTo("s");
    playFrom("nq");
}

void TwoModuleLoader::explain() {
    // Empty until the first pick, in which case there is nothing to explain.
    if (key::curqclip)
        key::curqclip->showAnswer();
}

} // namespace velmora::topics
