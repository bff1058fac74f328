/*
 * Poses a question about the HCF of two numbers and plays a worked answer when asked to explain.
 * generate() draws the pair into pair_, and present() and explain() both read it from there, so
 * generate() has to run first for the question and the working to agree. The two clips are
 * timelines: their constructors register actions by frame, and playFrom(2) sets them going.
 */
#include "topics/first/euclid_hcf/euclid_hcf_module.h"

#include "registry/keys/topics.h"
#include "topics/host/panel_forms.h"
#include "topics/host/question_box.h"
#include "topics/host/worked_answer.h"
#include "ui/motion.h"
#include "ui/scrolling.h"

#include <QRegularExpression>

namespace velmora::topics::euclid_hcf {
namespace {

/// The second line of each question, by `counter`.
constexpr ListKey question1Array{"question1Array"};

/// The question in two lines, which come in one after the other.
class questionn_mc_1 final : public Clip {
public:
    questionn_mc_1(const QString& firstLine, const QString& secondLine, const QuestionStyle& style) {
        ui::slideIn(add<ui::Panel>(QRectF(-330, 0, 660, 160), ui::shade), {0, -60}, 750);
        // This action runs after the constructor has returned, so it captures copies of the lines
        // and the style, not the references.
        at(23, [=, this] {
            const BoxForm form{.filters = true, .styleFont = true, .plate = false, .richWhenWrapped = true};
            auto& title1 = addNamed<QuestionBox>("title1", firstLine, style, form);
            // Both lines and their plate are the question's words.
            key::question_words = this;
            title1.setPos(-title1.size().width() / 2, 26);
            ui::fadeIn(title1, 200);
        });
        at(32, [this, secondLine] {
            auto& title2 = addNamed<Text>("title2", secondLine, QRectF(-300, 70, 540, 68), figure(48));
            title2.setOpacity(0);
            life().tween(title2, {.alpha = 1, .ms = 500, .ease = ease::backOut});
            life().tween(title2, {.x = -270, .ms = 600, .ease = ease::backOut});
        });
        stopAt(65);
    }
};

/// The working with its divisions and its result picked out.
QString emphasised(const QString& working) {
    static const QRegularExpression important(R"((\d+ = [^\n]+|the HCF of .+))");
    // Escaping comes first: it turns the > of "10 > 4" into an entity, while the tags added
    // afterwards stay tags.
    QString markup = working.toHtmlEscaped();
    // The pattern stops at a newline, so this must run before newlines become line breaks, or the
    // first match would take in the rest of the text. In "to get 10 = 4 × 2 + 2" it marks
    // everything from 10 on.
    markup.replace(important, R"(<b><font color=")" + ui::violet.name() + R"(">\1</font></b>)");
    return markup.replace("  ", "&nbsp; ").replace('\n', "<br>");
}

/// A page with the whole algorithm, which scrolls when it is long.
class ansmc_11 final : public WorkedAnswer {
public:
    explicit ansmc_11(const QString& step1txt) {
        at(2, [this] {
            auto& page = sheet.add<ui::Panel>(QRectF(30, 72, 740, 400), ui::paper, 20, 5);
            page.setBlocking();
            ui::slideIn(page, {0, 200}, 270);
        });
        at(10, [this, step1txt] {
            auto& window = sheet.addNamed<ui::ScrollList>("mask_mc", QRectF(56, 84, 656, 312));
            auto& steps = window.content.addNamed<Text>("steps_txt", "", window.rect(), ui::body(20).left());
            steps.setRichText(emphasised(step1txt));
            // The text starts with only the window's height, so it is fitted to its words before
            // the list is fitted to its content.
            steps.fitHeight();
            window.fitContent();
            ui::slideIn(steps, {0, 40}, 900);
            sheet.addNamed<ui::ScrollBar>("scrollbar", QRectF(714, 86, 48, 308), window);
        });
        finishAt(10, middleButton.translated(0, -3));
    }
};

} // namespace

EuclidHcfModule::EuclidHcfModule()
    : QuestionModule({.kind = "text",
                      .layout = {660, {50, 65}, {80, 285}, {150, 80}, 80, 30},
                      .panel = panel::euclid,
                      .optionsOrigin = {45, 320},
                      .layoutState = 1}) {
    at(1, [] { question1Array.clear(); });
}

Question EuclidHcfModule::generate() {
    pair_ = NumberPair::draw(key::f(), chance());
    // The registry keeps this line under the question's counter; present() makes its own from
    // pair_.
    question1Array.setAt(key::counter(), pair_.numbersLine());
    return pair_.question();
}

void EuclidHcfModule::present() {
    addSpace({400, 100}).addNamed<questionn_mc_1>("ques", curquestion, pair_.numbersLine(), style).playFrom(2);
    fadeOptionsIn(QPoint(key::optionsXpos(), 0));
}

void EuclidHcfModule::explain() {
    scene.addNamed<ansmc_11>("ansmc", pair_.working()).playFrom(2);
}

} // namespace velmora::topics::euclid_hcf
