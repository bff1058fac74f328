/*
 * Shows a task's topic, belts and medals, either before play or after the task is done. The shared
 * base has a waiting state and a shown state, and fills the latter from the registry keys when it
 * is built, so the keys must be stored before the jump there. A look passed in by each subclass
 * sets the words, the picture, the celebration and what the main button does. The overview adds a
 * way back and a state for refused tasks.
 */
#include "funzone/tasks/task_screens.h"

#include "contracts/back_key.h"
#include "contracts/belts.h"
#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "contracts/navigation.h"
#include "registry/keys/funzone.h"
#include "registry/keys/navigation.h"
#include "ui/kit.h"

namespace velmora {

namespace {

// The task starter jumps to these states through its own constants, so both sets of numbers must
// stay equal.
constexpr int waiting = 2;
constexpr int shown = 3;
constexpr int refused = 4;

constexpr double beltMarkWidth = 78;
constexpr double medalMarkWidth = 120;
constexpr const char* medalPictures[] = {"3rd-place-medal", "2nd-place-medal", "1st-place-medal"};

// State 1 has no layer, so the jump clears the task screen before the main root moves and the
// student panel opens.
void backToPanel(Clip& screen) {
    screen.jumpTo(1);
    moveMainRoot(root::ts);
    key::panel_routing->openStudentPanel();
}

} // namespace

TaskMarkView::TaskMarkView(const QString& name, QRectF box)
    : Node(box), status_(addNamed<Text>("status", "", QRectF(0, box.height() - 26, box.width(), 26), ui::body(16))) {
    setObjectName(name);
}

// Call this after the picture and the name have been added, since it styles only the children
// present at the time. Unchanged leaves the view as it was, which on a new one means an empty
// status.
void TaskMarkView::show(TaskMark mark) {
    if (mark == TaskMark::Unchanged)
        return;
    // The status says it in words; the fading only helps the eye.
    const bool inTask = mark != TaskMark::NotInTask;
    for (Node* child : childNodes()) {
        if (child == &status_)
            continue;
        if (auto* name = dynamic_cast<Text*>(child))
            name->setStyle(ui::body(16, inTask ? ui::ink : ui::muted));
        else
            child->setOpacity(inTask ? 1 : 0.3);
    }
    status_.setText(mark == TaskMark::Completed ? "Won" : mark == TaskMark::Pending ? "To win" : "");
    status_.setStyle(ui::title(16, mark == TaskMark::Completed ? ui::green : ui::muted));
    // The search by name keeps a repeated Completed from adding a second tick.
    if (mark == TaskMark::Completed && !findChild<Node*>("won_mark", Qt::FindDirectChildrenOnly)) {
        auto& tick =
            addNamed<ui::Badge>("won_mark", "check-mark-button", QRectF(size().width() - 30, 0, 26, 26), ui::paper);
        ui::popIn(tick);
    }
}

TaskScreen::TaskScreen(TaskScreenLook look) : Clip(stageRect), look_(std::move(look)) {
    during(waiting, waiting, [](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Day);
        layer.add<ui::WaitingCover>("Finding your task..");
    });
    during(shown, shown, [this](Layer& layer) { build(layer); });
    stopAt(shown);
}

// Only Pending is raised to Completed. An entry outside the task stays outside it on the achieved
// screen too.
TaskMark TaskScreen::shownMark(TaskMark mark) const {
    // Once the task is done, all that it asked for has been won, whatever the list said when it was fetched.
    return look_.celebrates && mark == TaskMark::Pending ? TaskMark::Completed : mark;
}

void TaskScreen::build(Layer& layer) {
    layer.add<ui::Backdrop>(ui::Day);
    if (look_.celebrates)
        layer.add<ui::Rays>(QPointF(400, 120));
    auto& ribbon = layer.add<ui::Ribbon>(look_.heading, look_.celebrates ? ui::green : ui::violet);
    ui::slideIn(ribbon, {0, -80});
    layer.add<ui::Badge>(look_.picture, QRectF(130, 8, 60, 60));

    auto& title = layer.addNamed<Text>("ttitle", key::topictitle(), QRectF(100, 74, 600, 44), ui::title(28));
    ui::fadeIn(title);

    auto& belts = layer.add<ui::Panel>(QRectF(44, 126, 712, 130), ui::paper, 20, 6);
    for (int index = 0; index < beltCount; ++index) {
        const Belt& belt = allBelts[index];
        // Each belt gets a slot of 78 with 4 left free. The ninth starts at 10 + 8 * 78 = 634 and
        // ends at 708, inside the panel's 712.
        auto& mark = belts.add<TaskMarkView>(QString(belt.code) + "bmc",
                                             QRectF(10 + index * beltMarkWidth, 8, beltMarkWidth - 4, 114));
        mark.add<ui::Belt>(QColor::fromRgb(belt.colour), QRectF(9, 8, 56, 44));
        mark.add<Text>(belt.name, QRectF(0, 56, mark.size().width(), 26), ui::body(16));
        mark.show(shownMark(markOf(key::taskbeltArr().texts(), key::taskbeltstatusArr().texts(), index)));
        ui::popIn(mark, 200 + 60 * index);
    }

    auto& medals = layer.add<ui::Panel>(QRectF(210, 268, 380, 118), ui::paper, 20, 6);
    // These names, medalPictures and allMedals are read with one index, as are the task's medal
    // lists, so a change of order has to be made in all of them.
    const char* medalNames[] = {"bmmc", "smmc", "gmmc"};
    for (int index = 0; index < 3; ++index) {
        auto& mark = medals.add<TaskMarkView>(medalNames[index],
                                              QRectF(10 + index * medalMarkWidth, 6, medalMarkWidth - 4, 106));
        mark.add<Picture>(medalPictures[index], QRectF(36, 4, 44, 44));
        mark.add<Text>(allMedals[index], QRectF(0, 52, mark.size().width(), 26), ui::body(16));
        mark.show(shownMark(markOf(key::taskmedalArr().texts(), key::taskmedalstatusArr().texts(), index)));
        // The delays run on from the belts: the ninth belt starts at 680, the medals at 800, 900
        // and 1000, and the button at 1200.
        ui::popIn(mark, 800 + 100 * index);
    }

    auto& proceed = layer.add<ui::Button>("proceed_btnmc", look_.proceedWords, QRectF(265, 398, 270, 68), ui::Primary,
                                          look_.celebrates ? "clipboard" : "rocket");
    ui::popIn(proceed, 1200);
    proceed.onTap([this] { look_.proceed(); });
    if (look_.celebrates)
        ui::confetti(ui::behind(ribbon));
}

// The lambda takes this before the base class is built, but it is merely stored there and first
// runs on a tap. It clears the overview and closes the teacher views before the main root moves on
// to play.
taskoverviewmc_153::taskoverviewmc_153()
    : TaskScreen({"Your task", "clipboard", "Let's go!", false, [this] {
                      jumpTo(1);
                      mainScreen(Screen::teacherviews_mc).close();
                      moveMainRoot(root::sg);
                  }}) {
    // The back key and the back button lead to her tasks, while the task is awaited and once it shows; on the way
    // into play the back key keeps that way.
    at(waiting, [] { enterBackPosition("task_overview"); });
    // One layer covers both states, so the back button stays in place when the record arrives and
    // the waiting cover gives way to the task.
    during(waiting, shown, [this](Layer& layer) {
        layer.add<ui::RoundButton>("back_btn", ui::Glyph::Back).onTap([this] { backToPanel(*this); });
    });
    // The base class draws nothing on this state, so the layer brings its own backdrop. The task
    // starter jumps here when it refuses a record.
    during(refused, refused, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Day);
        auto& dialog = layer.add<ui::Dialog>("thinking-face", "This task can't start");
        dialog.addMessage("It may have been changed or taken away. Ask your teacher, or choose another task.");
        dialog.addButton("back_btn", "Back to my tasks").onTap([this] { backToPanel(*this); });
    });
    stopAt(refused);
}

// The celebrating look turns targets still listed as pending into won ones, and its button leads
// back to the student panel.
tasksachievedmc_166::tasksachievedmc_166()
    : TaskScreen({"Task done!", "trophy", "Back to my tasks", true, [this] { backToPanel(*this); }}) {}

} // namespace velmora
