/*
 * Shares learning progress by asking the server to post it, with pictures drawn and captured in
 * the app. A share first asks whether the server already holds the picture under its name; if so,
 * only the share request goes out, otherwise the picture clip is put on state 2, captured and
 * uploaded. Posts that need the publish permission are parked first, then sent at once or when the
 * permission is reported later. Between request and reply, the details of a running share live in
 * registry keys and in filename.
 */
#include "sharing/social_posting.h"

#include "contracts/shell_root.h"
#include "platform/display/images.h"
#include "platform/net/net.h"
#include "platform/settings.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "sharing/capture.h"

namespace velmora {
namespace {

constexpr const char* topicKind = "topic_selected";
constexpr QPointF offStage{900, 2000};

QString onSecondHost(const QString& endpoint) {
    return settings().secondBasePath() + endpoint;
}

void paintShareBackground(QPainter& painter, QRectF area, QColor top, QColor bottom) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    painter.fillRect(area, sky);
}

} // namespace

QString topicPictureName(const QString& topic) {
    return pictureFileName({"topic", topic});
}

// Takes the level first, while puzzlePictureName takes the topic first. Both are strings, so
// swapped arguments compile and give a different name.
QString levelPictureName(const QString& level, const QString& topic) {
    return pictureFileName({"level", level, "topic", topic});
}

QString puzzlePictureName(const QString& topic, const QString& level) {
    return pictureFileName({"puzzle", "topic", topic, "level", level});
}

// title_txt is a reference, so the panel and its text are built in the initialiser list. With the
// insets, a box of 390 x 150 leaves 350 x 130 for the title.
topicfbshare_605::topicfbshare_605(QRectF box)
    : Node(box), title_txt(add<ui::Panel>(rect(), ui::paper, 24, 6)
                               .addNamed<Text>("title_txt", "", rect().adjusted(20, 10, -20, -10), ui::title(34))) {}

// State 2 is built from fixed parts, and the words that change are filled in by name afterwards.
// Names and types added here must match the find() casts below for the same kind, since
// static_cast checks nothing at run time.
SharePicture::SharePicture(Kind kind) : Clip(QRectF(offStage, size)) {
    during(2, 2, [kind](Layer& layer) {
        const bool topic = kind == TopicStarted;
        layer.add<Drawing>(QRectF(QPointF(), size), [topic](QPainter& painter, QRectF area) {
            paintShareBackground(painter, area, topic ? QColor(0x9F, 0xDC, 0xFF) : QColor(0x2B, 0x25, 0x66),
                                 topic ? QColor(0xFF, 0xF4, 0xD6) : QColor(0x55, 0x40, 0xB0));
        });
        layer.add<Picture>("tiger-face", QRectF(24, 90, 150, 150));
        if (topic) {
            layer.add<Text>("I have started a new topic!", QRectF(190, 24, 390, 60), ui::title(28));
            layer.addNamed<topicfbshare_605>("topicfbshare", QRectF(190, 100, 390, 150));
        } else {
            layer.add<Text>("I have cleared", QRectF(190, 40, 390, 50), ui::title(30, ui::white));
            layer.addNamed<Text>("level_txt", "", QRectF(190, 100, 390, 90), ui::title(60, ui::gold));
            layer.add<Text>("on Velmora maths", QRectF(190, 200, 390, 50), ui::body(26, ui::white));
        }
    });
    // Written each time the picture is asked for, also when it already shows.
    at(2, [this, kind] {
        // The title goes in as rich text, so it is escaped first; in a title such as "x < 5" the
        // sign could otherwise be read as the start of a tag.
        if (kind == TopicStarted)
            static_cast<topicfbshare_605*>(find("topicfbshare"))
                ->title_txt.setRichText(key::topictitlefb().toHtmlEscaped());
        else
            static_cast<Text*>(find("level_txt"))->setText("Level " + key::prevlevel.text());
    });
}

SocialPostingService::SocialPostingService(Clip& tsmc, Clip& lfmc) : tsmc_(tsmc), lfmc_(lfmc) {
    newimg1 = addNamed("newimg1", QRectF(offStage, SharePicture::size));
    key::social_posting = this;
}

// Starts a share; existsreturn finishes it. The reply holds only a word, so the kind, the chapter
// or level and the file name are stored before asking. The topic comes from curtopicid, not from
// the last parameter.
void SocialPostingService::sharefb(const QString& kind, const QString& chapterOrLevel, const QString&) {
    key::sharefbmsg1 = kind;
    key::sharefbmsg2 = chapterOrLevel;
    key::sharefbmsg3 = key::curtopicid();
    filename =
        kind == topicKind ? topicPictureName(key::curtopicid()) : levelPictureName(chapterOrLevel, key::curtopicid());
    net::ask(
        life(),
        net::Form("file_exists_check.php", {{"stud_id", key::stud_id}, {"file_type", kind}, {"filename", filename}})
            .alsoInQuery()
            .asXml(),
        [this](const net::Reply& reply) { existsreturn(reply.text()); });
}

// Only the exact words "exists" and "notexists" lead to a post; on another reply nothing is sent
// and the clips stay as they are.
void SocialPostingService::existsreturn(const QString& reply) {
    const bool topic = key::sharefbmsg1 == topicKind;
    if (reply == "exists") {
        if (topic) {
            const net::Pairs body{{"share_type", key::sharefbmsg1},
                                  {"chapter", key::sharefbmsg2},
                                  {"topic", key::curtopicid},
                                  {"filename_topic", filename}};
            // The query repeats the body with stud_id put in front and app_source added at the
            // end; the body itself stays without them.
            net::Pairs query = body;
            query.insert(query.begin(), {"stud_id", key::stud_id});
            query.emplace_back("app_source", "mobile");
            return net::send(net::Form("share_auto.php", body).withQuery(query).asXml());
        }
        const net::Pairs body{
            {"share_type", key::sharefbmsg1}, {"level", key::sharefbmsg2}, {"topic", key::curtopicid},
            {"filename_topic", filename},     {"postcert", "no"},          {"belttype", key::curbelt}};
        net::Pairs query = body;
        query.insert(query.begin(), {"stud_id", key::stud_id});
        query.emplace_back("app_source", "mobile");
        return net::send(net::Form("share_auto.php", body).withQuery(query).asXml());
    }
    if (reply != "notexists")
        return;
    (topic ? tsmc_ : lfmc_)->jumpTo(2);
    // Must come after the jump to state 2, which draws the picture and writes its current title or
    // level.
    createfbimage();
}

// Captures the clip that existsreturn has put on state 2 and uploads it. A topic takes two
// requests, one that sends the picture to the second host and one that asks for the post; a level
// sends picture and post fields together in one.
void SocialPostingService::createfbimage() {
    const bool topic = key::sharefbmsg1 == topicKind;
    Clip& picture = topic ? *tsmc_ : *lfmc_;
    // The qualifier is needed: without it the name finds this member function, which takes no
    // arguments.
    velmora::createfbimage(picture, SharePicture::size);
    newimg1->clear();
    newimg1->add<Picture>(key::sbd(), QRectF(QPointF(), SharePicture::size));
    if (topic) {
        net::send(net::imageUpload(
            onSecondHost("savefbimg.php"),
            {{"stud_id", key::stud_id}, {"filename", filename}, {"savetype", "topic"}, {"app_source", "mobile"}},
            fbshot()));
        const net::Pairs body{{"stud_id", key::stud_id},
                              {"share_type", key::sharefbmsg1},
                              {"chapter", key::sharefbmsg2},
                              {"topic", key::curtopicid},
                              {"filename", filename}};
        const net::Pairs query{{"stud_id", key::stud_id},     {"share_type", key::sharefbmsg1},
                               {"chapter", key::sharefbmsg2}, {"topic", key::sharefbmsg3},
                               {"filename", filename},        {"app_source", "mobile"}};
        return net::send(net::Form("share_auto.php", body).withQuery(query).asXml());
    }
    lfmc_->jumpTo(1);
    net::send(net::imageUpload("share_auto.php",
                               {{"stud_id", key::stud_id},
                                {"share_type", key::sharefbmsg1},
                                {"level", key::sharefbmsg2},
                                {"topic", key::sharefbmsg3},
                                {"filename", filename},
                                {"app_source", "mobile"}},
                               fbshot()));
}

// Sends the share request without a picture or file name, and without the check that sharefb makes
// first.
void SocialPostingService::sharefbtopicstarted_air(const QString& kind, const QString& chapter, const QString&) {
    const net::Pairs pairs{
        {"stud_id", key::stud_id}, {"share_type", kind}, {"chapter", chapter}, {"topic", key::curtopicid}};
    net::send(net::Form("share_auto.php", pairs).alsoInQuery().asXml());
}

// The query differs from the body in one pair, filename_topic, which is the name set by the last
// sharefb call, or empty if there was none.
void SocialPostingService::sharefblevelcompleted_air(const QString& kind, const QString& level, const QString&,
                                                     const QString& postcert, const QString& belt) {
    const net::Pairs body{{"stud_id", key::stud_id},  {"share_type", kind},   {"level", level},
                          {"topic", key::curtopicid}, {"postcert", postcert}, {"belttype", belt}};
    const net::Pairs query{{"stud_id", key::stud_id},  {"share_type", kind},         {"level", level},
                           {"topic", key::curtopicid}, {"filename_topic", filename}, {"postcert", postcert},
                           {"belttype", belt}};
    net::send(net::Form("share_auto.php", body).withQuery(query).asXml());
}

void SocialPostingService::askPermission(std::function<void(bool given)> answered) {
    net::ask(life(), net::Form("fbpermissions.php", {{"stud_id", key::stud_id}}).alsoInQuery().asXml(),
             [this, answered = std::move(answered)](const net::Reply& reply) {
                 // A reply without success leaves the last answer in place, so after an earlier
                 // "yes" the permission still counts as given. Before a first answer the text is
                 // empty and counts as not given.
                 if (const Fields fields = reply.fields("^-^"); fields.success())
                     fbpermissionsgiven = fields[1];
                 answered(fbpermissionsgiven == "yes");
             });
}

// Parks the level post before asking, because postlevelfinishimg takes it from there, whether
// called right below or after the permission request. A newer level post replaces one still
// waiting; a belt post has its own slot and is not touched.
void SocialPostingService::checkfbpermissions(const QString& kind, const QString& level, const QString& topicTitle,
                                              const QString& postcert, const QString& belt) {
    waitingLevel_ = LevelPost{kind, level, topicTitle, postcert, belt};
    askPermission([this](bool given) {
        if (given)
            return postlevelfinishimg();
        key::callpermissionsfrombase = "level";
        key::tarvin->postimgforpermissions();
    });
}

void SocialPostingService::checkfbpermissionsforbelt(const QString& certificateFile, const QString&,
                                                     const QString& belt, const QString& topic) {
    waitingBelt_ = BeltPost{certificateFile, belt, topic};
    askPermission([this](bool given) {
        // With the permission already given, nothing else would send it.
        if (given)
            return postbeltfinishimg();
        key::callpermissionsfrombase = "belt";
        key::tarvin->postimgforpermissions();
    });
}

void SocialPostingService::postlevelfinishimg() {
    // A post goes once, however many times the social network reports back.
    if (const auto post = std::exchange(waitingLevel_, std::nullopt))
        sharefblevelcompleted_air(post->kind, post->level, post->topicTitle, post->postcert, post->belt);
}

void SocialPostingService::postbeltfinishimg() {
    const auto post = std::exchange(waitingBelt_, std::nullopt);
    if (!post)
        return;
    const net::Pairs pairs{
        {"filename", post->filename}, {"stud_id", key::stud_id}, {"belt", post->belt}, {"topic_id", post->topic}};
    net::send(net::Form(onSecondHost("post_certificate_mobile.php"), pairs).alsoInQuery().asXml());
}

// Topic and level are the caller's, not the registry's. The picture name is made on the spot and
// filename is left alone, so a sharefb still waiting for its reply keeps its own name.
void SocialPostingService::sharepuzzleonfb(const QByteArray& jpeg, const QString& topic, const QString& level) {
    net::send(net::imageUpload("share_auto_img.php",
                               {{"stud_id", key::stud_id},
                                {"share_type", "puzzle"},
                                {"level", level},
                                {"topic", topic},
                                {"filename", puzzlePictureName(topic, level)},
                                {"app_source", "mobile"}},
                               jpeg));
}

} // namespace velmora
