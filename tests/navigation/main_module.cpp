#include "navigation/main_module.h"

#include "contracts/back_key.h"
#include "contracts/student.h"
#include "platform/modules/modules.h"
#include "platform/storage/storage.h"
#include "registry/global_var_container.h"

namespace velmora {

void MainModule::set(const QString& settings) {
    for (const QString& setting : settings.split(' ', Qt::SkipEmptyParts))
        GlobalVarContainer::vars[setting.section('=', 0, 0).toStdString()] = setting.section('=', 1);
}

void MainModule::load(const QString& settings) {
    Node& stage = launchBare();
    shell = stage.add<RecordingShell>();
    const net::Form signIn("userlogin_multiple.php", {{"paytmphone", "9000000001"}, {"device_id", "test"}});
    key::stud_id = askServer(signIn).fields("-$^$-")[2];
    set("numofusers=1 signup=false isexpert=no user_type=Student schoolinfo=yes cert_name=Asha cert_gender=female "
        "class_id=5 stud_class=5 teacher_lock=no showchatwindow=no advisor=no loggedin=yes " +
        settings);
    setCurrentClass(key::class_id());

    const QString file = "velmora_main.so";
    modules::place<MainRoot>(stage, file, storage::read(Folder::Package, file).value())->init(*shell);
}

void MainModule::start(const QString& settings) {
    load(settings);
    signedUpNow() ? key::main_base->showTarvin() : key::main_base->checkforlock();
    run(500);
}

void MainModule::openTopicList(const QString& settings) {
    start(settings);
    tap("maths_pro_btnmc");
    tap("chapterbtnmc0");
    waitFor("topicbtnmc0");
    run(1500);
}

void MainModule::pressBack() {
    key::back_key->phoneBackClicked();
    run(100);
}

} // namespace velmora
