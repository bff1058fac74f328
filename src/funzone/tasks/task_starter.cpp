/*
 * Fetches a task from the server and sets the registry up for playing it. Both kinds of task put
 * the overview on its waiting state, ask the server and drop the reply if the overview has left
 * that state. An accepted topic task is stored in the keys and then shown on the overview, while
 * an accepted chapter task skips that display and goes straight to its own part of the main root.
 * A refused reply of either kind ends in the overview's refused state.
 */
#include "funzone/tasks/task_starter.h"

#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "contracts/shell_root.h"
#include "platform/net/net.h"
#include "registry/keys/belts.h"
#include "registry/keys/funzone.h"
#include "registry/keys/learning.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"

namespace velmora {

namespace {

constexpr int waiting = 2;
constexpr int shown = 3;
constexpr int refused = 4;

// Both keys must change together: class "2" is stored as "2" in one and as "class2" in the other.
void setClass(const QString& classId) {
    key::class_id = classId;
    key::curclass = "class" + classId;
}

void storeTargets(const TaskTargets& targets, const ListKey& names, const ListKey& statuses, const TextKey& target,
                  const NumberKey& index, const FlagKey& achieved) {
    names = Fields(targets.names);
    statuses = Fields(targets.statuses);
    target = targets.target;
    index = targets.targetIndex;
    achieved = targets.achieved;
}

void log(const QString& text) {
    if (key::tarvin)
        key::tarvin->mtlog(text);
}

} // namespace

// Registers this object under a key, through which other code can reach it without a pointer of
// its own.
TaskStarter::TaskStarter() {
    key::teacher_tasks = this;
}

// Sets task mode and a complete set of starting values. When storeTaskRecord() calls it, the
// class, chapter, topic and target values are overwritten at once, and only scoreplay and
// tstaskplay keep what is set here.
void TaskStarter::inittaskvars() {
    key::scoreplay = false;
    key::tstaskplay = true;
    setClass("2");
    key::curchapter = "2_even_and_odd";
    key::curchapterid = "1437";
    key::chaptertitle = "Even and Odd";
    key::curtopic = "2_1_even_and_odd";
    key::curtopicid = "642";
    key::topictitle = "Even and Odd";
    key::curtopicfile = "c2_2_1";
    for (const ListKey& list : {key::taskbeltArr, key::taskbeltstatusArr, key::taskmedalArr, key::taskmedalstatusArr})
        list.clear();
    key::taskbelt = "Yellow";
    key::taskmedal = "silver";
}

void storeTaskRecord(const TaskRecord& task) {
    // This has to come first, because the next two calls both overwrite the class keys.
    keepClassBeforeTask();
    TaskStarter::inittaskvars();
    setClass(task.classId);
    key::curchapter = task.chapterFolder;
    key::curchapterid = task.chapterId;
    key::chaptertitle = task.chapterTitle;
    key::selectedChapter = task.chapterTitle;
    key::curtopic = task.topicFolder;
    key::curtopicid = task.topicId;
    key::curtopicfile = task.topicFile;
    key::topictitle = task.topicTitle;
    key::stt = task.topicTitle;
    storeTargets(task.belts, key::taskbeltArr, key::taskbeltstatusArr, key::taskbelt, key::taskbeltcounter,
                 key::taskbeltachieved);
    storeTargets(task.medals, key::taskmedalArr, key::taskmedalstatusArr, key::taskmedal, key::taskmedalcounter,
                 key::taskmedalachieved);
}

void TaskStarter::gettaskplayvars(const QString& subject) {
    subject_ = subject;
    log("task: asking for topic " + key::tasktopicid());
    // The jump must come before the request, since updatetaskvars() ignores a reply unless the
    // overview is on its waiting state.
    mainScreen(Screen::taskoverviewmc).jumpTo(waiting);
    topicTaskLoad_.restart();
    const net::Request request =
        net::Form("gettopictaskdata.php", {{"stud_id", key::stud_id}, {"get", "tasks"}, {"topic_id", key::tasktopicid}})
            .alsoInQuery()
            .asXml();
    net::ask(topicTaskLoad_, request, [this](const net::Reply& reply) { updatetaskvars(reply); });
}

void TaskStarter::updatetaskvars(const net::Reply& reply) {
    // A task that she left while it was awaited stays left.
    if (const Clip* overview = mainScreen(Screen::taskoverviewmc).clip(); !overview || !overview->isAt(waiting))
        return;
    // The full belt and medal lists are passed in because a target's index is its place among all
    // of them, not just among those of the task.
    const auto task = readTaskRecord(reply.fields(), key::beltArr().texts(), key::medalArr().texts());
    if (!task) {
        log("task: refused, " + reply.fields()[0]);
        return refuse();
    }
    // The subject is held in subject_ until the record has passed, so a refusal leaves the
    // selected subject as it was.
    key::selectedSub = subject_;
    storeTaskRecord(*task);
    log("task: " + task->topicTitle + ", belt " + task->belts.target + ", medal " + task->medals.target);
    // The overview reads the keys while building this state, so the record has to be stored before
    // the jump.
    mainScreen(Screen::taskoverviewmc).jumpTo(shown);
}

// The chapter id travels in the same key as a topic id, tasktopicid, and only the request names it
// chapter_id.
void TaskStarter::gettaskplayvarsSub(const QString& subject) {
    subject_ = subject;
    log("task: asking for chapter " + key::tasktopicid());
    // The overview waits for it as for a topic's task, with its way back.
    mainScreen(Screen::taskoverviewmc).jumpTo(waiting);
    chapterTaskLoad_.restart();
    const net::Request request =
        net::Form("getchaptertaskdata.php",
                  {{"stud_id", key::stud_id}, {"get", "tasks"}, {"chapter_id", key::tasktopicid}})
            .alsoInQuery()
            .asXml();
    net::ask(chapterTaskLoad_, request, [this](const net::Reply& reply) { updatetaskvarsSub(reply); });
}

void TaskStarter::updatetaskvarsSub(const net::Reply& reply) {
    if (const Clip* overview = mainScreen(Screen::taskoverviewmc).clip(); !overview || !overview->isAt(waiting))
        return;
    const auto task = readSubjectTaskRecord(reply.fields());
    if (!task) {
        log("task: chapter refused, " + reply.fields()[0]);
        return refuse();
    }
    // Two subject names are translated to the short forms. With another subject, selectedSub keeps
    // its value.
    if (subject_ == "Tarvin English")
        key::selectedSub = "english";
    else if (subject_ == "Tarvin Science")
        key::selectedSub = "science";
    // As with a topic task, this runs before setClass() replaces the class.
    keepClassBeforeTask();
    key::scoreplay = false;
    key::tstaskplay = true;
    setClass(task->classId);
    key::eng_curchapter = task->chapterFolder;
    key::eng_selectedChapter = task->chapterTitle;
    key::eng_chaptertitle = task->chapterTitle;
    key::eng_curchapterid = task->chapterId;
    key::eng_curchaptertype = task->chapterType;
    // There are no belts or medals to show here, so the overview is cleared from its waiting state
    // without passing through the shown one.
    mainScreen(Screen::taskoverviewmc).jumpTo(1);
    mainScreen(Screen::teacherviews_mc).close();
    moveMainRoot(root::esub);
}

void TaskStarter::refuse() {
    // Nothing of the refused task was written, so only an earlier task's mode is left to end.
    endTaskMode();
    moveMainRoot(root::ts);
    // The refused state explains the problem in a dialog, whose button takes the student back to
    // the panel.
    mainScreen(Screen::taskoverviewmc).jumpTo(refused);
}

} // namespace velmora
