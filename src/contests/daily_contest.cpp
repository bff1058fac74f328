/*
 * Runs the daily contest from the sponsor's screen through its rules to the form for the voucher's
 * phone number. One index, found from the word in `dc_vocher`, picks the sponsor's backdrop, logo,
 * start state and motion, so those tables must keep the same order. The clips rest at state 1, and
 * jumping there closes them. Play leaves through root::gettopics, and the finished contest leaves
 * through root::chc.
 */
#include "contests/daily_contest.h"

#include "contracts/back_key.h"
#include "contracts/main_root.h"
#include "platform/net/net.h"
#include "registry/keys/contests.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "registry/keys/topics.h"
#include "ui/kit.h"

namespace velmora {

// The same words as the server's list of sponsors.
const std::array<Sponsor, 7> sponsors{{
    {"sunny_pencils", "Sunny Pencils", "pencil", ui::orange},
    {"moon_books", "Moon Books", "books", ui::violet},
    {"mango_juice", "Mango Juice Co.", "mango", ui::green},
    {"rocket_bikes", "Rocket Bikes", "bicycle", ui::red},
    {"panda_toys", "Panda Toys", "panda", ui::blue},
    {"rainbow_paints", "Rainbow Paints", "artist-palette", ui::violet},
    {"comet_shoes", "Comet Shoes", "running-shoe", ui::orange},
}};

namespace {

/// The state of the sponsor screen at which each sponsor's logo starts.
constexpr std::array logoStates{25, 20, 19, 18, 19, 19, 19};
enum class Motion { None, Drop, Slide };
// Indexed like `sponsors`: index 1 drops in, 4 and 5 slide in, and the others simply appear.
constexpr std::array logoMotions{Motion::None,  Motion::Drop,  Motion::None, Motion::None,
                                 Motion::Slide, Motion::Slide, Motion::None};
constexpr int rulesStart = 80, rulesEnd = 213;

// Looks the word up afresh at each call, so a changed `dc_vocher` takes effect the next time a
// state asks. An unknown word gives -1, which callers must test before using it as an index.
int sponsorOfToday() {
    for (int index = 0; index < int(sponsors.size()); ++index)
        if (key::dc_vocher() == sponsors[index].word)
            return index;
    return -1;
}

/// A sponsor's backdrop: its colour with its picture strewn over it. The first sponsor's drifts. Like any full
/// screen, it hides and blocks the screen beneath.
class SponsorBackdrop : public Clip {
public:
    SponsorBackdrop(const Sponsor& sponsor, bool drifts) {
        // The sponsor is captured by reference, which holds because the callers pass elements of
        // the global `sponsors` array.
        during(2, onward, [&sponsor, drifts](Layer& layer) {
            layer.add<ui::Backdrop>(ui::Night);
            for (int index = 0; index < 12; ++index) {
                // Two rows of six, with the odd columns 60 lower. Index 7 is column 1 of the
                // second row: x is 30 + 130 = 160 and y is 40 + 300 + 60 = 400.
                auto& picture = layer.add<Picture>(
                    sponsor.picture, QRectF(30 + (index % 6) * 130, 40 + (index / 6) * 300 + (index % 2) * 60, 64, 64));
                picture.setOpacity(0.18);
                if (drifts)
                    ui::bob(picture, 2, 8);
            }
        });
        // A still backdrop halts as soon as it is built. The drifting one has no stop here and
        // runs on to 30.
        if (!drifts)
            stopAt(2);
        stopAt(30);
    }
};

/// A sponsor's logo: its picture and its name on a plate.
class SponsorLogo : public Clip {
public:
    SponsorLogo(const Sponsor& sponsor, Motion motion) : Clip(QRectF(250, 96, 300, 80)) {
        during(2, onward, [this, &sponsor, motion](Layer& layer) {
            auto& plate = layer.add<ui::Panel>(rect(), ui::paper, 24, 5);
            plate.add<Picture>(sponsor.picture, QRectF(10, 8, 64, 64));
            plate.add<Text>(sponsor.name, QRectF(80, 6, 212, 68), ui::title(24, sponsor.colour));
            if (motion == Motion::None)
                return;
            // A moving logo is built at state 2 but stays hidden until state 12, when its entrance
            // begins.
            plate.hide();
            at(12, [&layer, &plate, motion] {
                plate.show();
                if (motion == Motion::Drop) {
                    // Starts the plate 200 above its place, so that the tween to 0 brings it down.
                    plate.setY(-200);
                    layer.tween(plate, {.y = 0, .ms = 1000, .ease = QEasingCurve::OutElastic});
                } else {
                    ui::slideIn(plate, {700, 0}, 1000);
                }
            });
        });
        // A still logo is finished at 2. A moving one must run past state 12, or its plate would
        // never be shown.
        stopAt(motion == Motion::None ? 2 : 41);
    }
};

} // namespace

// Builds one timeline: 1 is rest, 2 to 79 present the sponsor and the topic, and 80 to 213 show
// the rules. The stops at 79 and 213 are where the child chooses, so the buttons exist only there.
contest_msgmc_305::contest_msgmc_305() {
    label("rules", rulesStart);
    std::vector<SponsorBackdrop*> backdrops;
    std::vector<SponsorLogo*> logos;
    for (int index = 0; index < int(sponsors.size()); ++index) {
        // The names count from 1 while the index counts from 0: sponsor 0 gets "bg1" and "logo1".
        backdrops.push_back(&addNamed<SponsorBackdrop>(QString("bg%1").arg(index + 1), sponsors[index], index == 0));
    }
    // The plain day backdrop is visible only when no sponsor matches. Otherwise it is fully
    // transparent and the sponsor's own backdrop shows.
    during(2, onward, [](Layer& layer) { layer.add<ui::Backdrop>(ui::Day).setOpacity(sponsorOfToday() < 0 ? 1 : 0); });
    for (int index = 0; index < int(sponsors.size()); ++index)
        logos.push_back(&addNamed<SponsorLogo>(QString("logo%1").arg(index + 1), sponsors[index], logoMotions[index]));
    // The lists are captured by value because these handlers run long after the constructor's
    // local vectors are gone.
    const auto rest = [backdrops, logos] {
        for (Clip* clip : backdrops)
            clip->jumpTo(1);
        for (Clip* clip : logos)
            clip->jumpTo(1);
    };
    at(1, rest);
    // Every sponsor clip is put back first, so reopening the screen after `dc_vocher` has changed
    // cannot leave two sponsors showing.
    at(2, [backdrops, rest] {
        rest();
        enterBackPosition("contestsponcer");
        // Only the first backdrop has states to play through. The others are complete at state 2,
        // so a jump is enough.
        if (const int today = sponsorOfToday(); today >= 0)
            today == 0 ? backdrops[0]->playFrom(2) : backdrops[today]->jumpTo(2);
    });
    // These are the distinct values of `logoStates`. A new start state must be added here too, or
    // its logo would never start. With sponsor 1, for example, only the handler at state 20 plays
    // a logo.
    for (const int state : {18, 19, 20, 25})
        at(state, [logos, state] {
            if (const int today = sponsorOfToday(); today >= 0 && logoStates[today] == state)
                logos[today]->playFrom(2);
        });

    // The ribbon and the topic card span both halves of the timeline, so going on to the rules
    // does not build them again.
    during(2, rulesEnd, [](Layer& layer) {
        layer.add<ui::Ribbon>("Daily contest", ui::violet, QRectF(200, 14, 400, 64))
            .label.setStyle(ui::title(30, ui::white));
        auto& card = layer.add<ui::Panel>(QRectF(150, 190, 500, 150), ui::paper, 24, 5);
        card.add<Text>("Today's topic", QRectF(20, 10, 460, 30), ui::body(20, ui::muted));
        card.add<Text>(key::dc_topic.isUnset() ? QString("A topic of your class") : key::dc_topic(),
                       QRectF(20, 40, 460, 44), ui::title(28));
        card.add<Text>("Clear a level today and win a voucher!", QRectF(20, 92, 460, 40), ui::body(20));
        ui::slideIn(card, {0, 300}, 600, 300);
    });
    during(79, 79, [this](Layer& layer) {
        auto& rules = layer.add<ui::Button>("par_btn", "Rules", QRectF(150, 370, 240, 70), ui::Quiet, "scroll");
        auto& winners = layer.add<ui::Button>("ycw_btn", "Winners", QRectF(410, 370, 240, 70), ui::blue, "trophy");
        ui::popIn(rules);
        ui::popIn(winners, 150);
        // Label "rules" is state 80, so this steps past the stop at 79 and runs on to the one at
        // 213.
        rules.onFirstTap([this] { playFrom("rules"); });
        // The winners clip is found by name at the tap, since it is added only at the end of this
        // constructor. Both names must stay equal, and the clip plays from 2 to start its request.
        winners.onTap([this] { dynamic_cast<Clip*>(find("ywinnersmc"))->playFrom(2); });
    });
    stopAt(79);
    during(rulesStart, rulesEnd, [](Layer& layer) {
        // The rules lie over the sponsor's logo and the topic's card, and hide them.
        auto& card = layer.add<ui::Panel>(QRectF(110, 90, 580, 280), ui::paper, 24, 5);
        card.setBlocking();
        card.add<Text>("How to win", QRectF(20, 10, 540, 40), ui::title(28, ui::violet));
        card.add<Text>("1. Play today's topic.\n2. Clear the level: every slip costs a life.\n3. Winners are named "
                       "tomorrow, and get their voucher by phone.",
                       QRectF(30, 56, 520, 200), ui::body(22).left());
        ui::popIn(card);
    });
    during(rulesEnd, rulesEnd, [this](Layer& layer) {
        auto& play = layer.add<ui::Button>("pro_btn", "Play now", QRectF(280, 390, 240, 70), ui::Primary, "rocket");
        ui::popIn(play);
        play.onFirstTap([this] {
            // The screen goes back to rest before the root moves on, so it does not stay open over
            // the next state.
            jumpTo(1);
            moveMainRoot(root::gettopics);
        });
    });
    stopAt(rulesEnd);
    addNamed<ywinnersmc_326>("ywinnersmc");
    // Registers this screen as the status reporter, so that code elsewhere can reach
    // `savecontestinfo` through the registry without knowing this class.
    key::daily_contest_status = this;
}

// Sends the status with the student's id and the current level score, which is read at the moment
// of the call. No reply handler is given, so the outcome changes nothing on screen.
void contest_msgmc_305::savecontestinfo(const QString& status) {
    const net::Pairs pairs{{"stud_id", key::stud_id}, {"statusvar", status}, {"score", key::curlevelScore}};
    net::save(net::Form("saveconteststatus.php", pairs).alsoInQuery().asXml());
}

// The texts are built on entering state 2, so the owner must set the fields before jumping there.
// The place shown is `counter` + 1, so counter 0 reads 1.
ywins::ywins() : Clip(QRectF(0, 0, 520, 64)) {
    during(2, 2, [this](Layer& layer) {
        layer.add<ui::Panel>(rect().adjusted(0, 2, 0, -2), ui::tint, 16, 3);
        layer.addNamed<Text>("num_txt", QString::number(counter + 1), QRectF(8, 8, 48, 48), ui::title(26, ui::violet));
        layer.addNamed<Text>("name_txt", namevar, QRectF(60, 4, 250, 56), ui::title(22).left());
        layer.addNamed<Text>("school_txt", schoolvar, QRectF(310, 4, 200, 56), ui::body(18, ui::muted).left());
        layer.addNamed("btn", rect());
    });
    stopAt(2);
}

// Playing from 2 stops at 3, which asks the server. The reply then chooses between "show", which
// runs on to the list at 5, and "sn" at 7, which says there are no winners. The sheet with its
// close button spans all of these.
ywinnersmc_326::ywinnersmc_326() {
    label("show", 4);
    label("sn", 7);
    during(2, 7, [this](Layer& layer) {
        auto& sheet = layer.add<ui::Sheet>(QRectF(130, 50, 540, 424), "trophy", "Yesterday's winners");
        // Closing is possible while the list is still on its way.
        sheet.addCloseButton("close_btn", [this] { jumpTo(1); });
    });
    during(3, 3, [this](Layer& layer) {
        layer.add<ui::Spinner>(around({400, 240}, 64, 64));
        layer.add<Text>("Finding yesterday's winners..", QRectF(150, 290, 500, 40), ui::body(22));
        const net::Pairs pairs{{"stud_id", key::stud_id}};
        net::ask(layer, net::Form("getyesterdaywinners.php", pairs).alsoInQuery().asXml(),
                 [this](const net::Reply& reply) {
                     // Anything but a success leaves the sheet at the waiting state, where it can
                     // still be closed.
                     const Fields fields = reply.fields();
                     if (!fields.success())
                         return;
                     // The word "none" stands in the place of the names when nobody won, so it is
                     // tested before that field is split as a list.
                     if (fields[1] == "none")
                         return jumpTo("sn");
                     // The three lists run in parallel: one index means the same winner in each.
                     // They are stored before "show" is played, because state 5 builds its rows
                     // from them.
                     names_ = fields.list(1, "-$^$-");
                     schools_ = fields.list(2, "-$^$-");
                     ids_ = fields.list(3, "-$^$-");
                     playFrom("show");
                 });
    });
    stopAt(3);
    during(5, 5, [this](Layer& layer) {
        auto& dmask = layer.addNamed("dmask", QRectF(140, 146, 520, 320));
        dmask.maskToBox(12);
        auto& container = dmask.addNamed("container", QRectF(0, 0, 520, 0));
        auto& bg = container.addNamed("bg", QRectF(0, 0, 520, 0));
        double bottom = 0;
        for (int index = 0; index < names_.size(); ++index) {
            // Fields first, then state 2, as the row reads them on entering it. With rows 64 high,
            // row 3 lies at y 192.
            auto& row = container.addNamed<ywins>(QString("ywins%1").arg(index));
            row.namevar = names_[index];
            row.schoolvar = schools_[index];
            row.studid = ids_[index];
            row.counter = index;
            row.setPos(0, bottom);
            row.jumpTo(2);
            bottom += row.rect().height();
        }
        // The container and its background start with no height and get their size once the rows
        // have been added up.
        container.setBox(QRectF(0, 0, 520, bottom));
        bg.setBox(QRectF(0, 0, 520, bottom));
        // Only the part that does not fit the mask can be dragged. Ten rows are 640 high in a mask
        // of 320, so the list moves between -320 and 0. Four rows fit, and the travel is 0.
        const double travel = std::max(0.0, bottom - dmask.rect().height());
        container.setDraggable(QRectF(0, -travel, 0, travel));
    });
    stopAt(5);
    during(7, 7, [this](Layer& layer) {
        layer.add<Picture>("hourglass-not-done", around({400, 210}, 110, 110));
        layer.add<Text>("No winners yet. Play today and be the first!", QRectF(160, 280, 480, 60), ui::body(22));
        layer.add<ui::Button>("close_btn1", "Close", QRectF(300, 360, 200, 64)).onTap([this] { jumpTo(1); });
    });
    stopAt(7);
}

// States 2 to 78 congratulate, 80 ("ap") asks for the phone number, 90 ("sss") waits for the save
// and 92 ("thanks") confirms it. The form is visited only when no number is known.
dccompleted_mc_934::dccompleted_mc_934() {
    label("ap", 80);
    label("sss", 90);
    label("thanks", thanksState);
    during(2, 78, [](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        ui::confetti(layer);
        auto& badge = layer.add<ui::Badge>("trophy", around({400, 150}, 150, 150));
        ui::popIn(badge);
        ui::slideIn(
            layer.add<Text>("You cleared today's contest!", QRectF(100, 250, 600, 60), ui::title(36, ui::white)),
            {0, 60}, 600, 300);
        layer.add<Text>("Winners are named tomorrow.", QRectF(100, 310, 600, 40), ui::body(22, ui::white));
    });
    at(4, [] { key::backkeypos = "contest_complete"; });
    during(78, 78, [this](Layer& layer) {
        auto& proceed = layer.add<ui::Button>("proceed_btnmc", "Proceed", QRectF(290, 380, 220, 70));
        ui::popIn(proceed);
        proceed.onFirstTap([this] {
            // Cleared on both ways on, since the day's contest is over whether or not a number
            // must still be asked for.
            key::dc_play = false;
            // "none" marks a student without a saved number. Any other value skips the form.
            if (key::paytmphone == "none")
                playFrom("ap");
            else
                moveMainRoot(root::chc);
        });
    });
    stopAt(78);
    // The form's layer reaches to 90, so the typed number stays in its field under the waiting
    // cover and is still there for another try.
    during(80, 90, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        auto& dialog = layer.add<ui::Dialog>("mobile-phone", "Where shall we send your voucher?");
        auto& ppnum = dialog.card.add<ui::TextField>("ppnum", dialog.addRow(60), "Click here");
        // Together with the check on submit, this lets through numbers of 10 to 12 digits.
        ppnum.input.allowOnlyDigits();
        ppnum.input.setMaximumLength(12);
        if (key::paytmphone != "none")
            ppnum.input.setText(key::paytmphone());
        auto& msg = dialog.card.addNamed<Text>("msg", "", dialog.addRow(36), ui::body(20, ui::red));
        dialog.addButton("submit_btn", "Submit").onTap([this, &ppnum, &msg] {
            const QString number = ppnum.text();
            if (number.size() < 10) {
                msg.setText("Please Enter Mobile Number!");
                ppnum.refuse();
                return;
            }
            submit(number);
        });
        // The voucher can wait: the number may be given with the next win.
        dialog.addButton("later_btn", "Not now", ui::Quiet).onFirstTap([] { moveMainRoot(root::chc); });
        // Runs at each entry to the form. The exchange empties the message as it is shown, so it
        // does not appear again on a later visit.
        at("ap", [&msg, this] {
            if (!retryMessage_.isEmpty())
                msg.setText(std::exchange(retryMessage_, {}));
        });
    });
    stopAt(80);
    during(90, 90, [this](Layer& layer) {
        layer.add<ui::WaitingCover>();
        // A reply that does not come leaves the number to be sent again.
        layer.after(ui::replyPatienceMs, [this] {
            // The message must be set before the jump, because entering "ap" is what copies it to
            // the dialog.
            retryMessage_ = "Please try again!";
            playFrom("ap");
        });
    });
    stopAt(90);
    during(thanksState, thanksState, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        auto& dialog = layer.add<ui::Dialog>("smiling-face-with-hearts", "Thank you!");
        // Reads the registry on entering, so `submit` stores the new number before it plays
        // "thanks".
        dialog.addMessage("Your voucher will be sent to " + key::paytmphone() + ".");
        dialog.addButton("ok_btn", "OK").onFirstTap([] { moveMainRoot(root::chc); });
        ui::popIn(dialog);
    });
    stopAt(thanksState);
}

// Shows the waiting state, then sends the number. The request is bound to this clip's life rather
// than to the waiting layer, so a reply can still be handled after the form has come back.
void dccompleted_mc_934::submit(const QString& number) {
    jumpTo("sss");
    const net::Pairs pairs{{"stud_id", key::stud_id}, {"phonevar", number}};
    net::save(life(), net::Form("update_paytmphone.php", pairs).alsoInQuery().asXml(),
              [this, number](const net::Reply& reply) {
                  // Only the first part before a comma counts, and it must be exactly "success".
                  const bool saved = Fields::split(reply.text(), ",")[0] == "success";
                  // The number is kept even if the screen has closed meanwhile, so the next win
                  // goes past the form.
                  if (saved)
                      key::paytmphone = number;
                  // A reply that comes after the thanks, or after the child went on, changes no screen; one that
                  // comes after "Please try again!" thanks her all the same.
                  if (isAt(1) || isAt(thanksState))
                      return;
                  if (saved)
                      return playFrom("thanks");
                  retryMessage_ = "Please try again!";
                  playFrom("ap");
              });
}

} // namespace velmora
