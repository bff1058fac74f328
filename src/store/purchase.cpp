/*
 * Draws the messages a gift purchase passes through, as clips that are closed at state 1 and build
 * a layer on reaching a higher state. The texts on show are read while a layer is being built, so
 * names, prices and refusals have to be in place before the clip is moved. The confirm dialog
 * reports through the action it was given, and leaves the recipient and the sharing choice to be
 * read from it. The outcome clip waits at state 5 and ends at 3 or at "no", by a reply or by its
 * own timer.
 */
#include "store/purchase.h"

#include "contracts/main_screens.h"
#include "contracts/store.h"
#include "registry/keys/account.h"
#include "registry/keys/shell.h"

namespace velmora {

namespace {

constexpr QRectF cardBox{40, 12, 720, 456};
constexpr double rowPitch = ui::tapSize + ui::controlGap;

// The scrim goes in first so that the card lies over it. Everything a caller adds to the returned
// panel is placed from the card's own corner, not from the stage.
ui::Panel& addCard(Layer& layer, const QString& picture, const QString& heading) {
    layer.add<ui::Scrim>();
    auto& card = layer.addNamed<ui::Panel>("card", cardBox, ui::paper, 26, 6);
    card.add<ui::Badge>(picture, QRectF(24, 10, 56, 56));
    card.addNamed<Text>("heading", heading, QRectF(90, 14, 540, 48), ui::title(28));
    ui::popIn(card);
    return card;
}

} // namespace

// State 2 is the list closed and state 3 the list open. The slab with the chosen name spans both,
// while the hint belongs to 2 alone and the names to 3 alone.
dd_listmc_237::dd_listmc_237(QRectF box) : Clip(box) {
    during(2, onward, [this](Layer& layer) {
        auto& choice = layer.add<ui::Slab>("btn", QRectF(0, 0, size().width(), 48), ui::tint, 16);
        choice.face.add<Picture>("bust-in-silhouette", QRectF(10, 6, 36, 36));
        selected_ = choice.face.addNamed<Text>("selected_txt", stitle, QRectF(54, 0, size().width() - 64, 48),
                                               ui::title(20).left());
        choice.onTap([this] { openDD(); });
    });
    during(2, 2, [this](Layer& layer) {
        layer.add<Text>("Tap the name to choose someone else.", QRectF(0, 60, size().width(), 60),
                        ui::body(18, ui::muted));
    });
    stopAt(3);
    during(3, 3, [this](Layer& layer) {
        // Two to a row, so that each name keeps to one line inside its slab, in a window of whole rows that the
        // finger scrolls.
        constexpr int columns = 2;
        // Five rows take five pitches less the gap after the last one. Fourteen names in two
        // columns fill seven rows, so the last two are reached by scrolling.
        constexpr int rowsShown = 5;
        auto& container = layer.addNamed<ui::ScrollList>(
            "container", QRectF(0, 56, size().width(), rowsShown * rowPitch - ui::controlGap));
        // Takes off the gap between the columns and one more gap at the right edge, then shares
        // the rest. With two columns that is half of the width less two gaps.
        const double rowWidth = (size().width() - ui::controlGap - (columns - 1) * ui::controlGap) / columns;
        for (int row = 0; row < int(giftRecipients.size()); ++row) {
            const QString title = giftRecipients[row];
            const QRectF cell = ui::gridCell(row, columns, QRectF(0, 0, rowWidth, ui::tapSize), ui::controlGap);
            // The one chosen is marked by a tick as well as by its tint.
            auto& ddclip = container.content.add<ui::Button>(QString("ddclip_%1").arg(row + 1), title, cell,
                                                             title == stitle ? ui::violet : ui::tint,
                                                             title == stitle ? "check-mark-button" : "");
            ddclip.label.setStyle(ui::body(16, title == stitle ? ui::white : ui::ink));
            ddclip.label.setBox(QRectF(ddclip.label.pos(), ddclip.label.size()).adjusted(-4, 0, 4, 0));
            ddclip.onTap([this, title] { listSelected(title); });
        }
        container.fitContent(0);
        ui::fadeIn(container, 200);
    });
}

// The name is stored before the move to state 2. The slab's layer stays up across states 2 and 3
// and is not rebuilt, so its text is changed by hand; the list is rebuilt at the next opening and
// puts its tick by the stored name.
void dd_listmc_237::listSelected(const QString& title) {
    stitle = title;
    if (selected_)
        selected_->setText(title);
    jumpTo(2);
}

// Set oname, opath and oprice before playing this from 2, since the layer reads them once, as it
// is built.
confirmbuymsg_234::confirmbuymsg_234(Action confirmed) : Clip(stageRect) {
    at(2, [this] { raise(); });
    stopAt(3);
    during(2, 3, [this, confirmed](Layer& layer) {
        layer.setBlocking();
        // Every opening starts from "yes", in step with the box ticked below, so a "no" from an
        // earlier gift does not carry over.
        sharestatus = "yes";
        auto& card = addCard(layer, "wrapped-gift", "Buy this gift?");
        auto& picture = card.addNamed<Picture>("imgclip", "wrapped-gift", QRectF(64, 72, 110, 110));
        picture.load(opath);
        ui::popIn(picture, 200);
        card.addNamed<Text>("name_txt", oname, QRectF(24, 190, 220, 44), ui::title(24));
        auto& price = card.add<ui::Pill>("coin", oprice, QRectF(44, 240, 180, 48), ui::tint);
        price.label.setObjectName("price_txt");
        price.label.setStyle(ui::title(22));
        auto& tick = card.add<ui::TickBox>("ckmc", "Share it", QRectF(44, 300, 180, 52));
        tick.setTicked(true);
        tick.onChange([this](bool ticked) { sharestatus = ticked ? "yes" : "no"; });
        auto& confirm = card.add<ui::Button>("confirm_btnmc", "Buy it", QRectF(24, 378, 220, 62));
        // The action has to run before the jump: state 1 lies outside this layer, and the list
        // that recipient() reads lives in it.
        confirm.onTap([this, confirmed] {
            confirmed();
            jumpTo(1);
        });

        card.add<Text>("Who is it for?", QRectF(260, 62, 380, 36), ui::title(20).left());
        auto& dd = card.addNamed<dd_listmc_237>("dd", QRectF(260, 100, 448, 346));
        // The name comes before playFrom, because the slab reads it at state 2. Playing from 2
        // runs on to the stop at 3, so the dialog appears with the list already open.
        dd.stitle = "Myself";
        dd.playFrom(2);
        dd_ = dd;
        card.add<ui::CloseButton>("close_btnmc", QRectF(650, 8, 56, 58)).onTap([this] { jumpTo(1); });
    });
}

// With no list standing there is no choice to read, and the gift counts as being for the buyer.
QString confirmbuymsg_234::recipient() const {
    return dd_ ? dd_->stitle : QString("Myself");
}

notenoughcoinsmsg_239::notenoughcoinsmsg_239() : Clip(stageRect) {
    at(2, [this] { raise(); });
    stopAt(3);
    during(2, 3, [this](Layer& layer) {
        auto& dialog = layer.add<ui::Dialog>("coin", "Not enough Gold Bars yet");
        dialog.addMessage("Win more in play, then come back for it!");
        const QRectF row = dialog.addRow(84);
        // Two halves and the 12 between them fill the row exactly: in a row 400 wide each half is
        // 194, and the second starts at 206.
        const double half = row.width() / 2 - 6;
        const std::array<std::tuple<const char*, const char*, const char*, QString>, 2> amounts{
            {{"You have", "coin", "bars_txt", key::totalcoins.text()},
             {"It needs", "wrapped-gift", "price_txt", price}}};
        for (int column = 0; column < 2; ++column) {
            const auto& [caption, picture, name, amount] = amounts[column];
            const double left = row.left() + column * (half + 12);
            dialog.card.add<Text>(caption, QRectF(left, row.top(), half, 28), ui::body(18, ui::muted));
            auto& pill = dialog.card.add<ui::Pill>(picture, amount, QRectF(left, row.top() + 30, half, 52), ui::tint);
            pill.label.setObjectName(name);
            pill.label.setStyle(ui::title(22));
        }
        dialog.addButton("close_btnmc", "OK").onTap([this] { jumpTo(1); });
    });
}

// The waiting layer is kept as a public reference, so that the code which sends the purchase can
// reach it. The timer is set on that layer and not on the clip, as it concerns state 5 alone. Its
// text and flag are written before the jump, since the "no" layer reads both while it is built.
buysuccessmsg_240::buysuccessmsg_240()
    : Clip(stageRect), waiting(during(5, 5, [this](Layer& layer) {
          layer.add<ui::WaitingCover>("Buying your gift..");
          // The coins follow the reply whenever it comes; the screen stops waiting for it.
          layer.after(ui::replyPatienceMs, [this] {
              refusal = "The shop did not answer yet. Look at your coins and your gifts before you try again.";
              unanswered_ = true;
              jumpTo("no");
          });
      })) {
    stopAt(3);
    during(2, 3, [this](Layer& layer) {
        auto& dialog = layer.add<ui::Dialog>("party-popper", "Your gift is bought!");
        ui::confetti(ui::behind(dialog.card));
        const QRectF row = dialog.addRow(56);
        auto& balance =
            dialog.card.add<ui::Pill>("coin", key::totalcoins.text(), around(row.center(), 220, 52), ui::tint);
        balance.label.setObjectName("bars_txt");
        balance.label.setStyle(ui::title(24));
        dialog.addButton("back_m", "See my gifts", ui::Primary).onTap([this] {
            key::viewpro = "buyer";
            openProfileOf(key::stud_id());
            jumpTo(1);
        });
        dialog.addButton("close_btnmc", "Close", ui::Quiet).onTap([this] { jumpTo(1); });
    });
    label("no", 8);
    stopAt("no");
    // The exchange reads the flag and clears it in one go, so the heading for silence is used once
    // and a later refusal gets its own. An empty refusal falls back to a general line.
    during(8, 8, [this](Layer& layer) {
        auto& dialog = layer.add<ui::Dialog>(
            "thinking-face", std::exchange(unanswered_, false) ? "No answer from the shop" : "The gift was not bought");
        dialog.addMessage(refusal.isEmpty() ? QString("Please try again.") : refusal);
        dialog.addButton("close_btnmc", "OK").onTap([this] { jumpTo(1); });
    });
    // This clip can be entered at any of these three states, so each of them brings it to the
    // front.
    for (const Clip::State& opening : {Clip::State(2), Clip::State(5), Clip::State("no")})
        at(opening, [this] { raise(); });
}

} // namespace velmora
