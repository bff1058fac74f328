/*
 * Builds the screens that stand between levels: the level path, the failed qualifier and the
 * finished topic. Each is a clip that adds its content over a stretch of frames and then stops,
 * waiting to be played on or for a tap. They read the level's figures from the shared keys, and
 * the last two give control back to LevelLoop through their button. The failed screen has to be
 * built while those figures still stand, because a retry clears them.
 */
#include "play/level_panels.h"

#include "belts/belt_intro.h"
#include "belts/level_path.h"
#include "contracts/back_key.h"
#include "platform/net/net.h"
#include "play/level_loop.h"
#include "play/level_rules.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "ui/kit.h"

namespace velmora {

levelmc_264::levelmc_264() : Clip(stageRect) {
    // Registers the clip while it rests at frame 1; LevelLoop finds it through this key and plays
    // it from frame 2 before the next level.
    stopAt(1, [this] { key::levelclip = this; });
    during(2, 3, [](Layer& layer) {
        layer.add<path_levelscreen_mc_279>();
        auto& intro = layer.addNamed<nowPlyngBelt_mc_265>("npmc");
        // Only the first level of a belt plays the intro; on the others it is added but not
        // started.
        if (key::beltlevel() == 1)
            intro.playFrom(2);
    });
    stopAt(3, [this] {
        enterBackPosition("level_screen");
        log_.clear();
        log_("at levelClip");
        // Starts the owner afresh for each level shown, so that a request tied to it belongs to
        // this level.
        levelUsers_.restart();
    });
}

void levelmc_264::getnlevelusers() {
    using namespace key;
    const net::Request request =
        net::Form("getlevelusers.php", {{"stud_id", stud_id}, {"topic_id", curtopicid}, {"clevel", clevel}})
            .alsoInQuery()
            .asXml();
    net::ask(levelUsers_, request, [](const net::Reply& reply) {
        const Fields fields = reply.fields();
        const ListKey lists[] = {nluimageArr, nlunameArr, nlucoinsArr, nlustudidArr};
        // The reply numbers its lists from 1, hence index + 1: images, names, coins, then ids.
        // After a failed reply all four are emptied together, so nobody from an earlier level
        // stays listed.
        for (int index = 0; index < int(std::size(lists)); ++index)
            lists[index] = fields.success() ? fields.list(index + 1, ",") : Fields{};
    });
}

namespace {

/// Why the qualifier was not passed, in words for the child, with what to do next.
QString whyNotPassed() {
    // These are the same figures that LevelFinish judged, so the reason given agrees with the
    // verdict.
    const play::QualifierResult result{.belt = key::beltcounter(),
                                       .right = key::curlevelScore(),
                                       .answered = key::beltleveltotq(),
                                       .target = key::beltleveltarget.text(),
                                       .tryAgains = key::tryagaincount()};
    const QString right = key::curlevelScore.text();
    const QString target = key::beltleveltarget.text();
    const QString accuracy = QString::number(play::accuracyPercent(result.right, result.answered));
    const QString needed = QString::number(play::passingAccuracy());
    switch (play::shortOf(result)) {
    case play::ShortOf::Answers:
        return "The time ran out before you answered. Tap an answer as soon as you know it!";
    case play::ShortOf::RightAnswers:
        return "None of your answers was right this time. Take your time with each one, and try once more!";
    case play::ShortOf::Target:
        return QString("You got %1 right, and your target is %2. Try once more, you can do it!").arg(right, target);
    case play::ShortOf::TargetAndAccuracy:
        return QString("You got %1 right, and your target is %2. Your accuracy was %3%, and it must be %4% or more. "
                       "Go a little slower, and try once more!")
            .arg(right, target, accuracy, needed);
    case play::ShortOf::Accuracy:
        // Leaves the switch for the shared ending below, whose first sentence depends on the
        // target.
        break;
    }
    // Names the target only where there was one and it was met. On a later belt with target 5, 6
    // right out of 12 reads as target reached, but accuracy 50% where 60% is needed. The first
    // belt, or a later try below its target, gets the plain count.
    const QString got = result.belt > 0 && result.right >= key::beltleveltarget()
                            ? QString("You reached your target with %1 right!").arg(right)
                            : QString("You got %1 right!").arg(right);
    return got +
           QString(" But your accuracy was %1%, and it must be %2% or more. Go a little slower, and try once more!")
               .arg(accuracy, needed);
}

} // namespace

levelfailedmc_893::levelfailedmc_893(LevelLoop& loop) : Clip(stageRect) {
    during(2, 91, [this, &loop](Layer& layer) {
        layer.add<ui::Scrim>();
        auto& panel = layer.addNamed<ui::Panel>("lvlfailbg", around({400, 240}, 480, 350), ui::paper, 28, 8);
        panel.add<Picture>("flexed-biceps", around({240, 62}, 88, 88));
        panel.add<Text>("So close!", QRectF(20, 108, 440, 46), ui::title(36));
        panel.addNamed<Text>("why_txt", whyNotPassed(), QRectF(24, 156, 432, 106), ui::body(20, ui::muted));
        // Starts above the stage and slides down to 65, the top edge of a 350 high panel centred
        // on 240.
        panel.setY(-700);
        panel.life().tween(panel, {.y = 65, .ms = 800});
    });
    during(91, 91, [this, &loop](Layer& layer) {
        auto& again = layer.add<ui::Button>("tryagainbtn", "Try again", around({400, 365}, 220, 60));
        ui::popIn(again);
        // Both keys are set before startnextLevel, which reads fromtryagain to restart the clock
        // and would otherwise set the tries back to 0. Taking only the first tap keeps one retry
        // from counting twice.
        again.onFirstTap([this, &loop] {
            key::fromtryagain = "yes";
            key::tryagaincount += 1;
            jumpTo(1);
            loop.startnextLevel();
        });
    });
    at(3, [] { enterBackPosition("level_failed"); });
    stopAt(91);
}

levels3overontopic_831::levels3overontopic_831(LevelLoop& loop) : Clip(stageRect) {
    during(2, 82, [](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        layer.add<ui::Rays>();
        auto& card = layer.add<ui::Panel>(around({400, 230}, 520, 300), ui::paper, 28, 8);
        card.add<Picture>("trophy", around({260, 80}, 110, 110));
        card.add<Text>("Topic complete!", QRectF(20, 146, 480, 50), ui::title(36));
        card.add<Text>("You have cleared all 27 levels and every belt up to Black.", QRectF(30, 196, 460, 70),
                       ui::body(20, ui::muted));
        ui::popIn(card);
        ui::confetti(ui::behind(card));
    });
    // The button comes well after the card, so a tap meant for the last level cannot skip the
    // celebration.
    during(43, 82, [&loop](Layer& layer) {
        auto& next = layer.add<ui::Button>("next_btn", "Choose a topic", around({400, 430}, 260, 60));
        ui::popIn(next);
        next.onFirstTap([&loop] { loop.clearcurrenttopicngototopics(); });
    });
    stopAt(82);
}

} // namespace velmora
