#pragma once

#include "contracts/debug_log.h"
#include "contracts/shell_root.h"
#include "platform/net/net.h"

namespace velmora::shell {

/// The shell's operations that hand a picture, a text or a video to the messenger or the social network.
class SharingServices : public virtual ShellRoot {
public:
    void onClick_ShareImage(const QImage& certificate) final;
    void onClick_ShareEnrollmentImage(const QImage& certificate) final;
    void onClick_ShareMedal(const QImage& certificate) final;
    void onClick_ShareGreeting(const QImage& picture, const QString& text) final;
    void onClick_ShareBattleImage(const QImage& picture, const QString& text) final;
    void onClick_ShareImage_puzzle(const QImage& picture) final;
    void onClick_ShareMessage() final;
    /// Shares nothing for a trick without an address.
    void onClick_ShareYoutubelinkMessage(int trickIndex) final;
    void onClick_ShareGreetingFb(const QImage& picture, const QString& text) final;

    /// Asks for the share picture, message and link, and gives the picture to the native side.
    void getShareImgPath();
    void setparenttypeShare(const QString& type);
    /// Hands the native side the picture that goes with its own shares.
    void setshareimg(const QImage& picture);

    /// Copies the share video to where other programs can reach it.
    bool copy_to_sdcard();
    /// The same on a thread of its own, so that reading and writing the video holds no frame up.
    void copyToSdcardAside();
    void shareEmbedVideo();

    /// Uploads a picture of the main module.
    void savescreenshot(Node& mainHolder);
    void sharefbtopic() { post("topic_selected"); }
    void sharefblevel() { post("level_completed"); }
    void sharefbgift() { post("gift_purchased"); }

    /// Starts or stops a recording of the screen. A stopped recording leaves a button on `shell` that shares it.
    void capture_handler(Node& shell);
    void sharebtnClicked(Node& button);
    void onClick_ShareVideo();
    void onClick_ShareVideoFB();
    void share_vid_file(const QString& path);
    void share_vid_file_fb(const QString& path);

private:
    void ifbUpdateComplete(const net::Reply& reply);
    void imgdoneLoad(const QImage& picture);
    void post(const QString& shareType);
    /// Logs when there is no video at the path.
    bool hasVideo(const QString& path);

    DebugLog walog;
    Owner settingsRequest_;
    /// Ends, so that nothing done aside reports back, before the log goes.
    Owner aside_;
};

} // namespace velmora::shell
