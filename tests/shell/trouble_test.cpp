#include "support/signing_in.h"

#include <QProcess>
#include <QStorageInfo>

namespace velmora {
namespace {

using Trouble = Journey;

bool mount(const QStringList& arguments) {
    return QProcess::execute("mount", arguments) == 0;
}

/// A folder mounted over another for the length of a test: read-only over itself, or a small memory file system
/// that is already full. A permission alone would not stop root, and CI runs as root.
class MountedOver {
public:
    enum Kind { ReadOnly, Full };

    MountedOver(const QString& folder, Kind kind) : folder_(folder) {
        if (kind == ReadOnly)
            mounted_ = mount({"--bind", folder_, folder_}) && mount({"-o", "remount,bind,ro", folder_, folder_});
        else
            mounted_ = mount({"-t", "tmpfs", "-o", "size=64k", "tmpfs", folder_}) && fill();
    }
    ~MountedOver() {
        if (mounted_)
            QProcess::execute("umount", {folder_});
    }
    bool isMounted() const { return mounted_; }
    MountedOver(const MountedOver&) = delete;
    MountedOver& operator=(const MountedOver&) = delete;

private:
    /// Writes until the disk takes no more; says whether it is then full.
    bool fill() const {
        QFile filler(folder_ + "/filler");
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        return QStorageInfo(folder_).bytesAvailable() == 0;
    }

    QString folder_;
    bool mounted_ = false;
};

TEST_F(Trouble, AServerThatCannotWriteItsFilesIsToldInPlainWordsAndTheSystemsWordsAreForGrownUps) {
    signUp(*this);
    quit();
    const struct {
        MountedOver::Kind kind;
        const char* said;
    } rows[] = {{MountedOver::ReadOnly, "may not change the file"}, {MountedOver::Full, "disk is full"}};
    for (const auto& [kind, said] : rows) {
        SCOPED_TRACE(said);
        MountedOver over(dataPath("server"), kind);
        ASSERT_TRUE(over.isMounted()) << "needs root, as CI has";
        launch();
        waitForText("Velmora cannot get ready");
        run(1000);
        shot(QString("trouble ") + said);
        const QString child = textAt("trouble/for_child");
        EXPECT_TRUE(child.contains(said)) << child.toStdString();
        EXPECT_TRUE(child.contains("coins and belts")) << child.toStdString();
        for (const char* systemWord : {"database", "readonly", "sqlite", "errno", "velmora-server", "/"})
            EXPECT_FALSE(child.contains(systemWord, Qt::CaseInsensitive)) << child.toStdString();
        EXPECT_EQ(textAt("trouble/grown_ups_title"), "For grown-ups");
        EXPECT_TRUE(textAt("trouble/for_grown_ups").contains(dataPath("server")))
            << textAt("trouble/for_grown_ups").toStdString();
        EXPECT_FALSE(textAt("trouble/system_said").isEmpty());
        quit();
    }
}

} // namespace
} // namespace velmora
