/*
 * Loads a lesson module, runs it and speaks its sentences, with reactions and an end dialog over
 * it. The topic holder plays to its loading state and calls loadLesson; once the module is placed,
 * the clip plays from lc, which arranges the layers and the language, and stops on the lesson
 * state, where setArrays starts the steps. The module gets the holder through setvars, and the
 * holder reaches back through steps(), calling speakoverFn after a sentence. showbigback ends a
 * lesson with the feedback form or the end dialog, and beltsplay unloads it and leaves.
 */
#include "learning/lesson_holder.h"

#include "ane/AirQZShare/qz_share.h"
#include "contracts/main_root.h"
#include "funzone/message_panel.h"
#include "platform/modules/modules.h"
#include "platform/net/net.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "registry/keys/learning.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"

namespace velmora {

namespace {

constexpr int speechPollMs = 100;
constexpr double speechRate = 0.9;
constexpr double speechPitch = 1;

/// A reaction that plays over the lesson from its state 2 and then rests hidden.
class Reaction final : public Clip {
public:
    Reaction(const QString& picture, const QString& words, QColor colour) : Clip(stageRect) {
        during(2, 40, [picture, words, colour](Layer& layer) {
            auto& badge = layer.add<ui::Badge>(picture, around({400, 200}, 150, 150), colour);
            ui::popIn(badge);
            auto& caption = layer.add<ui::Panel>(around({400, 330}, 300, 60), ui::paper, 24, 5);
            caption.addNamed<Text>("reaction_txt", words, caption.rect(), ui::title(26, colour));
            ui::slideIn(caption, {0, 120}, 400);
            ui::burst(layer, picture, {400, 200}, 8, 200);
        });
    }
};

/// Offers a retry or the way out at the end of a lesson.
class vid_overscreen_mc_537 final : public Clip {
public:
    explicit vid_overscreen_mc_537(LessonHolder& holder) : Clip(stageRect) {
        // Over the lesson and its back button.
        stopAt(2, [this] { raise(); });
        during(2, 2, [this, &holder](Layer& layer) {
            auto& dialog = layer.add<ui::Dialog>("party-popper", "Lesson complete!");
            dialog.addMessage("Well done! Watch it again, or go on.");
            dialog.addButton("retrybtnmc", "Watch again", ui::blue).onTap([this, &holder] {
                jumpTo(1);
                holder.retryClicked();
            });
            dialog.addButton("backbtnmc", "Go on").onTap([this, &holder] {
                jumpTo(1);
                holder.beltsplay();
            });
            ui::confetti(ui::behind(dialog.card), 50);
        });
    }
};

} // namespace

QString topicLessonFile(const QString& classFolder) {
    static const QHash<QString, QString> files{
        {"class1", "roundoff"}, {"class2", "even_odd"}, {"class5", "acute_obtuse"}, {"class7", "complmntry_suplmntry"}};
    // A class that is not listed gives an empty string, and the holder then asks for no lesson.
    return files.value(classFolder);
}

LessonHolderClip::LessonHolderClip(const TextKey& spokenName, int loadingFrom)
    : Clip(stageRect), spokenName_(spokenName), loading_(during(loadingFrom, lesson)), mc_(addNamed("mc", stageRect)) {
    at(1, [this] { registerHolder(); });
    label("lc", lc);
    at(lc, [this] {
        // The lesson lies over the holder's artwork, and its reactions and overlay over the lesson.
        mc_.raise();
        // Each raise puts its clip on top, so the order here is the order of the layers, with
        // feedbackmc highest. All five names must exist by now: four are added below, and
        // feedbackmc by the derived holder's constructor.
        for (const char* cover : {"eggsmc", "bananasmc", "flowersmc", "vidoverscreen_mc", "feedbackmc"})
            find(cover)->raise();
        key::namevar = spokenName_.isUnset() ? "" : spokenName_();
        key::selectedlanguage = "english";
        key::ttslanguage = "en-IN";
        jumpTo(lesson);
    });
    stopAt(lesson, [this] {
        if (LessonSteps* lessonSteps = steps())
            lessonSteps->setArrays();
    });
    during(lesson, lesson, [this](Layer& layer) {
        layer.raise();
        layer.add<ui::RoundButton>("backbtnmc", ui::Glyph::Back).onTap([this] { beltsplay(); });
    });

    addNamed<Reaction>("eggsmc", "egg", "Oops, try again!", ui::orange);
    addNamed<Reaction>("bananasmc", "banana", "Not quite!", ui::orange);
    addNamed<Reaction>("flowersmc", "bouquet", "Well done!", ui::green);
    addNamed<vid_overscreen_mc_537>("vidoverscreen_mc", *this);
    // Covers a holder that goes away without beltsplay, so that the speech does not outlast it.
    life().onEnd([this] { unloadLesson(); });
}

void LessonHolderClip::registerHolder() {
    key::learnbase = this;
    key::aspeed = speechRate;
    key::avoice = speechPitch;
}

void LessonHolderClip::loadLesson(const QString& address) {
    // The old lesson goes before the new one is asked for, so its speech and poll timer do not run
    // on into the new one.
    unloadLesson();
    key::selectedtopicfile = address;
    modules::load<LessonModule>(loading_, address, mc_, [this](LessonModule* module) {
        if (!module)
            return;
        key::learnclip = module;
        // The module needs the holder before the move to lc, because the lesson state that follows
        // calls setArrays on its steps.
        module->setvars(this);
        playFrom(lc);
    });
}

void LessonHolderClip::unloadLesson() {
    m_speech_timer.cancel();
    // Read before the clear, which empties the list. Native speech is stopped only when a lesson
    // was there to speak.
    const bool wasLoaded = !mc_.childNodes().empty();
    mc_.clear();
    key::learnclip = nullptr;
    if (QZShare* native = wasLoaded ? speech() : nullptr)
        native->TTS_Stop();
}

LessonSteps* LessonHolderClip::steps() const {
    // Children that are no longer alive are passed over, and the first live one decides. The
    // result is null when there is none, or when its "mc" is not a LessonSteps, so callers have to
    // test it.
    for (Node* module : mc_.childNodes())
        if (module->isAlive())
            return dynamic_cast<LessonSteps*>(module->find("mc"));
    return nullptr;
}

QZShare* LessonHolderClip::speech() const {
    // Where getInstance throws, the app counts as having no speech: callers get null and stay
    // silent.
    try {
        return &QZShare::getInstance();
    } catch (const std::exception&) {
        return nullptr;
    }
}

void LessonHolderClip::speakSentence(const QString& word) {
    if (QZShare* native = speech()) {
        if (key::selectedlanguage == "english")
            native->TTS_Speak(word, "en", "IN", speechPitch, speechRate, "counterId");
        else if (key::selectedlanguage == "hindi")
            native->TTS_SpeakHindi(word, speechPitch, speechRate, "counterId");
    }
    // The timer starts even when there is no native speech; the first poll, 100 ms later, then
    // calls speakoverFn, so the lesson still moves on. A sentence that comes while a poll timer is
    // running shares it.
    if (!m_speech_timer.isRunning())
        m_speech_timer = life().every(speechPollMs, [this] { pollSpeech(); });
}

void LessonHolderClip::pollSpeech() {
    LessonSteps* lessonSteps = steps();
    QZShare* native = speech();
    if (lessonSteps && native && native->TTS_IsSpeaking())
        return;
    // Cancelled before speakoverFn, which may ask for the next sentence: speakSentence starts a
    // timer only when none is running, and a cancel afterwards would stop the new one.
    m_speech_timer.cancel();
    if (lessonSteps)
        lessonSteps->speakoverFn();
}

void LessonHolderClip::wClicked() {
    const char* reaction = ranN(1, 2) == 1 ? "eggsmc" : "bananasmc";
    static_cast<Clip*>(find(reaction))->playFrom(2);
}

void LessonHolderClip::rClicked() {
    static_cast<Clip*>(find("flowersmc"))->playFrom(2);
}

void LessonHolderClip::retryClicked() {
    // Starts the steps of the same module again; nothing is loaded anew.
    if (LessonSteps* lessonSteps = steps())
        lessonSteps->setArrays();
}

void LessonHolderClip::showbigback() {
    // The lesson is counted before the form or the dialog shows, so it counts whatever the student
    // then chooses.
    lessonFinished();
    // The feedback form, where one is part of the holder, moves the overlay on when it closes.
    auto* feedback = dynamic_cast<Clip*>(find("feedbackmc"));
    if (key::learn_feedback_given.text() == "no" && feedback)
        return feedback->playFrom(2);
    static_cast<Clip*>(find("vidoverscreen_mc"))->jumpTo(2);
}

void LessonHolderClip::beltsplay() {
    unloadLesson();
    lessonLeft();
}

int LessonHolderClip::ranN(int minNum, int maxNum) {
    // Both ends can come up, as long as the fraction stays below 1. For ranN(1, 2) a fraction of
    // 0.3 gives 0.6, floored to 0, and so 1; a fraction of 0.75 gives 1.5, floored to 1, and so 2.
    return static_cast<int>(std::floor(chance().fraction() * (maxNum - minNum + 1))) + minNum;
}

QStringList LessonHolderClip::compArr() const {
    return {"Good Job,  ", "Very Good,  ", "Excellent,  ", "Superb,  ", "Wow,  "};
}

QStringList LessonHolderClip::nameArr() const {
    return settings().lessonNames;
}

learntopicmcholder_681::learntopicmcholder_681() : LessonHolderClip(key::cert_name, loadingState) {
    addNamed<MessagePanel>("feedbackmc", MessagePanel::TopicLessonFeedback);
    at(1, [this] { playFrom(2); });
    during(2, loadingState, [](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        auto& title = layer.add<ui::Ribbon>(key::topictitle.isUnset() ? "Today's lesson" : key::topictitle());
        ui::slideIn(title, {0, -90});
        auto& teacher = layer.add<ui::Badge>("teacher", around({400, 230}, 170, 170));
        ui::popIn(teacher, 300);
        layer.add<ui::Spinner>(around({400, 370}, 60, 60));
        layer.add<Text>("Getting your lesson ready..", QRectF(200, 410, 400, 40), ui::body(22, ui::white));
    });
    stopAt(loadingState, [this] {
        // For class2 the address is the base path, then classes_app_anim/class2/, the chapter, the
        // topic, and even_odd with the module extension.
        key::curfilepath = key::basepath() + "classes_app_anim/" + key::curclass() + "/" + key::curchapter() + "/" +
                           key::curtopic() + "/";
        const QString file = topicLessonFile(key::curclass());
        if (!file.isEmpty())
            loadLesson(key::curfilepath() + file + modules::extension);
    });
}

void learntopicmcholder_681::lessonFinished() {
    net::save(net::Form("save_learnvideocount.php",
                        {{"stud_id", key::stud_id}, {"topic_id", key::curtopicid}, {"savecount", "yes"}}));
}

void learntopicmcholder_681::lessonLeft() {
    moveMainRoot(root::ld);
}

} // namespace velmora
