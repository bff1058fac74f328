/*
 * Answers the operations that the app calls by name on its native extension, with what a desktop
 * offers. Each context's serve fills a table with closures, and call looks the name up there and
 * runs what it finds. Operations that take time or need a screen return at once and tell the app
 * their outcome later, as a status code through the Desk. The closures keep references to the Desk
 * and the context, so both must outlive the calls.
 */
#include "native/contexts.h"

#include "native/outbox.h"
#include "native/screens/forms.h"
#include "native/screens/student_panel.h"
#include "native/screens/teacher_panel.h"
#include "native/screens/toppers_page.h"
#include "platform/device/device.h"
#include "platform/media/sound.h"
#include "platform/media/speech.h"
#include "platform/storage/storage.h"

#include <QUuid>

namespace velmora::native {

QString deviceId() {
    constexpr const char* file = "device_id.txt";
    // A missing file and an empty one are treated alike: both get a new id of 32 hexadecimal
    // digits.
    if (storage::read(Folder::App, file).value_or(QByteArray()).isEmpty())
        storage::write(Folder::App, file, QUuid::createUuid().toByteArray(QUuid::Id128));
    // Read back rather than returned directly, so that if the write failed, the caller does not
    // get an id that the next start would not know.
    return storage::read(Folder::App, file).value_or(QByteArray());
}

QVariant TableContext::call(const QString& operation, const QVariantList& arguments) {
    const auto found = operations_.find(operation);
    // The Arguments only refer to the caller's list, so an action that finishes later has to copy
    // what it needs.
    return found == operations_.end() ? QVariant() : (*found)({arguments});
}

void TableContext::does(const QString& operation, std::function<void(const Arguments&)> action) {
    // Wraps an action without a result so that it fits the table. Registering a name again
    // replaces its earlier entry.
    operations_[operation] = [action = std::move(action)](const Arguments& arguments) {
        action(arguments);
        return QVariant();
    };
}

void TableContext::gives(const QString& operation, std::function<QVariant()> value) {
    // The value is worked out anew on each call, and arguments are ignored.
    operations_[operation] = [value = std::move(value)](const Arguments&) { return value(); };
}

void ShareContext::serve(Desk& desk) {
    serveDevice(desk);
    serveSharing(desk);
    servePanels(desk);
    serveForms(desk);
    serveSpeech(desk);
}

void ShareContext::serveDevice(Desk& desk) {
    gives("getUniquePsuedoId", deviceId);
    gives("getInstallReferrer", [] { return device().installReferrer; });
    gives("getVolume", [] { return qRound(100 * sound::volume()); });
    const auto setVolume = [this](double volume) {
        // Only the first change records the old volume. From 0.4, setting 0.8 and then full volume
        // still leaves 0.4 to restore; if nothing was changed, restoring sets the present volume
        // again.
        volumeBefore_ = volumeBefore_.value_or(sound::volume());
        sound::setVolume(volume);
    };
    does("setVolume", [setVolume](const Arguments& given) { setVolume(given.number(0)); });
    does("fullVolume", [setVolume](const Arguments&) { setVolume(1); });
    does("restoreVolume", [this](const Arguments&) { sound::setVolume(volumeBefore_.value_or(sound::volume())); });
    does("webClient", [](const Arguments& given) { device().openUrl(given.text(0)); });
    does("startCapture", [&desk](const Arguments&) { desk.report("CAPTURE_ERROR", "A desktop has no screen video."); });
    does("openTarvin3d", [&desk](const Arguments&) {
        desk.tell("goggles", "Tarvin 3D", "Tarvin 3D is a phone app of its own. It does not run on a computer.");
    });
}

void ShareContext::serveSharing(Desk& desk) {
    const auto share = [&desk](const Parcel& parcel) {
        desk.report(putInOutbox(desk, parcel) ? "SHARE_COMPLETED" : "SHARE_ERROR");
    };
    // The end of the name picks the channel: "shareImageFB" goes to social, plain "share" to
    // messenger.
    const auto channelOf = [](const QString& operation) { return operation.endsWith("FB") ? "social" : "messenger"; };
    for (const char* operation : {"share", "shareWhatsApp", "shareImageFB", "shareMessageWhatsApp", "shareMessageFB"})
        does(operation, [=](const Arguments& given) {
            // An operation called without a picture gets a null image here, since reading past the
            // list gives an empty value.
            share({channelOf(operation), given.text(0), given.picture(1)});
        });
    for (const char* operation : {"shareVideoWhatsApp", "shareVideoFB"})
        does(operation, [=](const Arguments& given) {
            share({channelOf(operation), given.text(0), {}, given.text(1)});
        });
}

void ShareContext::servePanels(Desk& desk) {
    does("setParentType", [&desk](const Arguments& given) { desk.parentType = given.text(0); });
    does("showTeacherPanel", [&desk](const Arguments& given) {
        desk.openPanel<TeacherPanel>("teacher_panel", given.text(0), given.text(1), given.text(2));
    });
    does("showStudentPanel", [&desk](const Arguments& given) {
        desk.openPanel<StudentPanel>("student_panel",
                                     StudentPanel::Student{.id = given.id(0),
                                                           .code = given.text(1),
                                                           .classId = given.text(2),
                                                           .name = given.text(6),
                                                           .isNew = given.list.value(5).toBool()},
                                     given.text(3));
    });
    // The positions differ from showStudentPanel: the new flag and the name stand at 4 and 5 here,
    // but at 5 and 6 there.
    does("showTeacherZone", [&desk](const Arguments& given) {
        desk.openPanel<StudentPanel>("teacher_zone",
                                     StudentPanel::Student{.id = given.id(0),
                                                           .code = given.text(1),
                                                           .classId = given.text(2),
                                                           .name = given.text(5),
                                                           .isNew = given.list.value(4).toBool(),
                                                           .isExpert = true},
                                     QString());
    });

    // Registers one toppers list. With a null idName only the student's id is sent, and the filter
    // moves up from index 2 to 1, as for showToppers.
    const auto toppers = [this, &desk](const char* operation, const char* endpoint, const char* idName, int filterAt) {
        does(operation, [=, &desk](const Arguments& given) {
            net::Pairs pairs{{"stud_id", given.id(0)}};
            if (idName)
                pairs.emplace_back(idName, given.id(1));
            desk.open<ToppersPage>("toppers", endpoint, pairs, given.text(filterAt));
        });
    };
    toppers("showTopicToppers", "topic_toppers", "topic_id", 2);
    toppers("showFunzoneToppers", "funzone_toppers", "game_id", 2);
    toppers("showWeeklyOlympiadToppers", "contest_toppers", "contest_id", 2);
    toppers("showToppers", "toppers", nullptr, 1);
}

void ShareContext::serveForms(Desk& desk) {
    does("showTeacherSignup", [&desk](const Arguments&) { openTeacherSignUp(desk); });
    does("showExpertSignup", [&desk](const Arguments&) { openExpertSignUp(desk); });
    does("getSchoolInfo", [&desk](const Arguments& given) { openSchoolForm(desk, given.id(0)); });
    does("selectBoard", [&desk](const Arguments& given) { openBoardForm(desk, given.id(0)); });
    does("showOlympiadStudentInfo", [&desk](const Arguments& given) { openOlympiadForm(desk, given.id(0)); });
    does("editMultiLineText", [&desk](const Arguments& given) { openEditor(desk, given.text(0)); });
}

void ShareContext::serveSpeech(Desk& desk) {
    // The text is argument 0, and pitchAt is where two voice numbers and then the utterance's id
    // begin: 3, 4 and 5 for English, but 1, 2 and 3 for Hindi.
    const auto speak = [this, &desk](speech::Language language, const Arguments& given, int pitchAt) {
        const QString utterance = given.text(pitchAt + 2);
        // Comes before the check for blank text, so a blank request also ends the speech still
        // under way.
        utterance_.restart();
        if (given.text(0).trimmed().isEmpty())
            return desk.report("TTS_UTTERANCE_ERROR", utterance);
        // Reported before speaking begins, so that the finish cannot overtake it.
        desk.report("TTS_UTTERANCE_STARTED", utterance);
        speech::say(utterance_, given.text(0), {language, given.number(pitchAt), given.number(pitchAt + 1)},
                    [&desk, utterance] { desk.report("TTS_UTTERANCE_FINISHED", utterance); });
    };
    does("init", [&desk](const Arguments&) { desk.report("TTS_HINDI_SUPPORT", "true"); });
    does("TTS_Speak", [speak](const Arguments& given) { speak(speech::Language::English, given, 3); });
    does("TTS_SpeakHindi", [speak](const Arguments& given) { speak(speech::Language::Hindi, given, 1); });
    does("TTS_Stop", [this](const Arguments&) { utterance_.end(); });
    gives("TTS_IsSpeaking", speech::isSpeaking);
    gives("TTS_isHindiSupported", [] { return true; });
    // Speech must not outlast the desk, because its closing step reports through a reference to
    // it.
    desk.life().onEnd([this] { utterance_.end(); });
}

void ToolsContext::serve(Desk& desk) {
    // Answers with the number 1 or 0, not with a boolean.
    gives("isInternetConnected", [] { return device().isConnected() ? 1 : 0; });
    does("launchBrowser", [](const Arguments& given) { device().openUrl(given.text(0)); });
    // Restarted rather than ended, so that new alarms can be set afterwards; only the end of the
    // desk ends the owner for good.
    does("cancelPendingAlarms", [this](const Arguments&) { alarms_.restart(); });
    does("setRepeatingAlarm", [this, &desk](const Arguments& given) {
        // Numbers arrive as doubles, and milliseconds since 1970 need 64 bits.
        setAlarm(desk, qRound64(given.number(0)), qRound64(given.number(1)), given.text(2), given.text(3));
    });
    desk.life().onEnd([this] { alarms_.end(); });
}

void ToolsContext::setAlarm(Desk& desk, qint64 when, qint64 interval, const QString& title, const QString& message) {
    // Turns the clock time into a delay. An alarm due in 5,000 ms with an interval of 60,000 fires
    // after 5 s and then sets the next for 60 s after the planned time, not after the actual one,
    // so small delays do not add up.
    alarms_.after(when - appClock().dateTime().toMSecsSinceEpoch(), [=, this, &desk] {
        desk.announce(title, message);
        // An interval of zero or less makes the alarm sound once.
        if (interval > 0)
            setAlarm(desk, when + interval, interval, title, message);
    });
}

} // namespace velmora::native
