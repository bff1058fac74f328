/*
 * Turns a chosen topic into the registry keys that its play works from. `pickTopic` takes an index
 * from the grid and `settopicprop` an id already in `curtopicid`; both copy the topic's list
 * entries into single keys and move the main root to `ci`. There a waiting page appears and
 * `startTopic` cleans the path keys, resets the lesson flags and asks for the scores. The ids of
 * topics with a lesson are fetched once, when `addTopicStart` runs.
 */
#include "main/navigation/topic_start.h"

#include "contracts/back_key.h"
#include "contracts/level_play.h"
#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "contracts/reports.h"
#include "main/keys.h"
#include "main/navigation/page_parts.h"
#include "platform/media/sound.h"
#include "platform/net/net.h"
#include "platform/storage/storage.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"

namespace velmora {

namespace {

// Relies on the lists being parallel: the same index is read from each of them. Several keys take
// the same list, since the title and the id are kept under more than one key.
void copyTopicKeys(int index) {
    struct Source {
        Key key;
        ListKey list;
    };
    using namespace key;
    static constexpr Source sources[] = {
        {curtopicid, topicIdArray},
        {ratingtopicid, topicIdArray},
        {curtopic, topicFolderArray},
        {curtopicfile, topicFileArray},
        {stt, topicListArray},
        {topictitle, topicListArray},
        {ctopictitle, topicListArray},
        {topictitlefb, topicListArray},
        {selectedTopicStudLevel, topicstudlevelArr},
        {curispractice, topicPracticeArray},
        {curisstreak, topicStreakArray},
        {ctopicviews, topicviewcountArr},
        {curtopicreactiongiven, reactedornotArr},
    };
    for (const Source& source : sources)
        source.key.set(source.list[index]);
    selectedTopicCounter = index;
    // The list holds the class without its prefix, so "7" becomes the folder name "class7".
    ctopicfromclass = "class" + topicFromClassArray[index];
}

/// The topic's address is made of these. Whichever record they came from, none may lead out of its folder.
void dropUnsafePathSegments() {
    for (const TextKey& segment : {key::ctopicfromclass, key::curchapter, key::curtopic, key::curtopicfile})
        if (!isPlainName(segment()))
            segment = "";
}

// No reply is awaited, so a failed count does not hold up the topic.
void updatetopicopencount(const QString& topicId) {
    net::send(net::Form("update_topicopens.php", {{"topic_id", topicId}}).alsoInQuery().asXml());
}

// A failed reply empties the list, after which `startTopic` finds no lesson for any topic.
void getlrarntopicids(Owner& owner) {
    net::ask(owner, net::Form("getlearntopicids.php", {{"get", "topic_ids"}}), [](const net::Reply& reply) {
        const Fields fields = reply.fields();
        key::learn_topicids = fields.success() ? fields.list(1, "$") : Fields{};
    });
}

void startTopic(Layer& waiting) {
    setBackPositions("getscores", "showtopics");
    // Has to run before the scores are asked for, so that what follows sees only plain names or
    // empty ones.
    dropUnsafePathSegments();
    key::learntopic_avail = key::learn_topicids().contains(key::curtopicid());
    key::learn_feedback_given = "no";
    key::show_whats_broadcast = "no";
    key::sponsor_ads->getAdId();
    if (key::level_setup)
        key::level_setup->getScoresFromPhp(waiting);
}

} // namespace

void pickTopic(int index) {
    key::tarvin->attrack("topic_selected");
    // Comes before the count, which sends the `curtopicid` written here.
    copyTopicKeys(index);
    key::ccl = 0;
    updatetopicopencount(key::curtopicid());
    key::tarvin->vxtrack("topic_selected");
    moveMainRoot(root::ci);
}

void settopicprop() {
    // An id that is not in the list gives -1; the topic keys then stay as they were and the topic
    // starts from them. Unlike `pickTopic`, this does not count an opening.
    if (const int index = key::topicIdArray().indexOf(key::curtopicid()); index >= 0)
        copyTopicKeys(index);
    moveMainRoot(root::ci);
}

void addTopicStart(Clip& mainRoot) {
    getlrarntopicids(mainRoot.life());

    mainRoot.at(root::sg, [] {
        // On this way in, the folder comes from the student's current class instead of the topic's
        // own entry.
        key::ctopicfromclass = key::curclass();
        moveMainRoot(root::ci);
    });
    rebuiltFrom(mainRoot, root::ci, root::ci, [](Layer& layer) {
        // The button acts as the phone's back key, whose positions `startTopic` sets right after.
        addWaitingPage(layer, key::topictitle(), "Finding your belt..", "backtotopicsz_btnmc",
                       [] { key::back_key->phoneBackClicked(); });
        startTopic(layer);
    });

    mainRoot.at(root::learn, [] {
        sound::stopAll();
        mainScreen(Screen::namengendermc_learn).open();
    });
    mainRoot.at(root::loadlearn, sound::stopAll);
}

} // namespace velmora
