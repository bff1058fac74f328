/*
 * Builds the wallet as one clip whose states are its screens: the page at 2 to 3, then notices and
 * forms that each stop at a label of their own. A tap on a tier stores the choice in the wallet,
 * checks the balance, asks for a payout number if none is saved, and goes on to the confirmation
 * and the closing notice. The two forms that talk to the server have two states of their own, 1 to
 * fill in and 2 to wait. Balance and payout number live in shared keys, which are updated here
 * after a successful reply.
 */
#include "store/wallet.h"

#include "contracts/back_key.h"
#include "contracts/shell_root.h"
#include "platform/device/device.h"
#include "platform/net/net.h"
#include "platform/settings.h"
#include "registry/keys/shell.h"
#include "store/store_rules.h"
#include "ui/kit.h"

namespace velmora {

namespace {

// Five tiers at 62 each need 310, more than the 240 of this window, so the list has to scroll.
constexpr QRectF listWindow{150, 150, 500, 240};
constexpr double rowHeight = 62;
constexpr QRectF panelBox{110, 60, 580, 410};

/// A card that slides in from the right, as the wallet's forms do.
ui::Sheet& addSlidingCard(Node& layer, const QString& picture, const QString& heading) {
    return layer.add<ui::Sheet>(panelBox, picture, heading, ui::Sheet::SlidesIn);
}

/// A row of a masked list: its number, then its texts in columns.
ui::Slab& addListRow(ui::ScrollList& list, int counter, const QStringList& names, const QStringList& texts) {
    // Leaves 12 free at the right edge of the list. `rowHeight` is the step from row to row; the
    // slab itself is shorter by the control gap, which keeps neighbours apart.
    const double width = list.size().width() - 12;
    auto& row =
        list.content.add<ui::Slab>(QString("row_%1").arg(counter + 1),
                                   QRectF(0, counter * rowHeight, width, rowHeight - ui::controlGap), ui::tint, 14);
    row.face.addNamed<Text>("nu", QString::number(counter + 1), QRectF(8, 0, 40, row.size().height()), ui::title(20));
    // The columns share what the row number leaves. In the 500 wide tier list that is 488 - 60 =
    // 428, so two columns of 214; in the 520 wide history it is 448, so three of about 149. A name
    // without a text gets a blank cell.
    const double column = (width - 60) / names.size();
    for (int index = 0; index < names.size(); ++index)
        row.face.addNamed<Text>(names[index], texts.value(index),
                                QRectF(56 + index * column, 0, column - 8, row.size().height()), ui::body(18));
    return row;
}

/// Takes the payout number. The two forms differ only in where a saved number leads.
class dimonds_provid_Mno : public Clip {
public:
    // With `afterSaving` at 2 a saved number leads back to the wallet page, with "cf" on to the
    // confirmation. The wallet is held by reference, which works because the form is built inside
    // one of the wallet's own layers.
    dimonds_provid_Mno(walletmc_132& wallet, Clip::State afterSaving) : Clip(stageRect) {
        during(1, 1, [this, &wallet, afterSaving](Layer& layer) {
            layer.setBlocking();
            auto& sheet = addSlidingCard(layer, "mobile-phone", "Where shall we pay?");
            auto& card = sheet.card;
            card.add<Text>("The mobile number of your payment account", QRectF(40, 100, 500, 50), ui::body(20));
            auto& field = card.add<ui::TextField>("ppnum", QRectF(90, 160, 400, 60));
            field.input.allowOnlyDigits();
            field.input.setMaximumLength(15);
            // A number saved earlier is filled in, so the same form serves to change it.
            if (!key::paytmphone.isUnset())
                field.input.setText(key::paytmphone());
            // The text comes from a member because the wait in state 2 replaces this layer: a
            // failure has to leave its message in `message_` before it jumps back to 1, where the
            // form is built again.
            auto& message = card.addNamed<Text>("msg", message_, QRectF(40, 228, 500, 40), ui::title(20, ui::red));
            sheet.addCloseButton("close_btn", [&wallet] { wallet.playFrom(2); });
            auto& submit = card.add<ui::Button>("submit_btn", "Save", QRectF(190, 324, 200, 64));
            submit.onTap([this, &wallet, &field, &message, afterSaving] {
                const QString number = field.text();
                // The form is still on screen here, so the message is written straight into the
                // visible text and `message_` is left alone. Together with the field's limit this
                // lets through 10 to 15 digits.
                if (!store::isPayoutNumber(number)) {
                    message.setText("Please Enter Mobile Number!");
                    return field.refuse();
                }
                save(wallet, number, afterSaving);
            });
        });
        during(2, 2, [this](Layer& layer) {
            layer.add<ui::WaitingCover>("Saving your number..");
            // The number can be sent again; a reply that comes later still moves on.
            layer.after(ui::replyPatienceMs, [this] {
                message_ = ui::noAnswer;
                jumpTo(1);
            });
        });
        stopAt(2);
    }

private:
    void save(walletmc_132& wallet, const QString& number, Clip::State afterSaving) {
        message_.clear();
        jumpTo(2);
        // Read before sending, because another student may be the current one by the time the
        // reply comes.
        const QString student = key::stud_id();
        // The work after the reply is split in two. The first handler moves the screens and needs
        // this form and the wallet; the second writes the shared key and captures only copies, so
        // it depends on neither.
        net::save(
            life(),
            net::Form("update_paytmphone.php", {{"stud_id", key::stud_id}, {"phonevar", number}}).alsoInQuery().asXml(),
            [this, &wallet, afterSaving](const net::Reply& reply) {
                if (Fields::split(reply.text(), ",").success())
                    return wallet.playFrom(afterSaving);
                message_ = "Please try again!";
                jumpTo(1);
            },
            [number, student](const net::Reply& reply) {
                // The number is stored only if the server accepted it and the same student is
                // still current; otherwise one student's number would end up as another's.
                if (Fields::split(reply.text(), ",").success() && key::stud_id() == student)
                    key::paytmphone = number;
            });
    }

    QString message_;
};

/// Redeems the chosen tier once the student agrees, and waits for the answer.
class dimonds_confirm_Mno_148 : public Clip {
public:
    // The card takes its two figures from the wallet's selection while it is being built, so
    // `chooseTier` must have set them before "cf" is played.
    explicit dimonds_confirm_Mno_148(walletmc_132& wallet) : Clip(stageRect) {
        during(1, 1, [this, &wallet](Layer& layer) {
            layer.setBlocking();
            auto& sheet = addSlidingCard(layer, "gem-stone", "Redeem your diamonds?");
            auto& card = sheet.card;
            auto& diamonds = card.add<ui::Pill>("gem-stone", QString::number(wallet.selectedDiamonds),
                                                QRectF(70, 114, 200, 60), ui::tint);
            diamonds.label.setObjectName("ds");
            card.add<Text>("for", QRectF(270, 114, 40, 60), ui::title(22));
            auto& price = card.add<ui::Pill>("money-bag", QString::number(wallet.selectedPrice),
                                             QRectF(310, 114, 200, 60), ui::tint);
            price.label.setObjectName("ps");
            for (ui::Pill* pill : {&diamonds, &price})
                pill->label.setStyle(ui::title(26));
            card.add<Text>("Paid to " + key::paytmphone(), QRectF(40, 190, 500, 40), ui::body(20, ui::muted));
            card.addNamed<Text>("msg", message_, QRectF(40, 238, 500, 40), ui::title(20, ui::red));
            sheet.addCloseButton("close_btn", [&wallet] { wallet.playFrom(2); });
            card.add<ui::Button>("submit_btn", "Redeem", QRectF(190, 324, 200, 64)).onTap([this, &wallet] {
                redeem(wallet);
            });
        });
        during(2, 2, [this](Layer& layer) {
            layer.add<ui::WaitingCover>("Redeeming..");
            // A redemption that may have gone through is not offered again at once: a reply that comes later
            // still shows it, and the balance tells.
            layer.after(ui::replyPatienceMs, [this] {
                message_ = "No answer yet. Look at your diamonds before you try again.";
                jumpTo(1);
            });
        });
        stopAt(2);
    }

private:
    void redeem(walletmc_132& wallet) {
        message_.clear();
        jumpTo(2);
        const QString student = key::stud_id();
        // One copy serves the log, the form and the query, so all three name the same tier.
        const int diamonds = wallet.selectedDiamonds;
        wallet.tlog(QString("redeem %1").arg(diamonds));
        // The amount of money travels in the query alone. For the second tier the form carries 200
        // diamonds, and the query carries 200 diamonds and an amount of 10.
        const net::Request request =
            net::Form("redeemdiamonds.php", {{"stud_id", key::stud_id}, {"diamonds", diamonds}})
                .withQuery({{"stud_id", key::stud_id}, {"diamonds", diamonds}, {"amount_paid", wallet.selectedPrice}})
                .asXml();
        net::save(
            life(), request,
            [this, &wallet](const net::Reply& reply) {
                if (Fields::split(reply.text(), ",").success())
                    return wallet.playFrom("tx");
                // Field 1 has two meanings: after a success it holds the new balance, after a
                // refusal the reason, which is shown to the student as it came. An empty reason
                // falls back to the general text.
                const QString reason = reply.fields()[1];
                message_ = reason.isEmpty() ? QString("Please try again!") : reason;
                jumpTo(1);
            },
            [student](const net::Reply& reply) {
                // The new balance is taken from the reply, not worked out here: if a student with
                // 250 redeems 200 and the reply says 50, then 50 is stored. As with the payout
                // number, the student must still be the one who asked.
                const Fields fields = Fields::split(reply.text(), ",");
                // A reply without the new balance leaves the old one.
                if (fields.success() && isWholeNumber(fields[1]) && key::stud_id() == student)
                    key::totaldiamonds = fields[1];
            });
    }

    QString message_;
};

/// The redemptions so far, newest as the server orders them.
class redeemhistorymc_136 : public Clip {
public:
    // State 1 is closed, 2 opens the sheet, 3 asks the server and waits, and "no" or "show" gives
    // the result. The sheet's layer runs from 2 onward, so it stays behind all of these.
    redeemhistorymc_136() : Clip(stageRect) {
        during(2, onward, [this](Layer& layer) {
            layer.setBlocking();
            layer.add<ui::Sheet>(panelBox, "scroll", "My redemptions").addCloseButton("close_btn", [this] {
                jumpTo(1);
            });
        });
        // The request goes out on arrival at 3, so each opening of the sheet asks again and picks
        // up redemptions made since the last one.
        stopAt(3, [this] { getHistory(); });
        during(3, 3, [](Layer& layer) {
            layer.add<ui::Spinner>(around({400, 260}, 72, 72));
            layer.add<Text>("Finding your redemptions..", QRectF(160, 310, 480, 40), ui::body(22));
        });
        label("no", 5);
        stopAt("no");
        during(5, 5, [](Layer& layer) {
            ui::popIn(layer.add<ui::NoteCard>("gem-stone", "No redemptions yet. Collect 100 diamonds to redeem!",
                                              QPointF(400, 300)));
        });
        label("show", 7);
        stopAt("show");
        during(7, 7, [this](Layer& layer) {
            auto& list = layer.addNamed<ui::ScrollList>("container", QRectF(140, 160, 520, 290));
            // The three columns are separate lists in the reply and may differ in length; with 4,
            // 4 and 3 entries, 3 rows are shown and no index runs past the shortest.
            const int rows = std::min({diamonds_.size(), dates_.size(), statuses_.size()});
            for (int counter = 0; counter < rows; ++counter)
                addListRow(list, counter, {"ds", "dt", "st"},
                           {diamonds_[counter], dates_[counter], statuses_[counter]});
            list.fitContent();
        });
    }

    void getHistory() {
        net::ask(life(), net::Form("get_diamondsredeeminfo.php", {{"stud_id", key::stud_id}}).alsoInQuery().asXml(),
                 [this](const net::Reply& reply) {
                     // Closing the sheet jumps to 1 while the request may still be running.
                     // Without the check for state 3, a late reply would open the sheet again.
                     const Fields fields = reply.fields();
                     if (!fields.success() || !isAt(3))
                         return;
                     // All three lists must be filled before the jump below, because the "show"
                     // layer reads them as it is built. The word "none" as the first entry means
                     // there is no history.
                     diamonds_ = fields.list(1, ",");
                     dates_ = fields.list(2, ",");
                     statuses_ = fields.list(3, ",");
                     diamonds_[0] == "none" ? jumpTo("no") : jumpTo("show");
                 });
    }

private:
    Fields diamonds_, dates_, statuses_;
};

/// How the wallet works, on a page that the finger scrolls.
class wallethelpmc_144 : public Node {
public:
    explicit wallethelpmc_144(walletmc_132& wallet) : Node(stageRect) {
        setBlocking();
        auto& card = addSlidingCard(*this, "light-bulb", "How the wallet works").card;
        // The text is 300 high in a window of 216, hence the scrolling list around it.
        auto& sci = card.addNamed<ui::ScrollList>("maskmc", QRectF(30, 100, 520, 216));
        sci.content.add<Text>(
            "Every belt you pass brings diamonds: one for White, up to nine for Black.\n\n"
            "Once you have 100 diamonds or more, choose an amount here. We pay it to the mobile number of your "
            "payment account, so give that number first.\n\n"
            "Each redemption shows in History. Ask a grown-up before you redeem.",
            QRectF(0, 0, 500, 300), ui::body(20).left());
        sci.fitContent();
        card.add<ui::Button>("proceed_btnmc", "Got it", QRectF(190, 330, 200, 64)).onTap([&wallet] {
            wallet.playFrom(2);
        });
    }
};

/// Says the balance is short; it goes by itself.
class dimonds_sorrymc_135 : public Clip {
public:
    dimonds_sorrymc_135() : Clip(stageRect) {
        // No stop is set in this clip, so it plays on past 90 and the dialog's layer ends there.
        // The OK button only shortens that by going to 1 at once.
        during(2, 90, [this](Layer& layer) {
            auto& dialog = layer.add<ui::Dialog>("gem-stone", "Not enough diamonds yet");
            dialog.addMessage("Win more diamonds in play, then redeem them here.");
            dialog.addButton("close_btn", "OK").onTap([this] { jumpTo(1); });
        });
    }
};

} // namespace

walletmc_132::walletmc_132() : Clip(stageRect) {
    auto& history = addNamed<redeemhistorymc_136>("redeemhistorymc");
    auto& sorry = addNamed<dimonds_sorrymc_135>("dsorrymc");
    // Kept so that `chooseTier` can play the notice, which is otherwise known only inside this
    // constructor.
    sorry_ = &sorry;
    // Both clips are added before the page's layer is built, so each lifts itself to the front at
    // 2, the first state in which it shows anything.
    for (Clip* over : std::initializer_list<Clip*>{&history, &sorry})
        over->at(2, [over] { over->raise(); });

    // No layer is set up for state 1, so the jumps to 1 here and in the notices take the wallet
    // off the screen, while playing from 2 brings back the page.
    during(2, 3, [this, &history](Layer& layer) {
        enterBackPosition("wallet");
        ui::addPage(
            layer, "My Wallet", [this] { jumpTo(1); }, "close_btn");
        // The balance is read once, as the layer is built; a total that changes later shows when
        // the page is next entered.
        auto& balance = layer.add<ui::Pill>("gem-stone", key::totaldiamonds.text(), QRectF(150, 84, 240, 56));
        balance.label.setObjectName("ts_txt");
        balance.label.setStyle(ui::title(26, ui::white));
        layer.add<ui::Button>("history_btn", "History", QRectF(400, 84, 250, 56), ui::Quiet, "scroll")
            .onTap([&history] { history.playFrom(2); });
        auto& list = layer.addNamed<ui::ScrollList>("container", listWindow);
        for (int counter = 0; counter < int(store::walletTiers.size()); ++counter) {
            // A copy for the tap handler, which runs long after this turn of the loop has ended.
            const store::WalletTier tier = store::walletTiers[counter];
            auto& row = addListRow(list, counter, {"ads", "pr"},
                                   {QString("%1 diamonds").arg(tier.diamonds), QString("pays %1").arg(tier.amount)});
            row.setObjectName(QString("dlt_%1").arg(counter + 1));
            row.onTap([this, tier] { chooseTier(tier.diamonds, tier.amount); });
        }
        list.fitContent();
        layer.add<ui::Button>("help_btn", "How it works", QRectF(40, 410, 230, 56), ui::Quiet).onTap([this] {
            playFrom("hp");
        });
        layer.add<ui::Button>("addpaytmph_btn", "Payout number", QRectF(285, 410, 230, 56), ui::Quiet, "mobile-phone")
            .onTap([this] { playFrom("ep"); });
        layer.add<ui::Button>("call_btn", "Call us", QRectF(530, 410, 230, 56), ui::Quiet, "telephone-receiver")
            .onTap([] {
                key::tarvin->attrack("phone_called");
                device().openUrl("tel:" + settings().supportPhone);
            });
    });
    // Each screen needs its stop. Without one, play would run on from the page towards "cg" at 10
    // and through the screens after it.
    stopAt(3);

    // The forms and notices slide in over the wallet's own landscape.
    during(20, 60, [](Layer& layer) { layer.add<ui::Backdrop>(ui::Day); });
    label("cg", 10);
    stopAt("cg");
    during(10, 10, [this](Layer& layer) {
        auto& dialog = layer.add<ui::Dialog>("gem-stone", "You can redeem your diamonds!");
        const QRectF row = dialog.addRow(60);
        auto& balance =
            dialog.card.add<ui::Pill>("gem-stone", key::totaldiamonds.text(), around(row.center(), 220, 56), ui::tint);
        balance.label.setObjectName("ts_txt");
        balance.label.setStyle(ui::title(26));
        // Without a payout number the form comes first, and saving there leads to the page, where
        // a tier can be chosen. With one, the page opens directly.
        if (key::paytmphone.isUnset())
            dialog.addButton("addpaytmphnum_btnmc", "Add my number").onTap([this] { playFrom("ep"); });
        else
            dialog.addButton("redeemnow_btnmc", "Redeem now").onTap([this] { playFrom(2); });
        dialog.addButton("redeemlater_btnmc", "Later", ui::Quiet).onTap([this] { jumpTo(1); });
        ui::confetti(ui::behind(dialog.card), 40);
    });

    label("ep", 20);
    stopAt("ep");
    // Reached from a button, with no redemption under way, so saving returns to the page at 2.
    during(20, 20, [this](Layer& layer) { layer.addNamed<dimonds_provid_Mno>("prvdMno1", *this, 2); });

    label("hp", 30);
    stopAt("hp");
    during(30, 30, [this](Layer& layer) { layer.addNamed<wallethelpmc_144>("wallethelpmc", *this); });

    label("pp", 40);
    stopAt("pp");
    // Reached from `chooseTier` when the number is missing. Saving goes on to "cf", so the tier
    // already chosen does not have to be tapped again.
    during(40, 40, [this](Layer& layer) { layer.addNamed<dimonds_provid_Mno>("prvdMno", *this, "cf"); });

    label("cf", 50);
    stopAt("cf");
    during(50, 50, [this](Layer& layer) { layer.addNamed<dimonds_confirm_Mno_148>("cnfrm_order", *this); });

    label("tx", 60);
    stopAt("tx");
    during(60, 60, [this](Layer& layer) {
        auto& dialog = layer.add<ui::Dialog>("hourglass-not-done", "Your order is on its way");
        dialog.addMessage("The money will reach your payment account soon.");
        dialog.addButton("tclose_btn", "OK").onTap([this] { jumpTo(1); });
    });
}

// Stores the choice first, because the confirmation card reads it from the wallet, possibly only
// after the number form has been through its own wait.
void walletmc_132::chooseTier(int diamonds, int price) {
    selectedDiamonds = diamonds;
    selectedPrice = price;
    tlog(QString("tier %1").arg(diamonds));
    // The price compared here is in diamonds, not money. With a balance of 250 the tier of 200
    // goes on, while the tier of 300 plays the notice and leaves the page where it is.
    if (!store::pays(key::totaldiamonds.text(), diamonds))
        return sorry_->playFrom(2);
    playFrom(key::paytmphone.isUnset() ? "pp" : "cf");
}

} // namespace velmora
