#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gmock/gmock.h>

#include <csignal>

namespace velmora {
namespace {

/// A sign-up and the start of a level: the app writes its sign-in, its settings and its downloads on the way.
constexpr const char* script = R"(run 600
type 9000000001
tap signup/savedetails_btnmc
run 5000
tap board_form/save_btn
run 1500
tap c5
run 1500
tap chapterbtnmc3
run 1500
tap topicbtnmc0
run 1500
tap achieve_belts_btnmc
run 8000
tap stgplay_msg
run 4000
tap card02
run 6000
)";

constexpr int scriptLines = 18;

/// The app with no window, on a data folder, reading commands.
struct DrivenApp {
    explicit DrivenApp(const QString& data) {
        process.start(DRIVE_PROGRAM, {"--data", data});
        process.waitForStarted();
    }
    ~DrivenApp() {
        process.kill();
        process.waitForFinished();
    }

    /// Waits until this many commands have been answered, or the app has ended.
    void waitForAnswers(int count) {
        while (answers.size() < count && process.state() == QProcess::Running) {
            process.waitForReadyRead(100);
            while (process.canReadLine())
                answers << QString::fromUtf8(process.readLine()).trimmed();
        }
    }

    QProcess process;
    QStringList answers;
};

TEST(KilledApp, StartsAgainAfterBeingKilledAtAnyPointOfItsWriting) {
    const QTemporaryDir data;
    for (int round = 0; round < 30; ++round) {
        DrivenApp app(data.path());
        app.process.write(script);
        // Kills fall after some answered commands, and a little way into the next.
        app.waitForAnswers(round % scriptLines);
        QThread::msleep((round * 37) % 150);
        kill(static_cast<pid_t>(app.process.processId()), SIGKILL);
        app.process.waitForFinished();
    }

    DrivenApp app(data.path());
    app.process.write("run 3000\ncontrols\n");
    app.process.closeWriteChannel();
    app.waitForAnswers(2);
    ASSERT_TRUE(app.process.waitForFinished(60'000));
    EXPECT_EQ(app.process.exitCode(), 0) << app.process.readAllStandardError().toStdString();
    ASSERT_EQ(app.answers.size(), 2);
    for (const QString& answer : app.answers)
        EXPECT_TRUE(answer.startsWith(R"({"ok":true)")) << answer.toStdString();
    EXPECT_THAT(app.answers[1].toStdString(), testing::HasSubstr(R"("path":)")) << "something can be tapped";

    // The rounds that got past the sign-up wrote the sign-in, and a kill while it was written again left it whole.
    QFile signIn(data.filePath("app/initinfo.txt"));
    ASSERT_TRUE(signIn.open(QIODevice::ReadOnly)) << "the sign-in was never written";
    EXPECT_EQ(signIn.readAll(), "9000000001-$^$-");
}

} // namespace
} // namespace velmora
