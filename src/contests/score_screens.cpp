/*
 * Draws score play from its countdown to its closing figure, with the toppers' rows, the rank help
 * and the congratulations. The screens are clips that run through numbered states, idle at 1, and
 * build a layer for a span of states. The countdown clears the counts, tells the runner that a run
 * has begun and opens the scoreboard. When a target is met, the runner calls updateylevel, which
 * starts the certificate; the certificate calls back into createfbimage, and only then do its
 * buttons slide in. Figures are shared through the registry's keys, so they must be set before a
 * screen draws them.
 */
#include "contests/score_screens.h"

#include "contests/score_rules.h"
#include "contracts/back_key.h"
#include "contracts/level_play.h"
#include "contracts/main_screens.h"
#include "contracts/shell_root.h"
#include "contracts/topic_loader.h"
#include "platform/device/device.h"
#include "platform/settings.h"
#include "registry/keys/contests.h"
#include "registry/keys/funzone.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "registry/keys/topics.h"
#include "sharing/capture.h"
#include "ui/kit.h"

namespace velmora {
namespace {

/// The certificate covers the run, which goes on beneath it, as a belt's certificate covers the level.
constexpr QRectF sheetBox = certificate_layout::sheet;
/// The night sky of play, opaque so that nothing beneath shows through the bar.
constexpr QColor barColour{0x2B, 0x25, 0x66};

// One button of the certificate. The scoreboard's constructor and placeCertificateButtons look the
// holder up by name, so name must match the one the holder was added under.
struct CertificateButton {
    const char* name;
    const char* words;
    const char* picture;
    QColor colour;
    // Both are the top of the holder: it waits disabled at restingY and slides to shownY in ms
    // milliseconds.
    double restingY, shownY;
    int ms;
};

// The scoreboard's constructor takes these by index, 0 for sharing and 1 for saving, so the order
// must match it.
constexpr CertificateButton certificateButtons[] = {
    {"sendyourlovedones_btnmc", "Share", "love-letter", ui::green, 700, certificate_layout::button(1).y(), 500},
    {"download_btnmc", "Save", "floppy-disk", ui::blue, 800, certificate_layout::button(2).y(), 900},
};
constexpr double closeRestingY = -160;

constexpr QRectF atHeight(QRectF box, double y) {
    return {box.x(), y, box.width(), box.height()};
}

// Every holder takes its x and size from the first button's place, because the slide changes y
// alone.
constexpr QRectF resting(const CertificateButton& button) {
    return atHeight(certificate_layout::button(1), button.restingY);
}

QString medalPicture(const QString& medal) {
    // The order follows scores::medalIndex: 0 to 2 are the three medals, 3 to 5 the city, state
    // and national tops. A negative index lies outside the list, so value() returns the bullseye.
    static const QStringList pictures{"3rd-place-medal", "2nd-place-medal",    "1st-place-medal",
                                      "cityscape",       "classical-building", "crown"};
    return pictures.value(scores::medalIndex(medal), "bullseye");
}

/// A tile of the topper badge: its top score, and a look for aimed at or beaten.
class TopperTile : public Clip {
public:
    TopperTile(const QString& caption, QRectF box) : Clip(box) {
        auto& plate = add<ui::Panel>(rect(), QColor(255, 255, 255, 40), 12);
        add<Text>(caption, QRectF(0, 5, box.width(), 18), ui::title(16, ui::white));
        target_txt = &addNamed<Text>("target_txt", "", QRectF(0, 22, box.width(), 26), ui::title(20, ui::white));
        // State 1 restores the faint plate, so that a tile once aimed at goes back when the aim
        // moves on.
        at(1, [&plate] { plate.setColour(QColor(255, 255, 255, 40)); });
        at(2, [&plate] { plate.setColour(ui::orange); });
    }
    Text* target_txt;
};

/// The tick over a top already beaten.
class BeatenMark : public Clip {
public:
    explicit BeatenMark(QRectF box) : Clip(box) {
        // The badge exists in state 2 alone, so a jump to 1 takes it away. On a tile 52 wide its
        // box runs from x 40 to 58 and starts 12 above the tile.
        during(2, 2, [this](Layer& layer) {
            // On the corner, above the tile's caption.
            layer.add<ui::Badge>("check-mark-button", QRectF(width() - 12, -12, 18, 18), ui::green);
        });
    }

private:
    double width() const { return rect().width(); }
};

} // namespace

// State 1 is the bare bar, 2 to 4 show a single medal with its score, and 5 shows the three tops
// side by side. The labels of 2 to 4 have to be the ones scores::certificateLabel returns, since
// showTarget jumps by them.
targetsmc_691::targetsmc_691() : Clip(QRectF(0, 0, 228, 56)) {
    label("bm", 2);
    label("sm", 3);
    label("gm", 4);
    label("csnt", 5);
    add<ui::Panel>(rect(), barColour, 16);
    auto& medal = addNamed<Text>("target_txt", "", QRectF(56, 4, 168, 48), ui::title(22, ui::white));
    // Drawn again at every showing: the medal aimed at changes as each is won.
    auto& medalPic = addNamed<Picture>("medal_pic", "", QRectF(6, 4, 48, 48));
    // The medal states share one handler, because the text and the picture come from the target's
    // keys and not from the state.
    for (const int state : {2, 3, 4})
        stopAt(state, [&medal, &medalPic] {
            medal.show();
            medal.setText(QString("%1 for %2").arg(key::scplay_target.text(), key::scplay_medal()));
            medalPic.setPicture(medalPicture(key::scplay_medal()));
            medalPic.show();
        });

    constexpr std::array captions{"City", "State", "India"};
    constexpr std::array names{"ctmc", "stmc", "ntmc"};
    constexpr std::array marks{"ctmcy", "stmcy", "ntmcy"};
    std::array<TopperTile*, 3> tiles{};
    std::array<BeatenMark*, 3> beaten{};
    auto& toppers = addNamed("toppers", rect());
    for (int tier = 0; tier < 3; ++tier) {
        // Tiles 52 wide at steps of 56 start at 4, 60 and 116, with a gap of 4 between them. The
        // last ends at 168, just before the aim at 170.
        const QRectF box(4 + tier * 56, 4, 52, 48);
        tiles[tier] = &toppers.addNamed<TopperTile>(names[tier], captions[tier], box);
        beaten[tier] = &toppers.addNamed<BeatenMark>(marks[tier], box);
    }
    // The count that wins the topper target, beside the tops it is measured against.
    auto& aim = toppers.addNamed<Text>("aim_txt", "", QRectF(170, 4, 54, 48), ui::title(24, ui::gold));
    at(1, [&toppers, &medalPic] {
        toppers.hide();
        medalPic.hide();
    });
    // Undoes state 5, the one that shows the toppers.
    for (const int state : {2, 3, 4})
        at(state, [&toppers] { toppers.hide(); });
    // The two arrays are captured by value because they are locals of the constructor; the clips
    // they point to belong to toppers. The tops are listed city, state, nation, which is the order
    // of the tiles.
    stopAt("csnt", [&medal, &medalPic, &toppers, &aim, tiles, beaten] {
        medal.hide();
        medalPic.hide();
        toppers.show();
        aim.setText(key::scplay_target.text());
        const std::array tops{key::stud_cscore.number(), key::stud_sscore.number(), key::stud_nscore.number()};
        const auto looks = scores::topperTiles(key::scplay_medal(), tops[0], tops[1], tops[2]);
        for (int tier = 0; tier < 3; ++tier) {
            // Both jumps are made for every tier, so that an earlier look is cleared. Aimed gives
            // an orange plate without a tick, Beaten a tick on a faint plate, and any other look
            // neither.
            tiles[tier]->jumpTo(looks[tier] == scores::Tile::Aimed ? 2 : 1);
            beaten[tier]->jumpTo(looks[tier] == scores::Tile::Beaten ? 2 : 1);
            tiles[tier]->target_txt->setText(QString::number(toWhole(tops[tier])));
        }
    });
}

void targetsmc_691::showTarget() {
    // With an index below 0 the bar keeps the state it has. Indexes 0 to 2 lead to the medal's own
    // state; from 3 on they share csnt, where the tiles tell which top is aimed at.
    const int medal = scores::medalIndex(key::scplay_medal());
    if (medal >= 0)
        jumpTo(medal < 3 ? scores::certificateLabel(key::scplay_medal()) : QString("csnt"));
}

rankshelpmc_696::rankshelpmc_696() {
    during(2, 2, [this](Layer& layer) {
        layer.add<ui::Scrim>();
        auto& card = layer.add<ui::Panel>(QRectF(150, 40, 500, 400), ui::paper, 24, 6);
        card.add<Text>("How ranks work", QRectF(20, 12, 460, 40), ui::title(28));
        // The words and the link below them scroll, with a mark that shows there is more.
        auto& maskmc = card.addNamed<ui::ScrollList>("maskmc", QRectF(20, 60, 460, 250));
        auto& sci = maskmc.content.addNamed("sci", QRectF(0, 0, 440, 420));
        auto& words =
            sci.add<Text>("Every right answer in a run adds one to your score. Your best score in a topic is kept.\n\n"
                          "Beat the top score of your city to become City Toper, then your state's, then the whole "
                          "country's.\n\nEvery medal and every top brings a certificate to share.",
                          QRectF(0, 0, 440, 10), ui::body(20));
        // The height must be settled first, as everything below is placed from it. Words 300 high
        // put the button at 316 and its foot at 372, which makes sci 380 high; fitContent then has
        // the true length to scroll within the 250 of the list.
        words.fitHeight();
        auto& more = sci.add<ui::Button>("btn1", "Read more", QRectF(120, words.rect().height() + 16, 200, 56),
                                         ui::Quiet, "globe-with-meridians");
        sci.setBox(QRectF(0, 0, 440, more.y() + more.rect().height() + 8));
        maskmc.fitContent();
        more.onTap([] { device().openUrl(settings().olympiadPage()); });
        // State 1 lies outside the layer's span, so this takes the card and the scrim away
        // together.
        card.add<ui::Button>("proceed_btnmc", "Got it", QRectF(150, 326, 200, 60)).onTap([this] { jumpTo(1); });
        ui::popIn(card);
    });
    stopAt(2);
}

// C++ initialises members in the order the class declares them, whatever the order written here,
// and that is the order in which the children are added. The declarations must therefore keep
// cover, sheet, title and buttons in this sequence for the title to lie over the sheet and the
// sheet over the cover.
spscores_690::spscores_690()
    : bar_(add<ui::Panel>(QRectF(76, 8, 100, 58), barColour, 20)),
      score_txt(addNamed<Text>("score_txt", "0", QRectF(118, 12, 56, 50), ui::title(30, ui::white))),
      targetsmc(addNamed<targetsmc_691>("targetsmc")), certificateCover_(add<Node>(stageRect)),
      achieved_medalsmc(addNamed<achieved_medalsmc_699>("achieved_medalsmc", [this] { createfbimage(); })),
      certificateTitle_(add<Node>(stageRect)),
      sendyourlovedones_btnmc(addNamed("sendyourlovedones_btnmc", resting(certificateButtons[0]))),
      download_btnmc(addNamed("download_btnmc", resting(certificateButtons[1]))),
      close_btnmc(addNamed("close_btnmc", atHeight(ui::RoundButton::topRight, closeRestingY))),
      pwpctd(addNamed<Clip>("pwpctd")) {
    // The bar lets taps through to the question; the certificate, while it shows, does not.
    bar_.add<Picture>("bullseye", QRectF(6, 10, 38, 38));
    targetsmc.setPos(184, 8);

    certificateCover_.add<ui::Backdrop>(ui::Night);
    certificateCover_.hide();
    // Over the sheet, as on a belt's certificate.
    certificateTitle_.add<ui::Ribbon>("Congratulations!", ui::violet, certificate_layout::ribbon);
    certificateTitle_.add<Picture>("trophy", certificate_layout::trophy);
    // One factor taken from the widths serves both directions, so sheetBox is filled exactly only
    // if it has the proportions of certmc_786::sheet.
    achieved_medalsmc.setScale(sheetBox.width() / certmc_786::sheet.width());
    achieved_medalsmc.setPos(sheetBox.topLeft());

    for (const CertificateButton& look : certificateButtons) {
        Node& holder = *find(look.name);
        holder.add<ui::Button>("btn", look.words, holder.rect(), look.colour, look.picture);
    }
    close_btnmc.add<ui::CloseButton>("btn", QRectF(QPointF(), ui::RoundButton::topRight.size()));
    find("sendyourlovedones_btnmc/btn")->onTap([] {
        key::tarvin->attrack("share_cert");
        key::tarvin->onClick_ShareMedal(key::sbd());
    });
    find("download_btnmc/btn")->onTap([this] {
        // Built from the same parts as the name in createfbimage, so the saved picture and the
        // uploaded one are called alike. A change to one belongs in the other.
        doSaveCert(*this, pictureFileName({key::stud_id(), key::curtopicid(), key::medal().toLower(), "medal"}));
    });
    find("close_btnmc/btn")->onTap([this] { closeCertificate(); });
    placeCertificateButtons(false);

    pwpctd.during(2, 2, [](Layer& layer) { layer.add<ui::WaitingCover>("Making your certificate.."); });
    pwpctd.stopAt(2);

    during(2, onward, [this](Layer& layer) {
        // The board keeps left of the game menu's buttons, which stay on the top row in score play. The close, which
        // ends the run, stands apart from them in the bottom right corner, where no question puts its options.
        auto& nyr = layer.add<ui::RoundButton>("nyr_btn", "trophy", QRectF(420, 10, 48, 56));
        auto& close = layer.add<ui::CloseButton>("cbtnmc", QRectF(732, 412, 56, 58));
        ui::slideIn(nyr, {0, -90}, 400);
        ui::slideIn(close, {0, 90}, 400);
        toppers_ = &nyr;
        close_ = &close;
        // The two buttons are new with the layer, so they are hidden at once if a certificate is
        // already showing.
        showCertificate(achieved_medalsmc.state() > 1);
        // The buttons get their taps at this stop, after the count and the target have been drawn,
        // and not when they are built.
        stopAt(4, [this, &nyr, &close] {
            showScore(key::cQ());
            setTarget();
            nyr.onTap([] {
                key::tarvin->attrack("topicranks");
                key::tarvin->getScoreToppers("national");
            });
            close.onTap([] { key::score_run->scoreplayClosed(); });
        });
    });
    // Over the board's buttons.
    addNamed<rankshelpmc_696>("rankshelpmc");
    at(1, [this] {
        for (Node* child : childNodes())
            child->setVisible(false);
        // A certificate left open goes with the board, so that the next run does not start under it.
        if (achieved_medalsmc.state() > 1) {
            achieved_medalsmc.jumpTo(1);
            placeCertificateButtons(false);
        }
    });
    // Every child comes back except the cover and the title, which also need the certificate to be
    // past state 1. With the certificate at 1, both halves of the test are false for the cover and
    // it stays hidden; for the score text the first half is already true.
    at(2, [this] {
        for (Node* child : childNodes())
            child->setVisible((child != &certificateCover_ && child != &certificateTitle_) ||
                              achieved_medalsmc.state() > 1);
    });
    // Whichever call sends the certificate back to 1, the cover and the title leave with it and
    // the board's buttons return.
    achieved_medalsmc.at(1, [this] { showCertificate(false); });
    // The runner reaches the board through this key, and tests it before each call.
    key::spscores = this;
}

void spscores_690::showScore(int score) {
    score_txt.setText(QString::number(score));
}

void spscores_690::setTarget() {
    targetsmc.showTarget();
    // The count is drawn again too, so that the zero set by updateylevel replaces the score that
    // won.
    showScore(key::cQ());
}

// Runs when the count has met the target, with stud_myscore already set. The save comes first
// because its request takes the medal from scplay_medal and a score from cQ; the next target then
// replaces the medal, and the count is cleared after that. With a target of 20 met, 20 is saved
// against its own medal and the bar starts again from 0. A medal without a certificate label skips
// the certificate but still gets its save and the next target.
void spscores_690::updateylevel() {
    const QString medal = key::scplay_medal();
    if (const QString label = scores::certificateLabel(medal); !label.isEmpty()) {
        // The waiting cover goes up before the certificate plays, and createfbimage takes it down.
        pwpctd.jumpTo(2);
        // The medal won is kept apart because setnextolympiadtarget may overwrite scplay_medal
        // below, while the picture's name and the upload need it later.
        key::medal = medal;
        showCertificate(true);
        achieved_medalsmc.playFrom(label);
        if (key::tstaskplay() && key::taskmedal() == medal) {
            key::taskmedalstatusArr.setAt(scores::taskStatusEntry(medal), "completed");
            // closeCertificate reads this flag, so the task is reported when the student closes
            // the certificate and not while it is still showing.
            key::taskmedalachieved = true;
        }
    }
    key::score_run->savescoreplay();
    key::score_run->setnextolympiadtarget();
    key::cQ = 0;
    key::counter = 0;
    setTarget();
}

void spscores_690::createfbimage() {
    certmc_786* sheet = achieved_medalsmc.sheet();
    if (!sheet)
        return;
    // The qualifier is needed: inside this member the plain name would find the member itself. The
    // capture has to come before the upload, which is handed an address and fields but no picture.
    velmora::createfbimage(*sheet, certmc_786::sheet);
    showCertificate(true);
    placeCertificateButtons(true);
    pwpctd.jumpTo(1);
    // Lowered for the file name alone; the belt field sends the medal as it is written.
    const QString medal = key::medal();
    uploadCapture(settings().secondBasePath() + "save_img_cert_medal.php",
                  {{"filename", pictureFileName({key::stud_id(), key::curtopicid(), medal.toLower(), "medal"})},
                   {"share_type", "medal"},
                   {"stud_id", key::stud_id},
                   {"belt", medal},
                   {"topic_id", key::curtopicid},
                   {"app_source", "mobile"}});
}

void spscores_690::placeCertificateButtons(bool shown) {
    // Each placing stops the slides of the one before. A button is armed once it has come in, and not while it is
    // still beyond the stage's edge.
    buttonMoves_.restart();
    // Putting a button away takes the same path with a length of 0 and passes false on to done, so
    // the holder goes to its resting height and stays disabled. holder is itself a reference, so
    // done refers to the node and remains valid after this call returns.
    const auto slide = [this, shown](Node& holder, double shownY, double restingY, int ms) {
        holder.setEnabled(false);
        buttonMoves_.tween(holder, {.y = shown ? shownY : restingY, .ms = shown ? ms : 0, .done = [&holder, shown] {
                                        holder.setEnabled(shown);
                                    }});
    };
    for (const CertificateButton& look : certificateButtons)
        slide(*find(look.name), look.shownY, look.restingY, look.ms);
    slide(close_btnmc, ui::RoundButton::topRight.y(), closeRestingY, 900);
}

// The board's own two buttons are shown exactly when the certificate is not. Their references are
// empty until the scoreboard's layer has been built, hence the test.
void spscores_690::showCertificate(bool shown) {
    certificateCover_.setVisible(shown);
    certificateTitle_.setVisible(shown);
    for (const Ref<Node>& button : {toppers_, close_})
        if (button)
            button->setVisible(!shown);
}

void spscores_690::closeCertificate() {
    achieved_medalsmc.jumpTo(1);
    placeCertificateButtons(false);
    // The report needs task play to be on, a task medal to be set, and updateylevel to have found
    // that medal won.
    if (key::tstaskplay() && !key::taskmedal.isUnset() && key::taskmedalachieved())
        key::topic_exits->taskreached();
}

// The countdown fills states 2 to 78 and the run starts at 79. Before that the run is not marked
// as begun, so leaving during the countdown gives the runner nothing to save.
scoreplaygameon_725::scoreplaygameon_725() {
    during(2, 78, [](Layer& layer) {
        layer.add<ui::Scrim>();
        auto& title = layer.add<ui::Ribbon>("Score play!", ui::violet, QRectF(200, 90, 400, 70));
        title.label.setStyle(ui::title(36, ui::white));
        ui::popIn(title);
        // A negative index means that there is no known medal to name, so the line explains the
        // rule without a target.
        const int medal = scores::medalIndex(key::scplay_medal());
        const QString aim = medal < 0 ? QString("Answer on and on: one slip ends the run.")
                                      : QString("Reach %1 for %2. One slip ends the run.")
                                            .arg(key::scplay_target.text(), key::scplay_medal());
        auto& line = layer.add<Text>(aim, QRectF(100, 176, 600, 60), ui::body(24, ui::white));
        ui::slideIn(line, {0, 40}, 500, 200);
        auto& disc = layer.add<ui::Badge>(medalPicture(key::scplay_medal()), around({400, 330}, 140, 140));
        ui::popIn(disc, 300);
        auto& count = layer.add<Text>("3", QRectF(300, 404, 200, 60), ui::title(44, ui::gold));
        // The first entry names the pair type and the braced ones take it over. The times make the
        // 3 stand for 900 ms, the 2 for 800 and the 1 for 600.
        for (const auto& [ms, words] : {std::pair{900, "2"}, {1700, "1"}, {2300, "Go!"}})
            layer.after(ms, [&count, words] {
                count.setText(words);
                ui::pulse(count, 1);
            });
    });
    at(5, [] { enterBackPosition("score_play_gameon"); });
    stopAt(79, [] {
        setBackPositions("showtopics", "showtopics");
        key::prevadid = key::adid();
        // Cleared before the first question is asked for and before the scoreboard opens, since
        // the board draws cQ.
        for (const NumberKey& count : {key::beltlevelansq, key::curlevelScore, key::cQ, key::counter})
            count = 0;
        key::showAnswerAvail = false;
        // The topic comes in hidden, until a run shows its first question.
        if (Node* loader = key::streaks.node())
            loader->setOpacity(1);
        if (key::streaks)
            key::streaks->gq();
        // From here on, leaving play half-way saves the count.
        key::score_run->runBegun();
        mainScreen(Screen::spscores).open();
    });
}

scoreplayscreen_931::scoreplayscreen_931() {
    during(2, 5, [this](Layer& layer) {
        auto& dialog = layer.add<ui::Dialog>("trophy", "Well played!");
        auto& line = dialog.addMessage("Right answers in a row", "words");
        line.setStyle(ui::body(22, ui::muted));
        auto& num = dialog.card.addNamed<Text>("num_txt", "", dialog.addRow(70), ui::title(56, ui::violet));
        auto& close = dialog.addButton("close_btnmc", "Topics", ui::Quiet);
        auto& replay = dialog.addButton("replay_btnmc", "Play again");
        stopAt(5, [this, &num, &close, &replay] {
            // endRun has already saved the run and left cQ as it was. updateylevel clears cQ at
            // each target, so the figure is the count since the last one met: 20 met and then 7
            // more shows 7.
            ui::countUp(num, 0, key::cQ());
            close.onFirstTap([this] {
                jumpTo(1);
                key::topic_exits->back_mClickedFn();
            });
            replay.onFirstTap([this] {
                // The runner closes the scoreboard and opens the countdown, which clears the count
                // shown here.
                key::score_run->restartscoreplay();
                jumpTo(1);
            });
        });
    });
    at(3, [] { enterBackPosition("scoreplay_fail"); });
}

namespace {

/// The praise of each milestone. Past 250 the numbers no longer say what was counted, so those read without one.
struct Praise {
    // Must equal a text that scores::milestoneLabel returns, because that text is handed to popmc
    // as the state to jump to.
    const char* label;
    const char* words;
    const char* picture;
};

// The place in the table fixes the state: m10 gets 2, m20 gets 3 and m150 gets 10. States are
// reached by label, so a row can be added or moved without renumbering.
constexpr Praise praises[] = {
    {"m10", "10 in a row!", "thumbs-up"},
    {"m20", "20! Keep going!", "clapping-hands"},
    {"m30", "30! Super!", "star-struck"},
    {"m40", "40! Amazing!", "rocket"},
    {"m60", "60! Brilliant!", "fire"},
    {"m70", "70! On fire!", "fire"},
    {"m80", "80! Unstoppable!", "flexed-biceps"},
    {"m90", "90! Nearly 100!", "party-popper"},
    {"m150", "150! A champion!", "trophy"},
    {"m299", "What a streak!", "glowing-star"},
    {"m399", "Maths master!", "crown"},
    {"m499", "Legendary!", "crown"},
    {"m599", "Out of this world!", "rocket"},
    {"m699", "Superstar!", "glowing-star"},
    {"m799", "Genius at work!", "brain"},
    {"m899", "Incredible!", "fireworks"},
    {"m999", "Simply the best!", "trophy"},
};

} // namespace

// The praise stands in the middle on a dim, which holds the question for the two seconds it is shown, so that it
// covers nothing that could be answered. The scoreboard and its close stay above the dim.
popmsgmc_927::popmsgmc_927() {
    auto& dim = addNamed<ui::Scrim>("dim");
    auto& popmc = addNamed<Clip>("popmc", QRectF(230, 200, 340, 80));
    // State 1 is left blank for the time when no praise is up.
    int state = 2;
    for (const Praise& praise : praises) {
        popmc.label(praise.label, state);
        // praise may be captured by reference because it names an element of a table that lasts as
        // long as the program.
        popmc.during(state, state, [&praise](Layer& layer) {
            auto& ribbon = layer.add<ui::Ribbon>(praise.words, ui::green, QRectF(60, 10, 280, 60));
            ribbon.label.setStyle(ui::title(26, ui::white));
            auto& picture = layer.add<Picture>(praise.picture, QRectF(0, 4, 72, 72));
            ui::bob(picture, 3, 12);
        });
        popmc.stopAt(state);
        ++state;
    }
    during(2, 60, [this, &popmc, &dim](Layer&) {
        ui::popIn(popmc);
        ui::fadeIn(dim, 150);
        // The fade starts five states before the jump back to 1, which leaves it time to be seen.
        at(55, [&popmc, &dim] {
            ui::fadeOut(popmc, 150);
            ui::fadeOut(dim, 150);
        });
    });
    at(1, [&popmc, &dim] {
        // Going back to the blank state drops the last ribbon, so it cannot appear again ahead of
        // the next one.
        popmc.jumpTo(1);
        popmc.hide();
        dim.hide();
        // The back key is the run's again, unless a screen that opened meanwhile holds it.
        if (key::backkeypos == "scoreplay_pop")
            restoreBackPosition();
    });
    at(3, [this, &popmc, &dim] {
        dim.show();
        popmc.show();
        // Undoes the fade-out that ended the praise before; without it a second praise could stay
        // invisible.
        popmc.setOpacity(1);
        popmc.jumpTo(genmsg);
        // The name must match the one tested in state 1, or the back key would not be handed back
        // to the run.
        enterBackPosition("scoreplay_pop");
    });
    at(60, [this] { jumpTo(1); });
    key::popmsg_mc = this;
}

void popmsgmc_927::showMessage(const QString& message) {
    // Set before playing, because state 3 jumps popmc to it. The message is a label such as m20,
    // not the words shown. Playing from 2 also starts a praise over when one is still up.
    genmsg = message;
    playFrom(2);
}

// In the middle, on the dim that holds the question while it is shown.
popcongclip_930::popcongclip_930() : Panel(QRectF(205, 200, 390, 80), ui::paper, 20, 5) {
    add<Picture>("sports-medal", QRectF(8, 6, 68, 68));
    add<Text>("Your rank", QRectF(82, 4, 110, 24), ui::body(16, ui::muted));
    // Read once, as the card is made, so nexttargetrank has to be final by then; editranks sets it
    // before it opens the screen.
    const int rank = key::nexttargetrank();
    addNamed<Text>("num_txt", QString::number(rank) + scores::ordinalSuffix(rank), QRectF(82, 26, 110, 50),
                   ui::title(32, ui::violet));
    // At rank 1 there is no higher rank to aim for, so the line speaks of the score instead.
    addNamed<Text>("msg_txt",
                   rank == 1 ? "Keep Playing to Achieve a high Score" : "Keep Playing to Achieve a Higher Rank",
                   QRectF(196, 4, 186, 72), ui::body(18));
}

popcong_mc_929::popcong_mc_929() {
    // The card is made with the layer, so it picks up the rank as the clip enters state 2. No tap
    // is needed to dismiss it: state 90 sends the clip back to 1.
    during(2, 90, [](Layer& layer) {
        ui::fadeIn(layer.add<ui::Scrim>(), 150);
        auto& card = layer.addNamed<popcongclip_930>("congmc");
        ui::popIn(card);
        ui::confetti(ui::behind(card), 40);
    });
    at(3, [] { enterBackPosition("rank_congrats"); });
    at(90, [this] { jumpTo(1); });
}

scoreplaychangetopic_933::scoreplaychangetopic_933() {
    during(2, 82, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        auto& bgimg = layer.addNamed("bgimg", QRectF(150, 60, 500, 300));
        bgimg.add<ui::Panel>(bgimg.rect(), ui::paper, 28, 8).setOutline(ui::gold, 6);
        bgimg.add<Picture>("world-map", QRectF(175, 24, 150, 110));
        bgimg.add<Text>("You have mastered this topic!", QRectF(20, 140, 460, 50), ui::title(30));
        bgimg.add<Text>("Try a new challenge in another topic.", QRectF(20, 196, 460, 40), ui::body(22, ui::muted));
        ui::popIn(bgimg);
        auto& next =
            layer.add<ui::Button>("next_btn", "More topics", QRectF(280, 380, 240, 70), ui::Primary, "right-arrow");
        // An empty clip that only keeps the hover state: ov enlarges the button by a twentieth and
        // ou puts it back.
        auto& playbtn_bg = next.addNamed<Clip>("playbtn_bg");
        playbtn_bg.label("ov", 2);
        playbtn_bg.label("ou", 3);
        playbtn_bg.at("ov", [&next] { next.setScale(1.05); });
        playbtn_bg.at("ou", [&next] { next.setScale(1); });
        next.hide();
        // The button is hidden and has no taps until this state, so the message stands alone
        // first.
        at(43, [&next, &playbtn_bg] {
            next.show();
            ui::popIn(next);
            next.onHover([&playbtn_bg](bool over) { playbtn_bg.jumpTo(over ? "ov" : "ou"); });
            next.onFirstTap([&next] {
                // The hover handler is removed before leaving, so a pointer that moves off the
                // button no longer changes its size.
                next.onHover({});
                key::topic_exits->clearcurrenttopicngototopics();
            });
        });
    });
    at(2, [] { enterBackPosition("change_topic_screen"); });
    stopAt(82);
}

// A row of the toppers' list. Its rank, name, score and stud_me must be set before state 2, where
// the texts are made from them; a later change would not reach the row.
sptmc::sptmc() : Clip(QRectF(0, 0, 560, 56)) {
    during(2, 4, [this](Layer& layer) {
        auto& plate = layer.add<ui::Panel>(rect(), ui::paper, 16, 4);
        // Set to the right, so that numbers of one digit or more end beside the suffix, which
        // starts at x 56.
        layer.addNamed<Text>("rank_txt", QString::number(stud_rank), QRectF(8, 6, 50, 44),
                             ui::title(28, ui::violet).right());
        layer.addNamed<Text>("tail_txt", scores::ordinalSuffix(stud_rank), QRectF(56, 8, 30, 24),
                             ui::title(16, ui::violet));
        layer.addNamed<Text>("name_txt", stud_name, QRectF(96, 6, 330, 44), ui::title(22));
        layer.addNamed<Text>("score_txt", QString::number(stud_score), QRectF(430, 6, 120, 44), ui::title(26));
        layer.addNamed("btn", rect()).onTap([] {});
        at(4, [&plate] { plate.setColour(ui::gold); });
    });
    stopAt(3, [this] {
        // Every value but "no", an empty one included, plays on to state 4, where the plate turns
        // gold. The other rows rest at 3.
        if (stud_me != "no")
            play();
    });
    stopAt(4);
}

} // namespace velmora
