/*
 * Puts together a picture of an achievement, captures it and uploads it for sharing. One class
 * serves five kinds of card, told apart by a table of variants. State 2 builds the card and state
 * 5 fills in its words; a card with a selfie then waits until the photo reports itself in place,
 * and goes on through "sb" to the capture state. From there the variant decides whether it uploads
 * and closes, waits for Continue or needs permission first. `post_` keeps the share's details
 * between the capture and a later upload.
 */
#include "sharing/share_cards.h"

#include "contracts/back_key.h"
#include "contracts/belts.h"
#include "contracts/main_screens.h"
#include "contracts/shell_root.h"
#include "platform/net/net.h"
#include "platform/settings.h"
#include "platform/storage/storage.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "sharing/capture.h"
#include "sharing/selfie_editor.h"
#include "sharing/social_posting.h"

namespace velmora {
namespace {

constexpr int emptied = 3, filled = 5, sb = 6;
constexpr QPointF picturePlace{100, 56};

enum class After { UploadAndClose, WaitForContinue, AskPermission, AskPermissionAndClose };

// What sets one kind of card apart. The table is indexed by the kind's number, so its rows must
// keep the order of the enum. `level` picks colours, wording and the kind of post; `captureState`
// is also the last state in which the card's layer exists.
struct Variant {
    bool level; ///< A cleared level, or else a started topic.
    bool selfie;
    int captureState;
    After after;
    bool checksSelfieFirst; ///< The messenger card asks the editor for a selfie before it goes on.
};

/// In the order of `ShareCardKind`.
constexpr Variant variants[] = {
    {true, true, 7, After::UploadAndClose, false},          {false, true, 7, After::UploadAndClose, false},
    {true, true, 7, After::WaitForContinue, true},          {true, false, 7, After::AskPermission, false},
    {false, false, 8, After::AskPermissionAndClose, false},
};

bool publishAllowed() {
    return key::publish_actions == "Approved";
}

} // namespace

ShareCard::ShareCard(ShareCardKind kind) : Clip(stageRect), kind_(kind) {
    const Variant& variant = variants[int(kind)];
    label("sb", sb);
    shown_ = during(2, variant.captureState, [this](Layer& layer) { build(layer); });
    at(emptied, [this, variant] {
        if (!variant.checksSelfieFirst)
            return;
        enterBackPosition("wappshare");
        // The card is held before the check, so that it does not run on to state 5 and look for a
        // file the editor has yet to save.
        stop();
        if (auto* editor = dynamic_cast<cameramc_99*>(mainScreen(Screen::cam).clip()))
            editor->checkSnapImgO();
    });
    // The words go in before the selfie, because the photo's report leads on to the capture. A
    // card stopped here is moved on by `showBtns`.
    at(filled, [this, variant] {
        fill();
        if (!variant.selfie)
            return;
        stop();
        // A card with a selfie has nothing to show without one.
        if (!storage::exists(Folder::User, "snapimages/snapimg.jpg"))
            return jumpTo(1);
        key::snapImg = storage::path(Folder::User, "snapimages/snapimg.jpg");
        greeting_img->jumpTo(2);
    });
    stopAt(variant.captureState, [this] { captureAndGoOn(); });
}

void ShareCard::build(Layer& layer) {
    const Variant& variant = variants[int(kind_)];
    layer.add<ui::Backdrop>(ui::Night);
    // This is the node that gets captured. What belongs in the shared picture goes inside it; the
    // backdrop and the buttons hang in the layer and stay out of the picture.
    fbshareimg = layer.addNamed("fbshareimg", QRectF(picturePlace, size));
    const bool level = variant.level;
    fbshareimg->add<Drawing>(QRectF(QPointF(), size), [level](QPainter& painter, QRectF area) {
        QLinearGradient sky(area.topLeft(), area.bottomLeft());
        sky.setColorAt(0, level ? QColor(0x71, 0x46, 0xD6) : QColor(0x9F, 0xDC, 0xFF));
        sky.setColorAt(1, level ? QColor(0x2B, 0x25, 0x66) : QColor(0xFF, 0xF4, 0xD6));
        painter.fillRect(area, sky);
    });
    const QColor ink = level ? ui::white : ui::ink;
    if (variant.selfie) {
        greeting_img = fbshareimg->addNamed<cfbsimg_mc_602>("greeting_img", [this] { showBtns(); });
        greeting_img->setPos(40 + 60, 100 + 60);
    } else if (level) {
        auto& mc123 = fbshareimg->addNamed("mc123", QRectF(40, 110, 150, 50));
        for (int star = 0; star < 3; ++star)
            mc123.addNamed<Picture>("star" + QString::number(star), "star", QRectF(star * 50, 0, 46, 46));
        fbshareimg->addNamed<ui::Belt>("btypesmc", Qt::white, QRectF(40, 180, 150, 75));
    } else {
        fbshareimg->add<Picture>("tiger-face", QRectF(40, 100, 150, 150));
        fbshareimg->addNamed<topicfbshare_605>("topicfbshare", QRectF(210, 110, 360, 140));
    }
    if (level || variant.selfie) {
        fbshareimg->add<Text>(level ? "I have cleared" : "I have started", QRectF(230, 40, 340, 50),
                              ui::title(30, ink));
        fbshareimg->addNamed<Text>("title_txt", "", QRectF(230, 110, 340, 150),
                                   ui::title(40, level ? ui::gold : ui::ink));
    } else {
        fbshareimg->add<Text>("I have started a new topic!", QRectF(210, 40, 360, 50), ui::title(28, ink));
    }
    fbshareimg->add<Text>("on Velmora maths", QRectF(230, 262, 340, 40), ui::body(22, ink));

    buttons_ = layer.add(QRectF(0, 390, 800, 80));
    buttons_->hide();
    buttons_->add<ui::Button>("editzx_btnmc", "Edit selfie", QRectF(170, 0, 220, 64), ui::Quiet, "camera").onTap([] {
        mainScreen(Screen::cam).playFrom("ts");
    });
    buttons_->add<ui::Button>("contineezx_btnmc", "Continue", QRectF(410, 0, 220, 64)).onTap([this] {
        continueClicked();
    });
}

void ShareCard::fill() {
    const Variant& variant = variants[int(kind_)];
    // The topic card without a selfie is built without a "title_txt"; its branch writes to the
    // title inside "topicfbshare" and does not use `title`.
    auto* title = static_cast<Text*>(fbshareimg->find("title_txt"));
    switch (kind_) {
    case ShareCardKind::lfnmc_with_selfy_606:
        title->setText("Level " + key::prevlevel.text());
        break;
    case ShareCardKind::tsmc_with_selfy_600:
        title->setRichText(key::topictitle().toHtmlEscaped());
        break;
    case ShareCardKind::wappsharemc_612:
        title->setText("Level " + key::prevlevel.text());
        break;
    case ShareCardKind::lfnmc_without_selfy_608: {
        title->setRichText(key::ctopictitle().toHtmlEscaped());
        const QString stars = key::beltlevel_fbpost();
        // "2" shows stars 0 and 1 and hides star 2. For a value other than these three the stars
        // stay as built.
        if (stars == "1" || stars == "2" || stars == "3")
            for (int star = 0; star < 3; ++star)
                fbshareimg->find("mc123/star" + QString::number(star))->setVisible(star < stars.toInt());
        // A negative index means that no belt matches, and the drawn belt then keeps its white.
        if (const int belt = beltIndex(key::curbelt_fbshot()); belt >= 0)
            static_cast<ui::Belt*>(fbshareimg->find("btypesmc"))->setColour(QColor(beltAt(belt).colour));
        break;
    }
    case ShareCardKind::tsmc_without_selfy_604:
        static_cast<topicfbshare_605*>(fbshareimg->find("topicfbshare"))
            ->title_txt.setRichText(key::topictitlefb().toHtmlEscaped());
        break;
    }
    (void)variant;
}

// Runs when the selfie is in place. On the first showing it sends the card on to its capture;
// after Continue, `recapturing_` makes it capture the new selfie, upload and close. The flag is
// cleared first so that the next opening takes the first path again.
void ShareCard::showBtns() {
    if (recapturing_) {
        recapturing_ = false;
        createfbimage(*fbshareimg, size);
        upload();
        return jumpTo(1);
    }
    playFrom("sb");
}

void ShareCard::captureAndGoOn() {
    const Variant& variant = variants[int(kind_)];
    createfbimage(*fbshareimg, size);
    const QString topic = key::curtopicid();
    // Kept in a member because Continue may upload later. The second value is the level's text for
    // a level and the chapter's title for a topic, and `upload` sends either one as "level".
    post_ = variant.level
                ? Post{"level_completed", key::prevlevel.text(), topic, levelPictureName(key::prevlevel.text(), topic)}
                : Post{"topic_selected", key::chaptertitle(), topic, topicPictureName(topic)};
    switch (variant.after) {
    case After::UploadAndClose:
        upload();
        return jumpTo(1);
    case After::WaitForContinue:
        buttons_->show();
        return;
    case After::AskPermission:
        if (publishAllowed()) {
            upload();
            return jumpTo(1);
        }
        // The card does not wait here for an answer to the request: the buttons come up, and
        // Continue tests the permission again.
        key::tarvin->requestPublishActions();
        buttons_->show();
        return;
    case After::AskPermissionAndClose:
        if (!publishAllowed()) {
            key::tarvin->requestPublishActions();
            return jumpTo(1);
        }
        // The reply can come after the card is gone, so the callback holds a `Ref` and tests it
        // before closing the card.
        return upload([card = Ref<ShareCard>(this)] {
            if (card)
                card->jumpTo(1);
        });
    }
}

void ShareCard::upload(Action answered) {
    const Variant& variant = variants[int(kind_)];
    const QString endpoint = variant.selfie ? QString("share_auto_demo.php") : settings().host + "/share_on_fb.php";
    uploadCapture(endpoint,
                  {{"stud_id", key::stud_id},
                   {"share_type", post_.kind},
                   {"level", post_.second},
                   {"topic", post_.topic},
                   {"filename", post_.filename},
                   {"app_source", "mobile"}},
                  [answered](const net::Reply&) {
                      if (answered)
                          answered();
                  });
}

void ShareCard::continueClicked() {
    const Variant& variant = variants[int(kind_)];
    if (variant.selfie) {
        // The selfie may have been edited since: show it again and capture what is shown now.
        if (!storage::exists(Folder::User, "snapimages/snapimg.jpg"))
            return jumpTo(1);
        // The flag is set before the photo is shown again, since `showBtns` reads it. Leaving for
        // state 1 first makes state 2 build its layer afresh and read the file again.
        recapturing_ = true;
        greeting_img->jumpTo(1);
        greeting_img->jumpTo(2);
        return;
    }
    // Without permission Continue asks once more and the card stays open.
    if (!publishAllowed())
        return key::tarvin->requestPublishActions();
    createfbimage(*fbshareimg, size);
    upload();
    jumpTo(1);
}

} // namespace velmora
