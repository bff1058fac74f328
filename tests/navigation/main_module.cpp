/*
 * Brings the app to a known place for the navigation tests and reads back what it did. Loading
 * signs a student in, swaps the module from the start-up for a fresh main module and writes the
 * default settings; starting, practising and opening the topic list each build on the step before.
 * The other helpers find native screens by walking the stage, and list tracking events from a mark
 * that can be moved forward.
 */
#include "navigation/main_module.h"

#include "contracts/back_key.h"
#include "contracts/student.h"
#include "native/desk.h"
#include "platform/modules/modules.h"
#include "platform/storage/storage.h"
#include "registry/global_var_container.h"
#include "support/signing_in.h"

namespace velmora {
namespace {

// Also takes names with a suffix, such as save_vxuserevents_2.php.
bool isTracking(const drive::Exchange& exchange) {
    const QString file = exchange.file();
    return file == "velmora_track.php" || file == "save_vxuserevents.php" || file.startsWith("save_vxuserevents_");
}

// Goes depth first and also looks inside a screen it has found, so an outer screen is listed
// before those nested in it.
void collectNativeScreens(const Node& node, std::vector<Node*>& screens) {
    for (Node* child : node.childNodes()) {
        if (dynamic_cast<native::NativeScreen*>(child))
            screens.push_back(child);
        collectNativeScreens(*child, screens);
    }
}

std::vector<Node*> openNativeScreens(Node& stage) {
    std::vector<Node*> screens;
    // Without a "native" node the list is simply empty.
    if (const Node* side = stage.find("native"))
        collectNativeScreens(*side, screens);
    return screens;
}

} // namespace

// Spaces part the settings, so a value can't contain one. Only the first "=" splits: "a=b=c"
// stores "b=c" under a, and "a=" stores an empty text. A name given twice keeps its last value,
// which lets load append a test's settings to its defaults.
void MainModule::set(const QString& settings) {
    for (const QString& setting : settings.split(' ', Qt::SkipEmptyParts))
        GlobalVarContainer::vars[setting.section('=', 0, 0).toStdString()] = setting.section('=', 1);
}

shell::Shell& MainModule::shell() {
    return dynamic_cast<shell::Shell&>(*driver().stage().root().find("shell"));
}

void MainModule::load(const QString& settings) {
    returnAsStudent(*this, "5", "Asha");
    // The panel that the start-up opened is left as a child leaves it to practise; the module it led to gives way.
    tap("student_panel/practice_btn");
    run(100);
    shell().dropMainModule();
    // Runs after the old module has gone and before the settings are written, so the settings
    // below win over any the hook makes.
    if (beforeMainModule)
        beforeMainModule();
    set("numofusers=1 signup=false isexpert=no user_type=Student schoolinfo=yes cert_name=Asha cert_gender=female "
        "class_id=5 stud_class=5 teacher_lock=no showchatwindow=no advisor=no loggedin=yes backkeypos=none " +
        settings);
    setCurrentClass(key::class_id());

    const QString file = QString("velmora_main") + modules::extension;
    MainRoot* main = modules::place<MainRoot>(shell().mainHolder, file, storage::read(Folder::Package, file).value());
    main->init(shell());
    key::base = dynamic_cast<QuestionHost*>(main);
    // Drops the events of signing in and loading, so a test counts only its own.
    forgetEvents();
}

void MainModule::start(const QString& settings) {
    load(settings);
    // A user who has just signed up is taken to showTarvin, anyone else through checkforlock.
    signedUpNow() ? key::main_base->showTarvin() : key::main_base->checkforlock();
    run(500);
}

void MainModule::practise() {
    const QStringList open = nativeScreens();
    const auto panel = std::ranges::find_if(open, [](const QString& name) {
        return name == "student_panel" || name == "teacher_panel" || name == "teacher_zone";
    });
    // Names the screens that are open, so a failed test shows where the app stood instead.
    if (panel == open.end())
        throw drive::Refusal("no panel is open to practise from; these are: " + open.join(' '));
    tap(*panel + "/practice_btn");
    run(500);
}

void MainModule::openTopicList(const QString& settings) {
    start(settings);
    practise();
    tap("maths_pro_btnmc");
    tap("chapterbtnmc0");
    waitFor("topicbtnmc0");
    run(1500);
}

void MainModule::pressBack() {
    back();
    run(100);
}

QStringList MainModule::nativeScreens() {
    QStringList names;
    for (const Node* screen : openNativeScreens(driver().stage().root()))
        names << screen->objectName();
    return names;
}

void MainModule::closeNativeScreens() {
    // The screens are collected before the first is removed, so the walk never runs over a list of
    // children that is changing.
    for (Node* screen : openNativeScreens(driver().stage().root()))
        screen->remove();
    run(0);
}

QStringList MainModule::events() {
    QStringList tracked;
    for (const drive::Exchange& exchange : requestsSinceLaunch())
        if (isTracking(exchange))
            tracked << exchange["eventvar"];
    // Skips as many events as the mark counts; the requests themselves stay recorded.
    return tracked.mid(eventsForgotten_);
}

void MainModule::forgetEvents() {
    // events() already leaves out what the mark covers, so the mark has to go back to zero first.
    // With 5 events sent and a mark of 3, it would otherwise return 2 and the mark would move
    // backwards.
    eventsForgotten_ = 0;
    eventsForgotten_ = events().size();
}

} // namespace velmora
