/*
 * Asks how a topic or trick felt and, for the kinds that fetch counts, charts everybody's
 * reactions. A table row per kind holds the state numbers, endpoints and id key, and the
 * constructor wires layers and stops from it. A tapped face marks the item in the registry, sends
 * the reaction and plays on to the after-reaction state. From there the panel fetches the counts
 * or, for the trick prompt, hands control back to its parent. The counts reach the chart through
 * key::curtopicreactionsArr, so they must be stored before the chart's states are entered.
 */
#include "funzone/reactions.h"

#include "contracts/learning.h"
#include "funzone/rules/reaction_chart.h"
#include "platform/media/sound.h"
#include "platform/net/net.h"
#include "registry/keys/learning.h"
#include "registry/keys/navigation.h"
#include "registry/keys/shell.h"

namespace velmora {

namespace {

struct Reaction {
    const char* button;
    const char* icon;
    const char* picture;
    const char* words;
};

/// In the order of their codes, 1 to 5.
constexpr Reaction reactions[reactionCount] = {
    {"love_btn", "love", "smiling-face-with-heart-eyes", "Love it"},
    {"happy_btn", "happy", "grinning-face-with-big-eyes", "Happy"},
    {"wow_btn", "wow", "astonished-face", "Wow"},
    {"insprd_btn", "insprd", "star-struck", "Inspired"},
    {"confsd_btn", "confsd", "confused-face", "Confused"},
};

// One duration per bar: all start together and finish from the top row down.
constexpr int barGrowMs[reactionCount] = {1500, 1900, 2400, 2700, 3200};
constexpr double barLength = 250;
// The trick prompt's reactions layer ends one state earlier, at 29, so the card is gone when
// control goes back.
constexpr int handBack = 30;
// Lies beyond the states of each kind that fetches counts, the highest of which is 9. The trick
// prompt's reactions do span 20, but it never registers this state.
constexpr int noCounts = 20;

/// Where the counts of a topic or a trick are asked for, and its reactions sent.
struct Subject {
    const char* counts;
    const char* update;
    const char* queryName; ///< The id's name in the query string.
    const char* bodyName;  ///< And in the body of the counts request.
};

constexpr Subject topic{"get_topicreactions.php", "update_topicreactions.php", "topic_id", "topic_id"};
// A trick's counts request carries the same id twice, as "trickId" in the query and as "topic_id"
// in the body.
constexpr Subject trick{"get_trickreactions.php", "update_trickreactions.php", "trickId", "topic_id"};

void markTopicAt(int position) {
    key::reactedornotArr.setAt(position, "yes");
}

void markTrickAt(int position) {
    key::reactedornotTArr.setAt(position, "yes");
}

} // namespace

struct ReactionPanel::Variant {
    const Subject* subject;
    // Points at the key, not its value: the table is built once, while the id must be the one
    // current when a request is made.
    const TextKey* id;
    const char* heading;
    int reactionsFirst, reactionsRest, reactionsLast;
    int fetchRest; ///< 0 for the trick prompt, which shows no chart.
    int chartFirst, chartRest;
    // Stays within the reactions range in every row, so the chosen face is still on stage while it
    // animates.
    int afterReaction;
    // Looks up the position when called, so it marks the item selected at the time of the tap.
    void (*marked)();
};

const ReactionPanel::Variant& ReactionPanel::variant() const {
    // Indexed by kind_, so the rows must keep the order of the Kind values.
    static const Variant variants[] = {
        {&topic, &key::ratingtopicid, "How did you feel about this topic?", 6, 7, 9, 3, 4, 5, 8,
         [] { markTopicAt(key::topicIdArray().indexOf(key::ratingtopicid())); }},
        {&trick, &key::ratingtrickid, "How did you feel about this trick?", 6, 7, 9, 3, 4, 5, 8,
         [] { markTrickAt(key::selectedTrickCounter()); }},
        {&trick, &key::selectedTrickId, "How did you feel about this trick?", 2, 3, handBack - 1, 0, 0, 0, 4,
         [] {
             markTrickAt(key::curtrickcounter());
             key::curtrickreactiongiven = true;
         }},
        {&topic, &key::curtopicid, "How did you feel about this topic?", 2, 3, 4, 5, 6, 7, 4,
         [] {
             markTopicAt(key::selectedTopicCounter());
             key::curtopicreactiongiven = true;
         }},
    };
    return variants[kind_];
}

ReactionPanel::ReactionPanel(Kind kind) : Clip(stageRect), kind_(kind) {
    const Variant& shape = variant();
    label("re", shape.reactionsFirst);
    label("play", shape.afterReaction);
    reacting_ = during(shape.reactionsFirst, shape.reactionsLast, [this](Layer& layer) { buildReactions(layer); });
    stopAt(shape.reactionsRest);
    if (shape.fetchRest) {
        label("show", shape.chartFirst);
        fetching_ = during(shape.fetchRest, shape.fetchRest, [this](Layer& layer) { buildCounting(layer, false); });
        label("nocounts", noCounts);
        during(noCounts, noCounts, [this](Layer& layer) { buildCounting(layer, true); });
        stopAt(noCounts);
        // Runs on each arrival at this state, so the counts are asked for again after a new
        // reaction.
        stopAt(shape.fetchRest, [this] { fetchCounts(); });
        during(shape.chartFirst, shape.chartRest, [this](Layer& layer) { buildChart(layer); });
        stopAt(shape.chartRest);
    }
    if (kind_ == TrickPrompt) {
        extendTo(handBack);
        at(handBack, [this] {
            // With no parent, or one that is not a TrickPlayer, the cast gives null and the prompt
            // just closes.
            if (auto* player = dynamic_cast<TrickPlayer*>(parentNode()))
                player->activateBtnsFn();
            jumpTo(1);
        });
    }
    // These panels wait here until the reply to the save moves them on to the counts.
    if (kind_ == TopicPanel || kind_ == TrickPanel)
        stopAt(shape.afterReaction);
    if (kind_ == LevelEndPrompt) {
        // The chosen face has its moment, then everybody's counts follow.
        stopAt(shape.afterReaction, [this] { reacting_->after(600, [this] { jumpTo(variant().fetchRest); }); });
        stopAt(handBack);
    }
}

void ReactionPanel::buildReactions(Layer& layer) {
    auto& card = layer.add<ui::Dialog>("thinking-face", variant().heading, 620);
    const QRectF row = card.addRow(120);
    for (int index = 0; index < reactionCount; ++index) {
        const Reaction& reaction = reactions[index];
        // Each button is 8 narrower than its fifth of the row, which leaves the gap. In a row 560
        // wide the steps are 112 and the buttons 104, with the 60-wide picture at x 22.
        const QRectF box(row.x() + index * row.width() / reactionCount, row.y(), row.width() / reactionCount - 8, 116);
        auto& button = card.card.add<ui::Slab>(reaction.button, box, ui::tint);
        button.face.add<Picture>(reaction.picture, QRectF(box.width() / 2 - 30, 8, 60, 60))
            .setObjectName(reaction.icon);
        button.face.add<Text>(reaction.words, QRectF(2, 74, box.width() - 4, 32), ui::title(16));
        ui::popIn(button, 80 * index);
        // Codes count from 1, so the first face sends 1 and the last 5; react() subtracts 1 to
        // find the table row.
        button.onTap([this, index] { react(index + 1); });
    }
    // The two prompts get no close button here: choosing a face is what leads on from this card.
    if (kind_ != TrickPrompt && kind_ != LevelEndPrompt)
        card.addCloseButton("close_btn").onTap([this] { jumpTo(1); });
}

void ReactionPanel::react(int reaction) {
    // Only a tap at the resting state counts. The first tap moves the panel on, so a second one
    // cannot send another reaction.
    if (!isAt(variant().reactionsRest))
        return;
    sound::play("tap");
    const Variant& shape = variant();
    if (Node* chosen = find(reactions[reaction - 1].icon)) {
        chosen->setScale(0);
        // The 500 ms fit within the 600 ms that the level-end prompt waits before it leaves for
        // the counts.
        reacting_->tween(*chosen, {.scale = 1, .ms = 500, .ease = ease::elasticOut});
    }
    const QString id = (*shape.id)();
    const net::Pairs query{{shape.subject->queryName, id}, {"stud_id", key::stud_id}, {"reactiontype", reaction}};
    const net::Pairs body{{"stud_id", key::stud_id}, {shape.subject->queryName, id}, {"reactiontype", reaction}};
    // Marked before the request goes out, so the item counts as reacted to even if the save fails.
    shape.marked();

    // The list panels show the new counts once the reaction's save has ended, whatever its outcome.
    Ref<ReactionPanel> self(this);
    // The reply may come after the panel has gone or been closed. The reference is therefore
    // tested first, then the state, so that a late reply does not reopen the panel.
    net::save(net::Form(shape.subject->update, body).withQuery(query).asXml(), [self](const net::Reply&) {
        if (self && (self->kind_ == TopicPanel || self->kind_ == TrickPanel) &&
            self->isAt(self->variant().afterReaction))
            self->jumpTo(self->variant().fetchRest);
    });
    playFrom("play");
}

void ReactionPanel::fetchCounts() {
    const Subject& subject = *variant().subject;
    const QString id = (*variant().id)();
    net::Form request(subject.counts, {{subject.bodyName, id}});
    request.withQuery({{subject.queryName, id}}).asXml();
    net::ask(*fetching_, request, [this](const net::Reply& reply) {
        // Cleared before the reply is checked, so a refusal does not leave another subject's
        // counts behind.
        key::curtopicreactionsArr.clear();
        const Fields fields = reply.fields();
        // A chart of fewer than five counts would show bars of nothing.
        const Fields counts = fields.list(1, ",");
        if (!fields.success() || counts.size() < reactionCount)
            return jumpTo("nocounts");
        key::curtopicreactionsArr = counts;
        playFrom("show");
    });
}

// The counts may never come or be refused: either way the panel can be closed, or a reaction given.
void ReactionPanel::buildCounting(Layer& layer, bool refused) {
    auto& card = layer.add<ui::Dialog>(refused ? "cloud-with-rain" : "bar-chart",
                                       refused ? "No counts just now" : "Counting everybody's reactions..", 480);
    if (refused)
        card.addMessage("Everybody's reactions could not be counted. Try again later!");
    else
        card.card.add<ui::Spinner>(card.addRow(64).adjusted(176, 0, -176, 0));
    card.addCloseButton("close_btn").onTap([this] { jumpTo(1); });
    // Offered whether the counts are pending or refused. The level-end prompt has had its reaction
    // by now, so it gets no way back to the faces.
    if (kind_ != LevelEndPrompt)
        card.addButton("re_btn", "Tell us how you felt").onTap([this] { playFrom("re"); });
}

void ReactionPanel::buildChart(Layer& layer) {
    auto& card = layer.add<ui::Dialog>("bar-chart", "How everybody felt", 560);
    // Reads what fetchCounts() stored just before it played to "show".
    const QStringList counts = key::curtopicreactionsArr().texts();
    const auto shares = reactionShares(counts);
    for (int index = 0; index < reactionCount; ++index) {
        const QRectF row = card.addRow(40);
        card.card.add<Picture>(reactions[index].picture, QRectF(row.x(), row.y(), 40, 40));
        auto& track = card.card.add<ui::Panel>(QRectF(row.x() + 56, row.y() + 8, barLength, 24), ui::tint, 12);
        auto& bar = card.card.add<ui::Panel>(QRectF(row.x() + 56, row.y() + 8, 0, 24), ui::accent(index), 12);
        bar.setObjectName(QString("bar%1").arg(index + 1));
        auto& count = card.card.addNamed<Text>(QString("txt%1").arg(index + 1), counts.value(index),
                                               QRectF(track.x() + 20, row.y(), 120, 40), ui::title(20));
        count.setText(counts.value(index));
        const double share = shares[index];
        // Holds the bar and the count by reference, so both must outlive the animation; they are
        // built in the layer that runs it. A share of 0.5 at progress 0.5 makes the bar 250 * 0.5
        // * 0.5 = 62.5 wide, and the count keeps 20 to the right of its end.
        const auto grow = [&bar, &count, share](double progress) {
            const double width = barLength * share * progress;
            bar.setBox(QRectF(bar.x(), bar.y(), width, bar.size().height()));
            count.setBox(QRectF(bar.x() + width + 20, count.y(), count.size().width(), count.size().height()));
        };
        // Sets the empty bar and its count in their starting places before the animation's first
        // step.
        grow(0);
        layer.animate(barGrowMs[index], ease::regularOut, grow);
    }
    card.addCloseButton("close_btn").onTap([this] { jumpTo(1); });
    if (kind_ != LevelEndPrompt)
        card.addButton("re_btn", "Tell us how you felt").onTap([this] { playFrom("re"); });
}

} // namespace velmora
