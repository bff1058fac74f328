#pragma once

#include "contracts/sharing.h"
#include "ui/kit.h"

namespace velmora {

/// The card of a topic's title on the picture of a started topic.
class topicfbshare_605 : public Node {
public:
    explicit topicfbshare_605(QRectF box);
    Text& title_txt;
};

/// The 600 x 315 pictures that a post carries: state 2 shows what is posted.
class SharePicture : public Clip {
public:
    static constexpr QSize size{600, 315};
    enum Kind { TopicStarted, LevelCompleted };

    explicit SharePicture(Kind kind);
};

/// Reports progress to the social network through the server, which writes the posts. Pictures are made only when
/// the server does not hold them yet, and a post that needs the publish permission waits for it once.
class SocialPostingService : public Node, public SocialPosting {
public:
    SocialPostingService(Clip& tsmc, Clip& lfmc);

    void sharefb(const QString& kind, const QString& chapterOrLevel, const QString& topic);
    void sharefbtopicstarted_air(const QString& kind, const QString& chapter, const QString& topic);
    void sharefblevelcompleted_air(const QString& kind, const QString& level, const QString& topicTitle,
                                   const QString& postcert, const QString& belt) override;
    void checkfbpermissions(const QString& kind, const QString& level, const QString& topicTitle,
                            const QString& postcert, const QString& belt);
    void checkfbpermissionsforbelt(const QString& certificateFile, const QString& student, const QString& belt,
                                   const QString& topic);
    void postlevelfinishimg() override;
    void postbeltfinishimg() override;
    void sharepuzzleonfb(const QByteArray& jpeg, const QString& topic, const QString& level);

    /// The name of the last share picture named; empty until then.
    QString filename;
    /// The server's last word on the publish permission.
    QString fbpermissionsgiven;

private:
    struct LevelPost {
        QString kind, level, topicTitle, postcert, belt;
    };
    struct BeltPost {
        QString filename, belt, topic;
    };

    void existsreturn(const QString& reply);
    void createfbimage();
    void askPermission(std::function<void(bool given)> answered);

    Ref<Clip> tsmc_, lfmc_;
    Ref<Node> newimg1;
    std::optional<LevelPost> waitingLevel_;
    std::optional<BeltPost> waitingBelt_;
};

/// The file names of share pictures.
QString topicPictureName(const QString& topic);
QString levelPictureName(const QString& level, const QString& topic);
QString puzzlePictureName(const QString& topic, const QString& level);

} // namespace velmora
