/*
 * Runs the referral dialogs: entering a friend's code, showing the player's own code, and listing
 * the friends who used it. Each is a clip closed at state 1 that opens through state 2, where its
 * last use is reset. A request goes out from a waiting state, and the reply is stored before the
 * clip moves on, because the next layer reads the stored values while it is built. The two
 * requests that only fetch are repeated through the shared retry helper; the sending of a code is
 * not, and the player is offered another try instead.
 */
#include "store/referrals.h"

#include "contracts/back_key.h"
#include "platform/net/net.h"
#include "registry/keys/shell.h"
#include "store/list_retry.h"
#include "ui/kit.h"

namespace velmora {

namespace {

// The card is 540 wide, so 270 is the middle line used for the spinners below. Positions inside a
// card count from its own corner.
constexpr QRectF cardBox{130, 56, 540, 404};

// The close button's name is passed in because the layers of one clip name theirs differently.
// What is returned is the card inside the sheet, which stays the sheet's own.
ui::Panel& addCard(Layer& layer, const QString& picture, const QString& heading, const QString& closeName,
                   Action closed) {
    layer.setBlocking();
    auto& sheet = layer.add<ui::Sheet>(cardBox, picture, heading);
    sheet.addCloseButton(closeName, std::move(closed));
    return sheet.card;
}

/// What the entry shows after the server's answer; accepted and refused differ only by this table.
struct Outcome {
    const char* picture;
    const char* heading;
    const char* closeName;
    const char* laterName;
};
constexpr Outcome accepted{"party-popper", "Code accepted!", "sclose_btn", "continue_btn"};
constexpr Outcome refused{"thinking-face", "That code did not work", "fclose_btn", "flater_btn"};

} // namespace

// States 2 and 3 hold the entry, "l" the wait, "s" and "f" the two outcomes, and 10 the place the
// back key uses. "Try again" plays from 2, so it clears the old code and message just as a first
// opening does.
activate_refcodemc_126::activate_refcodemc_126() : Clip(stageRect) {
    at(2, [this] {
        enterBackPosition("enter_ref_code");
        refc.clear();
        msg.clear();
    });
    stopAt(3);
    during(2, 3, [this](Layer& layer) {
        auto& card = addCard(layer, "ticket", "Have a referral code?", "close_btn", [this] { jumpTo(1); });
        card.add<Text>("Type the code a friend gave you, and you both get diamonds.", QRectF(40, 100, 460, 60),
                       ui::body(20));
        auto& field = card.add<ui::TextField>("refcode", QRectF(120, 176, 300, 64));
        field.input.setMaximumLength(20);
        // Typing "ab1" turns it into "AB1". The comparison lets a text already in capitals alone,
        // so the handler does not keep setting it off again if its own setText counts as an edit.
        field.input.onEdit([&field] {
            const QString upper = field.input.text().toUpper();
            if (upper != field.input.text())
                field.input.setText(upper);
        });
        card.add<ui::Button>("later_btn", "Later", QRectF(60, 316, 190, 64), ui::Quiet).onTap([this] { jumpTo(1); });
        card.add<ui::Button>("submit_btn", "Send", QRectF(290, 316, 190, 64)).onTap([this, &field] {
            submit(field.input.text().toUpper());
        });
    });
    label("l", 5);
    stopAt("l");

    for (const auto& [state, outcome] : {std::pair{"s", accepted}, std::pair{"f", refused}}) {
        label(state, state == QString("s") ? 7 : 9);
        stopAt(state);
        // The same numbers as the labels above: 7 for "s" and 9 for "f". The layer covers just
        // that state, so the two outcomes are never up together.
        const int number = state == QString("s") ? 7 : 9;
        during(number, number, [this, outcome](Layer& layer) {
            auto& card = addCard(layer, outcome.picture, outcome.heading, outcome.closeName, [this] { jumpTo(1); });
            card.addNamed<Text>("msgtxt", msg, QRectF(40, 110, 460, 150), ui::body(22));
            // Compares the pointers, not the words. It works because the captured outcome is a
            // copy and still holds the pointer that accepted holds.
            if (outcome.closeName == accepted.closeName) {
                card.add<ui::Button>(outcome.laterName, "Continue", QRectF(175, 316, 190, 64)).onTap([this] {
                    jumpTo(1);
                });
                return ui::confetti(ui::behind(card), 50);
            }
            card.add<ui::Button>(outcome.laterName, "Later", QRectF(60, 316, 190, 64), ui::Quiet).onTap([this] {
                jumpTo(1);
            });
            card.add<ui::Button>("try_btn", "Try again", QRectF(290, 316, 190, 64)).onTap([this] { playFrom(2); });
        });
    }
    // Where the back key leaves it.
    extendTo(10);
    // None of the layers set up here reaches state 10, so nothing of the entry is on show there.
    stopAt(10);
}

// One reply is handled in two parts. The first, tied to waiting_, stores the message and moves the
// screen. The second books the diamonds and captures nothing but the student's id, so it needs
// nothing from this clip.
void activate_refcodemc_126::submit(const QString& code) {
    refc = code;
    tlog("send " + code);
    jumpTo("l");
    // Remembered at sending, because another account may be in use when the reply comes, and its
    // balance must not be overwritten. A successful reply with "150" in its third field sets the
    // total to 150 only if the id still matches.
    const QString student = key::stud_id();
    net::save(
        waiting_,
        net::Form("activaterefcode.php", {{"stud_id", key::stud_id}, {"refcode", code}}).alsoInQuery().asXml(),
        [this](const net::Reply& reply) {
            const Fields fields = reply.fields();
            msg = fields[1];
            tlog("reply " + fields[0]);
            jumpTo(fields.success() ? "s" : "f");
        },
        [student](const net::Reply& reply) {
            const Fields fields = reply.fields();
            // A reply without the new balance leaves the old one.
            if (fields.success() && isWholeNumber(fields[2]) && key::stud_id() == student)
                key::totaldiamonds = fields[2];
        });
}

// State 3 is the fork. A code already known goes straight to "play"; otherwise the clip stops
// there under the spinner and asks. That is why the stop is made inside the handler and not by a
// stopAt(3).
refnearnmc_119::refnearnmc_119() : Clip(stageRect) {
    auto& mine = addNamed<myrefmc_121>("myrefmc", tlog);
    mine.at(2, [&mine] { mine.raise(); });
    // The list belongs to this screen, and goes with it however it is closed, the back key too.
    at(1, [&mine] {
        // Jumps only if the list is open, so a list already at rest is not sent into state 1 a
        // second time.
        if (!mine.isAt(1))
            mine.jumpTo(1);
    });
    at(2, [this] {
        enterBackPosition("ref_n_earn");
        tries_ = 0;
    });
    at(3, [this] {
        if (!key::myrefcode.isUnset())
            return playFrom("play");
        stop();
        getrefcode();
    });
    during(2, 3, [this](Layer& layer) {
        auto& card = addCard(layer, "handshake", "Refer and earn", "close_btn", [this] { close(); });
        card.add<ui::Spinner>(around({270, 200}, 72, 72));
        card.add<Text>("Finding your code..", QRectF(20, 250, 500, 40), ui::body(22));
    });
    label("play", 5);
    stopAt("play");
    during(5, 5, [this, &mine](Layer& layer) {
        auto& card = addCard(layer, "handshake", "Refer and earn", "close_btn", [this] { close(); });
        card.add<Text>("Give your friends this code. When they enter it, you both get diamonds!",
                       QRectF(40, 100, 460, 70), ui::body(20));
        // The code is something to read out, not to tap: a plate of its own, not a button.
        auto& code = card.add<ui::Panel>(QRectF(120, 180, 300, 80), ui::tint, 20);
        code.setOutline(ui::violet, 3);
        code.addNamed<Text>("myrefcode", key::myrefcode(), code.rect(), ui::title(36, ui::violet));
        ui::pulse(code, 2, 400);
        card.add<ui::Button>("myref_btn", "My referrals", QRectF(150, 316, 240, 64), ui::Primary, "busts-in-silhouette")
            .onTap([&mine] { mine.playFrom(2); });
    });
}

// Gives back the position entered at state 2. Both close buttons and the giving up after failed
// tries come through here, so that the two calls stay paired.
void refnearnmc_119::close() {
    restoreBackPosition();
    jumpTo(1);
}

// The request is tied to the life of the clip, not to state 3, so a reply can arrive after the
// screen was closed; the check drops it. A success with an empty code counts as a refusal. The
// code is stored before "play" is reached, as that layer prints it, and later openings then skip
// the request.
void refnearnmc_119::getrefcode() {
    tlog("ask code");
    net::ask(life(), net::Form("getreferralcode.php", {{"stud_id", key::stud_id}}).alsoInQuery().asXml(),
             [this](const net::Reply& reply) {
                 if (!isAt(3))
                     return;
                 const Fields fields = reply.fields();
                 if (fields.success() && !fields[1].isEmpty()) {
                     key::myrefcode = fields[1];
                     return playFrom("play");
                 }
                 // With three tries allowed, the first two refusals each lead to a new request two
                 // seconds later and the third closes the screen. The state is checked again after
                 // the pause, because the player may have left in the meantime.
                 store::askAgainOrGiveUp(
                     life(), tries_,
                     [this] {
                         if (isAt(3))
                             getrefcode();
                     },
                     [this] { close(); });
             });
}

// States 2 and 3 show the spinner while the list is fetched, "nr" says that there is nobody yet,
// and "sr" shows the table. The tries are counted afresh at each opening from 2.
myrefmc_121::myrefmc_121(DebugLog& tlog) : Clip(stageRect), tlog_(tlog) {
    at(2, [this] { tries_ = 0; });
    stopAt(3, [this] {
        if (isAt(3))
            getmyref();
    });
    during(2, 3, [this](Layer& layer) {
        auto& card = addCard(layer, "busts-in-silhouette", "My referrals", "close_btn", [this] { jumpTo(1); });
        card.add<ui::Spinner>(around({270, 200}, 72, 72));
        card.add<Text>("Finding your referrals..", QRectF(20, 250, 500, 40), ui::body(22));
    });
    label("nr", 5);
    stopAt("nr");
    during(5, 5, [this](Layer& layer) {
        auto& card = addCard(layer, "busts-in-silhouette", "My referrals", "close2_btn", [this] { jumpTo(1); });
        card.add<ui::NoteCard>("handshake", "Nobody has used your code yet. Share it with a friend!",
                               QPointF(card.size().width() / 2, 240));
    });
    label("sr", 7);
    stopAt("sr");
    during(7, 7, [this](Layer& layer) {
        auto& card = addCard(layer, "busts-in-silhouette", "My referrals", "close1_btn", [this] { jumpTo(1); });
        // Places within a row, shared by the headings and the cells so that the columns line up.
        // The headings move right by 20, where the list begins, and lose 24 of their height: they
        // run from 96 to 128, just above the list at 132.
        const std::array<QRectF, 4> boxes{QRectF(6, 0, 40, 56), QRectF(50, 0, 190, 56), QRectF(244, 0, 150, 56),
                                          QRectF(398, 0, 84, 56)};
        // The columns' names, over the rows.
        const std::array<const char*, 4> headings{"", "Friend", "Joined on", "Diamonds"};
        for (int cell = 0; cell < 4; ++cell)
            card.add<Text>(headings[cell], boxes[cell].translated(20, 96).adjusted(0, 0, 0, -24),
                           ui::title(16, ui::muted));
        auto& list = card.addNamed<ui::ScrollList>("container", QRectF(20, 132, 500, 260));
        // The total and the three lists come as separate fields and may disagree. With a total of
        // 5 but only 4 dates, 4 rows are drawn and no list is read past its end.
        const int rows = std::min({totref, refNameArr.size(), refDateArr.size(), refDiamondsArr.size()});
        for (int counter = 0; counter < rows; ++counter) {
            // A row is 56 high and the next starts 62 further down. Four rows end at 242 of the
            // list's 260, so from the fifth on the list has to scroll.
            auto& row = list.content.add<ui::Panel>(QRectF(0, counter * 62, 488, 56), ui::tint, 14);
            row.setObjectName(QString("refhist_%1").arg(counter + 1));
            const std::array<std::pair<const char*, QString>, 4> cells{{{"nu", QString::number(counter + 1)},
                                                                        {"ds", refNameArr[counter]},
                                                                        {"dt", refDateArr[counter]},
                                                                        {"st", refDiamondsArr[counter]}}};
            for (int cell = 0; cell < 4; ++cell)
                row.addNamed<Text>(cells[cell].first, cells[cell].second, boxes[cell],
                                   cell == 1 ? ui::title(18) : ui::body(18));
        }
        list.fitContent();
    });
}

// All four values are replaced before the jump, because the "sr" layer builds its rows from them
// at once. A total of zero is still a success and leads to "nr", not to another try.
void myrefmc_121::getmyref() {
    tlog_("ask referrals");
    net::ask(life(), net::Form("getmyreferrals.php", {{"stud_id", key::stud_id}}).alsoInQuery().asXml(),
             [this](const net::Reply& reply) {
                 if (!isAt(3))
                     return;
                 const Fields fields = reply.fields();
                 if (fields.success()) {
                     totref = fields.whole(1);
                     refNameArr = fields.list(2, ",");
                     refDateArr = fields.list(3, ",");
                     refDiamondsArr = fields.list(4, ",");
                     return jumpTo(totref > 0 ? "sr" : "nr");
                 }
                 // Giving up just closes the list and leaves the screen under it open. No back
                 // position is restored, since this clip does not enter one.
                 store::askAgainOrGiveUp(
                     life(), tries_,
                     [this] {
                         if (isAt(3))
                             getmyref();
                     },
                     [this] { jumpTo(1); });
             });
}

} // namespace velmora
