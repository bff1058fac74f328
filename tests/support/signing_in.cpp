/*
 * Brings a journey to a known account by filling in forms, and sends straight to the server what
 * would take many screens. The returning helpers launch twice: once to make the account, and again
 * so that the app starts with it. Direct requests carry `key::stud_id` as it stands at that
 * moment, so an account must exist before they are made.
 */
#include "support/signing_in.h"

#include "platform/settings.h"
#include "platform/storage/storage.h"
#include "registry/keys/shell.h"

#include <QDir>
#include <QJsonDocument>

namespace velmora {
namespace {

void stateSchool(Journey& journey, const QString& classId, const QString& name) {
    const net::Pairs details{{"stud_id", key::stud_id},         {"name", name},   {"class_id", classId},
                             {"school", "Green Valley School"}, {"city", "Pune"}, {"state", "Maharashtra"}};
    journey.askServer(net::Form(settings().host + "/native/school_info", details));
}

} // namespace

void typeNumber(Journey& journey, const QString& number) {
    journey.fill("signup/number_txt", number);
    journey.tap("signup/savedetails_btnmc");
}

void signUp(Journey& journey, const QString& number) {
    journey.launch();
    typeNumber(journey, number);
    journey.tap("board_form/save_btn");
    journey.waitFor("c1");
}

void returnAsStudent(Journey& journey, const QString& classId, const QString& name) {
    // The file in the data folder marks an account made earlier; then `classId` and `name` have no
    // effect.
    if (!QFile::exists(journey.dataPath("app/initinfo.txt"))) {
        journey.launch();
        typeNumber(journey);
        stateSchool(journey, classId, name);
    }
    journey.launch();
    journey.waitFor("student_panel/practice_btn");
}

void returnAsTeacher(Journey& journey, const QString& centre) {
    // The link serves the first launch only. It is cleared before the second, which would
    // otherwise open the sign-up again.
    journey.setup.options.link = "user=newteacher";
    journey.launch();
    journey.fill("teacher_signup/name", "Meera Nair");
    journey.fill("teacher_signup/phone", "9000000099");
    journey.fill("teacher_signup/centre", centre);
    journey.tap("teacher_signup/save_btn");
    stateSchool(journey, "5", "Meera Nair");

    journey.setup.options.link.clear();
    journey.launch();
    journey.waitFor("teacher_panel/add_student_btn");
}

QString addStudent(Journey& journey, const QString& name, int classNumber, const QString& number) {
    journey.tap("add_student_btn");
    journey.fill("student_form/name", name);
    journey.fill("student_form/phone", number);
    // Counts from class 1, so class 3 takes two taps on next and class 1 none.
    for (int shown = 1; shown < classNumber; ++shown)
        journey.tap("student_form/class_id/next");
    journey.tap("student_form/save_btn");
    // The new id is read from the reply to the latest `add_student` request, not from the screen.
    return QJsonDocument::fromJson(journey.requests("add_student").back().reply.bytes)["stud_id"].toString();
}

bool clearLevels(Journey& journey, const QString& topic, int levels) {
    // Once a level is refused, the `&&` below skips the request for every later one.
    bool accepted = true;
    for (int level = 1; level <= levels; ++level)
        accepted =
            accepted && journey
                            .askServer(net::Form("update_streaks.php",
                                                 {{"stud_id", key::stud_id}, {"content_id", topic}, {"clevel", level}}))
                            .fields()
                            .success();
    return accepted;
}

QString latestCode(Journey& journey) {
    const QFileInfoList codes =
        QDir(journey.dataPath("server/outbox")).entryInfoList({"*-code.json"}, QDir::Files, QDir::Name);
    // Sorting by name puts the latest letter last. With no letter, the empty bytes parse to an
    // empty document and the code comes out empty.
    const auto letter = codes.isEmpty() ? std::nullopt : storage::readFile(codes.last().filePath());
    return QJsonDocument::fromJson(letter.value_or(QByteArray()))["code"].toString();
}

} // namespace velmora
