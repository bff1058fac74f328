#include "support/signing_in.h"

#include <QProcess>

namespace velmora {
namespace {

using Trouble = Journey;

bool mount(const QStringList& arguments) {
    return QProcess::execute("mount", arguments) == 0;
}

/// The server's folder made read-only by a read-only bind mount over it, as on a disk mounted so; a permission
/// alone would not stop root, and CI runs as root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : folder_(folder) {
        mounted_ = mount({"--bind", folder_, folder_}) && mount({"-o", "remount,bind,ro", folder_, folder_});
    }
    ~ReadOnlyFolder() {
        if (mounted_)
            QProcess::execute("umount", {folder_});
    }
    bool isMounted() const { return mounted_; }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QString folder_;
    bool mounted_ = false;
};

TEST_F(Trouble, AServerThatCannotWriteItsFilesIsToldInPlainWordsAndTheSystemsWordsAreForGrownUps) {
    signUp(*this);
    quit();
    ReadOnlyFolder readOnly(dataPath("server"));
    ASSERT_TRUE(readOnly.isMounted()) << "needs root, as CI has";
    launch();
    waitForText("Velmora cannot get ready");
    run(1000);
    shot("trouble read-only server folder");
    const QString child = textAt("trouble/for_child");
    EXPECT_TRUE(child.contains("coins and belts")) << child.toStdString();
    for (const char* systemWord : {"database", "readonly", "sqlite", "errno", "velmora-server"})
        EXPECT_FALSE(child.contains(systemWord, Qt::CaseInsensitive)) << child.toStdString();
    EXPECT_EQ(textAt("trouble/grown_ups_title"), "For grown-ups");
    EXPECT_TRUE(textAt("trouble/for_grown_ups").contains(dataPath("server")))
        << textAt("trouble/for_grown_ups").toStdString();
    EXPECT_FALSE(textAt("trouble/system_said").isEmpty());
}

} // namespace
} // namespace velmora
