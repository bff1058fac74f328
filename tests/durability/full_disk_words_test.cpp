// The server's folder on a small file system that really fills: the screens that save say that the computer's disk
// is full, in words a parent can act on, and their way to try again works once there is room.
#include "navigation/main_module.h"
#include "support/signing_in.h"

#include <QDir>

#include <sys/mount.h>

namespace velmora {
namespace {

constexpr auto fullDiskWords = "The computer's disk is full. Free some space on it, then tap ";

/// Puts the server's data folder on a file system of its own, 4 MB, which `fillDisk()` fills.
template <class Base>
class OnASmallDisk : public Base {
protected:
    void SetUp() override {
        mountPoint_ = QFile::encodeName(Base::dataPath("server"));
        QDir().mkpath(Base::dataPath("server"));
        if (mount("tmpfs", mountPoint_.constData(), "tmpfs", 0, "size=4m,mode=0700") != 0)
            GTEST_SKIP() << "a small file system needs root to mount";
        mounted_ = true;
    }

    void TearDown() override {
        Base::TearDown();
        if (mounted_)
            umount2(mountPoint_.constData(), MNT_DETACH);
    }

    /// Fills the disk as everything else on the computer would.
    void fillDisk() {
        QFile ballast(ballastFile());
        ASSERT_TRUE(ballast.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'b');
        while (ballast.write(block) == block.size()) {
        }
    }

    void freeDisk() { QFile::remove(ballastFile()); }

    /// What the full disk turned away is all that went wrong.
    static void expectOnlyUnanswered() {
        for (const QString& fault : drive::Driver::takeFaults())
            EXPECT_TRUE(fault.startsWith("the local server does not answer")) << fault.toStdString();
    }

private:
    QString ballastFile() const { return Base::dataPath("server/ballast"); }

    QByteArray mountPoint_;
    bool mounted_ = false;
};

using SignUpOnAFullDisk = OnASmallDisk<Journey>;

TEST_F(SignUpOnAFullDisk, SaysSoAndGoesOnOnceThereIsRoom) {
    launch();
    fillDisk();
    typeNumber(*this);
    waitForText(QString(fullDiskWords) + "Retry.");
    EXPECT_FALSE(shows("Check the connection"));
    EXPECT_EQ(requests("userlogin_multiple.php").back().reply.status, 507);
    run(500);
    shot("sign-up-on-a-full-disk");
    expectOnlyUnanswered();

    freeDisk();
    tap("retry_btn");
    waitFor("board_form/save_btn");

    // The board form, a form of the desktop's own, says the same.
    fillDisk();
    tap("board_form/save_btn");
    waitForText(QString(fullDiskWords) + "Save.");
    run(500);
    shot("board-form-on-a-full-disk");
    expectOnlyUnanswered();
    freeDisk();
    tap("board_form/save_btn");
    waitFor("c1");
}

/// The main module on a small disk, started with the registry settings that open the form under test.
class FormOnAFullDisk : public OnASmallDisk<MainModule> {
protected:
    void startWith(const QString& settings) {
        if (IsSkipped())
            return;
        start(settings);
        practise();
    }

    /// Saves the open form as the disk fills: it says so in its own words' place, and saves once there is room.
    void expectSavedOnceThereIsRoom(const char* save, const QString& file, const QString& words, ScreenHandle form,
                                    const QString& shotName) {
        fillDisk();
        tap(save);
        run(1000);
        EXPECT_EQ(requests(file).back().reply.status, 507);
        EXPECT_EQ(textAt(words), QString(fullDiskWords) + "Save.");
        shot(shotName);
        expectOnlyUnanswered();

        freeDisk();
        tap(save);
        run(1000);
        EXPECT_FALSE(form.isOpen());
    }
};

class DetailsFormOnAFullDisk : public FormOnAFullDisk {
protected:
    void SetUp() override {
        OnASmallDisk::SetUp();
        startWith("cert_school=none cert_state=none cert_city=none showUpgrade=yes");
    }
};

class NameFormOnAFullDisk : public FormOnAFullDisk {
protected:
    void SetUp() override {
        OnASmallDisk::SetUp();
        startWith("cert_name=none cert_gender=none class_id=pp2");
    }
};

TEST_F(NameFormOnAFullDisk, SaysSoAndSavesOnceThereIsRoom) {
    fill("stname", "Asha Rao");
    tap("fck");
    expectSavedOnceThereIsRoom("savedetails_btnmc", "savestudentnamengender.php", "namengendermc/msg_txt",
                               mainScreen(Screen::namengendermc), "name-form-on-a-full-disk");
}

TEST_F(DetailsFormOnAFullDisk, SaysSoAndSavesOnceThereIsRoom) {
    driver().play("dfc", 2);
    run(600);
    tap("next_btnmc");
    expectSavedOnceThereIsRoom("savedetails_btnmc1", "savestudentdetails.php", "dfc/msg_txt", mainScreen({"dfc", 0}),
                               "details-form-on-a-full-disk");
}

} // namespace
} // namespace velmora
