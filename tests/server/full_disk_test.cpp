/*
 * Uploads a picture to a server whose data folder lies on a filled SmallDisk, looks for leftover
 * files, then makes room and repeats the same upload to show that space alone was the cause.
 */
#include "server/server_fixture.h"
#include "support/small_disk.h"

#include <QDirIterator>

// On a real full disk the server keeps nothing half written and says that it failed.
namespace velmora::server {
namespace {

using FullDisk = ServerTest;

TEST_F(FullDisk, AnUploadThatDoesNotFitLeavesNoFileAndIsNotAnsweredAsSaved) {
    SmallDisk disk(2, data.path());
    SKIP_WITHOUT(disk);
    restart();
    // Signing in comes before the fill, while there is still room to write.
    const QString student = signIn("9876543210")[2];
    disk.fill();
    const Reply reply = send("save_img_cert_medal.php", {{"stud_id", student}, {"filename", "belt.jpg"}}, jpeg);
    EXPECT_NE(reply.status, HttpStatus::Ok);
    EXPECT_FALSE(reply.body.startsWith("success"));
    QDirIterator each(data.path() + "/uploads", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (each.hasNext())
        ADD_FAILURE() << "left behind: " << each.next().toStdString();

    disk.free();
    EXPECT_TRUE(
        QString::fromUtf8(send("save_img_cert_medal.php", {{"stud_id", student}, {"filename", "belt.jpg"}}, jpeg).body)
            .startsWith("success"))
        << "once there is room";
    // Releases the service while the local disk still exists.
    service.reset();
}

} // namespace
} // namespace velmora::server
