#include "app/desktop_device.h"
#include "drive/driver.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace velmora {
namespace {

/// The programs that the desktop can find, for the length of a test: those in one folder alone.
class ProgramsIn {
public:
    explicit ProgramsIn(const QString& folder) : path_(qgetenv("PATH")) {
        qputenv("PATH", folder.toLocal8Bit());
        for (const char* name : {"BROWSER", "DEFAULT_BROWSER"})
            if (qEnvironmentVariableIsSet(name)) {
                kept_.emplace_back(name, qgetenv(name));
                qunsetenv(name);
            }
    }
    ~ProgramsIn() {
        qputenv("PATH", path_);
        for (const auto& [name, value] : kept_)
            qputenv(name, value);
    }
    ProgramsIn(const ProgramsIn&) = delete;
    ProgramsIn& operator=(const ProgramsIn&) = delete;

private:
    QByteArray path_;
    std::vector<std::pair<const char*, QByteArray>> kept_;
};

TEST(DesktopDevice, SaysWhenNoProgramTookTheAddress) {
    drive::useHeadlessApplication();
    QTemporaryDir programs;
    // No browser on the path; the headless platform, too, has nothing that takes an address.
    ProgramsIn none(programs.path());
    DesktopDevice desktop;
    EXPECT_FALSE(desktop.openUrl("https://pages.test/my_belts.php?id=7&belt=Blue"));
    EXPECT_FALSE(desktop.openUrl("file:///etc/passwd")) << "only https and tel addresses go out";
}

} // namespace
} // namespace velmora
