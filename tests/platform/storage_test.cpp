// Writing a file on a file system that really fills: a write counts only when all of it is there.
#include "platform/storage/storage.h"
#include "support/small_disk.h"

#include <QFileInfo>

namespace velmora {
namespace {

// `name` becomes part of the test's name, where GoogleTest allows only letters, digits and
// underscores.
struct FullDiskCase {
    const char* name;
    qsizetype size;
    storage::Sync sync;
};

class WritingOnAFullDisk : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(WritingOnAFullDisk, LeavesTheOldFileWholeAndSaysSo) {
    SmallDisk disk(1);
    SKIP_WITHOUT(disk);
    storage::useDataFolder(disk.path("data"));
    // Written while there is still room, so that the failing writes have something to lose.
    const QByteArray old = "[{\"id\":\"the saves kept before\"}]";
    ASSERT_TRUE(storage::write(Folder::App, "kept_saves.json", old));
    disk.fill();

    const QByteArray bytes(GetParam().size, 'n');
    EXPECT_FALSE(storage::write(Folder::App, "kept_saves.json", bytes, GetParam().sync));
    EXPECT_EQ(storage::read(Folder::App, "kept_saves.json"), old);
    EXPECT_FALSE(storage::write(Folder::App, "device_key.txt", bytes, GetParam().sync)) << "nor makes a new one";
    EXPECT_FALSE(storage::exists(Folder::App, "device_key.txt"));
    // Hidden files are listed too, as a temporary file whose name starts with a dot would
    // otherwise go unnoticed.
    EXPECT_EQ(QDir(storage::path(Folder::App)).entryList(QDir::Files | QDir::Hidden), QStringList{"kept_saves.json"})
        << "and leaves nothing half written beside it";

    // The very bytes refused before are now taken, so it was the lack of room that stopped them.
    disk.free();
    EXPECT_TRUE(storage::write(Folder::App, "kept_saves.json", bytes, GetParam().sync)) << "once there is room";
    EXPECT_EQ(storage::read(Folder::App, "kept_saves.json"), bytes);
    // In Qt's permission flags 0x0070 is the group and 0x0007 everyone else, so zero means neither
    // may do anything.
    EXPECT_EQ(QFileInfo(storage::path(Folder::App, "kept_saves.json")).permissions() & 0x0077, 0)
        << "its owner's alone";
}

// From a single byte up to 700 << 10, which is 716,800 bytes, with one case that leaves the sync
// for later.
INSTANTIATE_TEST_SUITE_P(Sizes, WritingOnAFullDisk,
                         ::testing::Values(FullDiskCase{"OneByte", 1, storage::Sync::ToDisk},
                                           FullDiskCase{"ASmallFile", 507, storage::Sync::ToDisk},
                                           FullDiskCase{"ALargeFile", 700 << 10, storage::Sync::ToDisk},
                                           FullDiskCase{"ACachedDownload", 40'000, storage::Sync::Later}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Writing, AFolderInTheFilesPlaceIsLeftAlone) {
    QTemporaryDir data;
    storage::useDataFolder(data.path());
    // Makes a folder by the file's name with another inside it; as it is not empty, a plain rename
    // could not replace it either.
    ASSERT_TRUE(QDir().mkpath(storage::path(Folder::App, "kept_saves.json/inside")));
    EXPECT_FALSE(storage::write(Folder::App, "kept_saves.json", "[]"));
    EXPECT_TRUE(QFileInfo::exists(storage::path(Folder::App, "kept_saves.json/inside")));
}

} // namespace
} // namespace velmora
