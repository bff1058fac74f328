/*
 * Shows the contest's messages, from the welcome and the count-in to the pop-ups and the end of an
 * attempt. Each clip rests out of sight at state 1, builds its layer when played from 2, and fills
 * in texts and arms buttons at later states. The values come from the `key::` registry, so the
 * contest must have set them before those states are reached. A tap steers the contest by its
 * labels or methods, and the message then goes back to state 1, which takes its layer down.
 */
#include "contests/weekly_messages.h"

#include "contests/contest_rules.h"
#include "contests/weekly_contest.h"
#include "contracts/shell_root.h"
#include "platform/media/sound.h"
#include "registry/keys/contests.h"
#include "ui/kit.h"

namespace velmora {
namespace {

/// A button that pops in, at a given state of its clip, and is armed when it has.
ui::Button& popInButton(Layer& layer, const char* name, const QString& words, QRectF box, QColor colour = ui::Primary) {
    auto& button = layer.add<ui::Button>(name, words, box, colour);
    // Hidden and without a tap action until a later state calls `reveal` and arms it.
    button.hide();
    return button;
}

void reveal(Node& node) {
    // Shown first, since these buttons and pictures were hidden when their layer was built.
    node.show();
    ui::popIn(node);
}

/// Shrinks a message away, then runs `then`.
void shrinkAway(Owner& owner, Node& message, Action then) {
    // `then` runs when the 600 ms are over, not on the call. The message shrinks towards its
    // transform origin, which is why the cards set theirs to the centre.
    owner.tween(message, {.scale = 0, .ms = 600, .ease = ease::strongIn, .done = std::move(then)});
}

void openToppers() {
    key::tarvin->getWCToppers(key::wc_id());
}

/// Pops the button in; its tap shrinks the message away and starts a further attempt, closing the holder.
void offerAnotherGo(Layer& layer, ui::Button& button, Node& message, w_contest_mc_435& contest, Clip& holder) {
    reveal(button);
    // Takes one tap only, so a second tap during the shrinking cannot start another attempt.
    button.onFirstTap([&layer, &message, &contest, &holder] {
        shrinkAway(layer, message, [&contest, &holder] {
            // The contest goes first, as sending the holder to 1 takes down the layer that owns
            // this tween. Entering at "play" keeps the score.
            contest.playFrom("play");
            holder.jumpTo(1);
        });
    });
}

} // namespace

// Opened by the contest once its details are stored, so score and target are known when the layer
// is built.
WOC_welcome_mc_436::WOC_welcome_mc_436(w_contest_mc_435& contest) {
    during(2, 61, [this, &contest](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        auto& wocup = layer.addNamed<ui::Ribbon>("wocup", "Weekly contest", ui::blue, QRectF(200, 30, 400, 64));
        wocup.label.setStyle(ui::title(34, ui::white));
        // Scaling is about this point: without it the ribbon would drift as it shrinks from three
        // times its size.
        wocup.setTransformOriginPoint(wocup.rect().center());
        wocup.setScale(3);
        layer.tween(wocup, {.scale = 1, .ms = 1200});
        layer.add<Picture>("trophy", around({400, 170}, 110, 110));
        // A student who has qualified sees the score to beat for a better rank; others see the
        // score that qualifies.
        const bool qualified = key::wcscore() >= contests::qualifyingScore;
        const std::array texts{qualified ? QString("TARGET") : QString("SCORE"),
                               qualified ? key::wc_target.text() : QString::number(contests::qualifyingScore),
                               qualified ? QString("TOP RANK") : QString("TO QUALIFY")};
        const std::array names{"mc1", "smc", "mc2"};
        const std::array states{35, 36, 46};
        for (int line = 0; line < 3; ++line) {
            auto& holder = layer.addNamed(names[line], QRectF(200, 236 + line * 52, 400, 52));
            auto& txt = holder.addNamed<Text>("txt", "", holder.rect(), ui::title(line == 1 ? 44 : 28, ui::white));
            // The words are copied, because the array is gone by the time state 35, 36 or 46 is
            // reached. The nodes can be held by reference, as they live in the layer.
            at(states[line], [&txt, &holder, words = texts[line]] {
                txt.setText(words);
                ui::popIn(holder);
            });
        }
        layer.add<Text>(key::wc_topic_title(), QRectF(100, 100, 600, 30), ui::body(20, ui::white)).hide();
        auto& playwoc = popInButton(layer, "playwoc", "Play", QRectF(300, 400, 200, 66));
        // Play comes one state after the last line, so it cannot be tapped before the target has
        // been shown.
        at(47, [&playwoc, &contest] {
            reveal(playwoc);
            playwoc.onFirstTap([&contest] { contest.playFrom("start"); });
        });
    });
    stopAt(61);
    // The contest's own label leaves the welcome behind.
    contest.at("start", [this] { jumpTo(1); });
}

wc_countdownstart_486::wc_countdownstart_486(Action ended) {
    during(2, 105, [](Layer& layer) {
        auto& number = layer.add<Text>("3", around({400, 260}, 200, 160), ui::title(120, ui::gold));
        // The words change by the clock, at 1, 2 and 3 seconds, while the end of the count is a
        // state of the timeline. A change to one needs a look at the other, or "Go!" may be cut
        // short.
        for (const auto& [ms, words] : {std::pair{1000, "2"}, {2000, "1"}, {3000, "Go!"}})
            layer.after(ms, [&number, words] {
                number.setText(words);
                ui::popIn(number);
            });
        ui::popIn(number);
    });
    // One state ahead of the stop, so the action runs once and the clip then rests.
    at(105, std::move(ended));
    stopAt(106);
}

wc_gameonmc_485::wc_gameonmc_485(w_contest_mc_435& contest) {
    // Lies past the stop at 69, so that playing from here cannot be caught by it again.
    label("showq", 70);
    during(2, 71, [this](Layer& layer) {
        layer.add<ui::Scrim>();
        layer.add<ui::Ribbon>("Get ready!", ui::violet, QRectF(220, 60, 360, 64))
            .label.setStyle(ui::title(32, ui::white));
        // The count has 103 states from 2 to 105, and this clip only 67 from 2 to its stop at 69.
        // It therefore waits there until the count ends and sends it on.
        layer.addNamed<wc_countdownstart_486>("cdmc", [this] { playFrom("showq"); }).playFrom(2);
    });
    stopAt(69);
    // State 72 is just past the layer, which ends at 71, so the scrim and the count are gone when
    // the first question is asked.
    stopAt(72, [&contest] { contest.startgame(); });
}

// `kind` also serves as the index into the pictures and headings, so both arrays must follow the
// order of the enum.
WcPopup::WcPopup(w_contest_mc_435& contest, Kind kind) {
    during(2, 88, [this, &contest, kind](Layer& layer) {
        layer.add<ui::Scrim>();
        const char* pictures[] = {"party-popper", "sports-medal", "crown"};
        const char* headings[] = {"You qualified!", "Rank up!", "You lead the contest!"};
        auto& card = layer.add<ui::Panel>(QRectF(170, 70, 460, 340), ui::paper, 28, 6);
        card.add<Picture>(pictures[kind], QRectF(190, 14, 80, 80));
        card.add<Text>(headings[kind], QRectF(20, 96, 420, 44), ui::title(30, ui::violet));
        ui::popIn(card);
        ui::confetti(ui::behind(card), 40);
        auto& tmc = card.addNamed("tmc", QRectF(20, 190, 420, 70));
        auto& txt = tmc.addNamed<Text>("txt", "", tmc.rect(), ui::body(24));
        if (kind == RankBeaten) {
            auto& bt = card.addNamed("bt", QRectF(20, 142, 420, 44));
            auto& line = bt.addNamed<Text>("txt", "", bt.rect(), ui::title(24, ui::green));
            // `updateCoins` has put the beaten rival's name aside in `wc_prev_name`, as
            // `wc_target_name` already holds the next one.
            at(40, [&line] { line.setText("You just beat " + key::wc_prev_name() + "!"); });
        }
        // Read at 61 and not when the layer is built: `updateCoins` opens the pop-up for
        // qualifying before it has moved the target, and by this state the new one is in place.
        at(61, [&txt, kind] {
            const int target = key::wc_target();
            txt.setText(kind == TopReached ? QString("Score %1 To IncRease\nYour Lead!").arg(target)
                                           : contests::scoreToBeat(target, key::wc_target_name()));
        });
        auto& proceed = card.add<ui::Button>("proceed_btnmc", "Go on", QRectF(240, 266, 190, 62));
        auto& ranking = card.add<ui::Button>("ranking_btnmc", "Toppers", QRectF(30, 266, 190, 62), ui::Quiet, "trophy");
        proceed.hide();
        ranking.hide();
        at(79, [this, &contest, &proceed, &ranking] {
            reveal(proceed);
            reveal(ranking);
            // The question comes before the jump to 1, which takes down the layer holding this
            // button. One tap only, so that one question is asked.
            proceed.onFirstTap([this, &contest] {
                contest.askNext();
                jumpTo(1);
            });
            // Can be tapped again and again, as looking at the toppers does not close the pop-up.
            ranking.onTap(openToppers);
        });
    });
    stopAt(88);
}

// `holder` is the end message around this clip. It is what a further attempt has to close, and
// this clip goes with it.
WOC_improvrank_500::WOC_improvrank_500(w_contest_mc_435& contest, Clip& holder) {
    during(2, 59, [this, &contest, &holder](Layer& layer) {
        auto& card = layer.add<ui::Panel>(QRectF(200, 60, 400, 300), ui::paper, 28, 6);
        card.setTransformOriginPoint(card.rect().center());
        card.add<Picture>("sports-medal", QRectF(160, 10, 80, 80));
        card.add<Text>("Your rank this week", QRectF(20, 96, 360, 36), ui::body(22, ui::muted));
        auto& urscore = card.addNamed("urscore", QRectF(20, 134, 360, 70));
        auto& txt = urscore.addNamed<Text>("txt", "", urscore.rect(), ui::title(56, ui::violet));
        card.add<Text>("Play again to climb higher!", QRectF(20, 206, 360, 36), ui::body(20));
        ui::popIn(card);
        // The rank was stored from the reply to a save, so it is read here and not when the
        // contest is built.
        at(14, [&txt] { txt.setText(key::wc_rank.text()); });
        auto& playag = popInButton(layer, "playag", "Play again", QRectF(310, 372, 180, 62));
        // Nine states before the stop, so the button is popping in while the timeline runs out.
        at(50, [&layer, &playag, &card, &contest, &holder] { offerAnotherGo(layer, playag, card, contest, holder); });
    });
    stopAt(59);
}

// Follows the same course as the message for a qualified attempt, with the score in place of the
// rank and the score still needed beneath it.
WOC_faild_mc_514::WOC_faild_mc_514(w_contest_mc_435& contest, Clip& holder) {
    during(2, 70, [this, &contest, &holder](Layer& layer) {
        auto& card = layer.add<ui::Panel>(QRectF(200, 60, 400, 300), ui::paper, 28, 6);
        card.setTransformOriginPoint(card.rect().center());
        auto& chrctr = card.addNamed<Picture>("chrctr", "tiger-face", QRectF(150, 10, 100, 100));
        chrctr.hide();
        card.add<Text>("Your score", QRectF(20, 114, 360, 30), ui::body(22, ui::muted));
        auto& urscore = card.addNamed("urscore", QRectF(20, 144, 360, 64));
        auto& txt = urscore.addNamed<Text>("txt", "", urscore.rect(), ui::title(52, ui::violet));
        card.add<Text>(QString("Reach %1 to qualify!").arg(contests::qualifyingScore), QRectF(20, 214, 360, 36),
                       ui::body(20));
        ui::popIn(card);
        at(20, [&chrctr] { reveal(chrctr); });
        // The score is held back until after the picture has popped in at 20, and the button
        // follows at 58.
        at(46, [&txt] { txt.setText(key::wcscore.text()); });
        auto& trybtn = popInButton(layer, "trybtn", "Try again", QRectF(310, 372, 180, 62));
        at(58, [&layer, &trybtn, &card, &contest, &holder] { offerAnotherGo(layer, trybtn, card, contest, holder); });
    });
    stopAt(70);
}

wc_show_finish_ans_msg_521::wc_show_finish_ans_msg_521(w_contest_mc_435& contest) {
    // Two tracks on one timeline: from 3 it stops at 10 and so does not run into 12, and from 12
    // it stops at 20.
    label("qualify", 3);
    label("notqualify", 12);
    during(2, 20, [this, &contest](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        // Both outcomes are built, but each rests at its state 1 until its label plays it. They
        // are given this clip as their holder, so another go closes the whole message.
        auto& qmc = layer.addNamed<WOC_improvrank_500>("qmc", contest, *this);
        auto& nqmc = layer.addNamed<WOC_faild_mc_514>("nqmc", contest, *this);
        auto& back = layer.add<ui::RoundButton>("back_btnmc", ui::Glyph::Back);
        auto& ranking =
            layer.add<ui::Button>("ranking_btnmc", "Toppers", QRectF(110, 372, 180, 62), ui::Quiet, "trophy");
        const auto arm = [this, &back, &ranking, &contest] {
            // Shared by both stops, as a showing reaches only the one on its own track. Until then
            // neither button answers.
            back.onFirstTap([this, &contest] {
                jumpTo(1);
                contest.leave();
                contest.jumpTo(1);
            });
            ranking.onTap(openToppers);
        };
        at("qualify", [&qmc] { qmc.playFrom(2); });
        at("notqualify", [&nqmc] { nqmc.playFrom(2); });
        stopAt(10, arm);
        stopAt(20, arm);
    });
}

WOC_wrongans_mc_463::WOC_wrongans_mc_463(w_contest_mc_435& contest, Clip& holder) {
    // Playing the holder to 2 is what starts this message. Another go sends the holder back to 1,
    // so that the next visit to 2 starts it afresh.
    holder.during(2, 2, [this](Layer&) { playFrom(2); });
    holder.stopAt(2);
    during(2, 58, [this, &contest, &holder](Layer& layer) {
        layer.add<ui::Scrim>();
        auto& card = layer.add<ui::Panel>(QRectF(220, 90, 360, 240), ui::paper, 28, 6);
        card.setTransformOriginPoint(card.rect().center());
        card.add<Picture>("thinking-face", QRectF(140, 14, 80, 80));
        card.add<Text>("Oops! That one was wrong.", QRectF(20, 100, 320, 40), ui::title(24));
        card.add<Text>("Your score is kept. Have another go!", QRectF(20, 142, 320, 60), ui::body(20));
        ui::popIn(card);
        auto& prceed = popInButton(layer, "prceed", "Go on", QRectF(310, 344, 180, 62));
        // The score is not touched on this way, which is what the text on the card promises.
        at(49, [&layer, &prceed, &card, &contest, &holder] { offerAnotherGo(layer, prceed, card, contest, holder); });
    });
    stopAt(58);
}

wc_streakendmc_489::wc_streakendmc_489(w_contest_mc_435& contest) {
    during(2, 10, [this, &contest](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        // Taken when the layer is built, before "Start again" can set the score to 0. A score of 0
        // gets words of its own, as there is no streak to speak of.
        const int streak = key::wcscore();
        const QString words =
            streak == 0 ? QString("The streak had not begun. Try it again!")
                        : QString("Your streak ended at %1. See where you stand among the toppers!").arg(streak);
        auto& dialog = layer.add<ui::Dialog>("chequered-flag", "Game over!", 620);
        dialog.addMessage(words);
        struct Choice {
            const char *name, *words;
            QColor colour;
            int ms;
        };
        const Choice choices[] = {{"backbtn", "Back", ui::Quiet, 500},
                                  {"retry_btnmc", "Start again", ui::Primary, 700},
                                  {"toppers_btn", "Toppers", ui::Quiet, 900}};
        std::vector<ui::Button*> buttons;
        for (const Choice& choice : choices) {
            auto& button = dialog.addButton(choice.name, choice.words, choice.colour);
            button.hide();
            buttons.push_back(&button);
        }
        at(2, [&layer] { sound::play(layer, "gameover_fx"); });
        // The buttons and their times are copied in, as the local ones are gone by state 10. The
        // pointers stay good because the dialog in this layer owns the buttons.
        stopAt(10, [&layer, &contest, buttons, choices] {
            for (int index = 0; index < 3; ++index) {
                buttons[index]->show();
                // With 500, 700 and 900 ms the buttons settle one after another, from Back to
                // Toppers.
                ui::slideIn(*buttons[index], {0, 60}, choices[index].ms);
            }
            // Wraps an action so that the tap sound comes first. The action is copied into the
            // result, which outlives this call.
            const auto withSound = [&layer](Action action) {
                return [&layer, action] {
                    sound::play(layer, "fzRtryRank_fx");
                    action();
                };
            };
            // The numbers here follow the order of `choices`: 0 is Back, 1 is Start again and 2 is
            // Toppers.
            buttons[0]->onFirstTap(withSound([&contest] {
                contest.leave();
                contest.jumpTo(1);
            }));
            buttons[1]->onFirstTap(withSound([&contest] {
                // Cleared before the contest plays, so that the bar shows 0 at state 38. This is
                // the one further attempt that does not keep its score.
                key::wcscore = 0;
                contest.playFrom("play");
            }));
            buttons[2]->onTap(withSound(openToppers));
        });
    });
}

} // namespace velmora
