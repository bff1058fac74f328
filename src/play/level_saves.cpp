/*
 * Reports level, belt, coin and diamond progress to the server, with each request built from the
 * registry's current values. Two replies write back to the registry: the belt save's reply sets
 * the topic's opening dates, and the level info's reply sets the next target. Both carry a
 * `Sender` made on sending and are dropped once the student or topic has changed. After a passed
 * qualifier, `owePassedQualifier` holds a level and a belt request. Either `savestreak` and
 * `beltcomplete` clear that debt and send fresh ones, or `sendOwed` sends the held ones.
 */
#include "play/level_saves.h"

#include "platform/net/net.h"
#include "play/level_rules.h"
#include "registry/keys/belts.h"
#include "registry/keys/funzone.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "registry/keys/store.h"

namespace velmora {

namespace {

/// Who and what a save was made for. Its reply may change the registry only while both are still in play.
struct Sender {
    // The member initialisers read the registry as the object is made, so a `Sender()` in a
    // lambda's capture records the moment of sending, not that of the reply.
    QString student = key::stud_id();
    QString topic = key::curtopicid();

    bool isStillInPlay() const { return key::stud_id() == student && key::curtopicid() == topic; }
};

net::Request levelSave() {
    using namespace key;
    return net::Form("update_streaks.php", {{"stud_id", stud_id},
                                            {"content_id", content_id},
                                            {"score", cQ},
                                            {"clevel", clevel},
                                            {"task", tstaskplay},
                                            {"lduration", "null"}})
        .alsoInQuery()
        .asXml();
}

net::Request beltSave() {
    using namespace key;
    return net::Form("update_beltcomplete.php", {{"stud_id", stud_id},
                                                 {"topic_id", curtopicid},
                                                 {"belt", curbelt},
                                                 {"task", tstaskplay},
                                                 {"beltcomplete", "yes"}})
        .alsoInQuery()
        .asXml();
}

/// The topic opens again on the dates of the reply, as the topic list shows.
void bcUpdated(const Sender& sender, const net::Reply& reply) {
    const Fields fields = reply.fields();
    // A failed save, or a reply that comes after the student or topic changed, leaves the topic
    // list untouched.
    if (!fields.success() || !sender.isStillInPlay())
        return;
    // The lock arrays run parallel to the topic ids, so an index found here is good in all three.
    // The loop does not stop at a match: a topic listed twice is updated in both places.
    const Fields ids = key::topicIdArray();
    for (int index = 0; index < ids.size(); ++index) {
        if (ids[index] != sender.topic)
            continue;
        key::daytopiclockArr.setAt(index, "yes");
        key::lockopendateArr.setAt(index, fields[1]);
        key::lockopendateShortArr.setAt(index, fields[2]);
    }
}

void sendBeltSave(const net::Request& request) {
    net::save(request, [sender = Sender()](const net::Reply& reply) { bcUpdated(sender, reply); });
}

} // namespace

LevelProgressSaves::LevelProgressSaves() {
    // Publishes this object in the registry, where other code reaches it through the `LevelSaves`
    // interface.
    key::level_saves = this;
}

void LevelProgressSaves::savestreak() {
    // This call sends the level itself, so the owed copy is dropped first. Otherwise a later
    // `sendOwed` would save the same level twice.
    owedLevel_.reset();
    net::save(levelSave());
}

void LevelProgressSaves::savecoins() {
    net::save(net::Form("update_velmora_coins.php", {{"stud_id", key::stud_id}, {"total_coins", key::totalcoins}})
                  .alsoInQuery()
                  .asXml());
}

void LevelProgressSaves::saveBeltleveltarget() {
    using namespace key;
    net::save(net::get(
        "save_beltleveltarget.php",
        {{"stud_id", stud_id}, {"topic_id", curtopicid}, {"beltleveltarget", beltleveltarget}, {"task", tstaskplay}}));
}

void LevelProgressSaves::saveBeltlevelinfo() {
    using namespace key;
    const net::Request request = net::get("save_beltlevelinfo.php", {{"stud_id", stud_id},
                                                                     {"topic_id", curtopicid},
                                                                     {"belt", curbelt},
                                                                     {"totalq", beltleveltotq},
                                                                     {"answeredq", beltlevelansq},
                                                                     {"accuracy", beltlevelaccuracy},
                                                                     {"task", tstaskplay},
                                                                     {"app_source", "mobile"}});
    // The reply is the next belt's target. Anything else, an error too, leaves the target as it is.
    net::save(request, [sender = Sender()](const net::Reply& reply) {
        // Without the sender check, a late reply for one topic would overwrite the target of the
        // topic now in play.
        if (const auto target = play::targetIn(reply.text()); target && sender.isStillInPlay())
            key::beltleveltarget = *target;
    });
}

void LevelProgressSaves::savelevelfailed() {
    using namespace key;
    net::save(net::get("save_levelfailcount.php", {{"stud_id", stud_id},
                                                   {"topic_id", curtopicid},
                                                   {"belt", curbelt},
                                                   {"totq", beltleveltotq},
                                                   {"ansq", cQ},
                                                   {"task", tstaskplay}}));
}

void LevelProgressSaves::beltcomplete() {
    // Clears only the belt's debt. The level's debt is separate and stays until `savestreak` or
    // `sendOwed`.
    owedBelt_.reset();
    sendBeltSave(beltSave());
}

void LevelProgressSaves::updateDiamonds(const QString& achtype) {
    using namespace key;
    // The total grows here without waiting for the reply, and grows again on each call, so call
    // this once per award.
    totaldiamonds += curdiamonds.number();
    net::Pairs pairs{{"stud_id", stud_id}, {"diamonds", curdiamonds}, {"topic_id", curtopicid}, {"achtype", achtype}};
    if (achtype == "scoreplay")
        pairs.emplace_back("scorevar", stud_myscore);
    net::save(net::Form("update_diamonds.php", pairs).alsoInQuery().asXml());
}

void LevelProgressSaves::owePassedQualifier() {
    // Builds both requests at the pass, before play moves on to another level. A second call
    // replaces whatever was still owed.
    owedLevel_ = levelSave();
    owedBelt_ = beltSave();
}

void LevelProgressSaves::sendOwed() {
    // The exchange empties the debt before the request goes out, so a second call finds nothing to
    // send. If `savestreak` has already run, only the belt is left to go.
    if (const auto level = std::exchange(owedLevel_, std::nullopt))
        net::save(*level);
    if (const auto belt = std::exchange(owedBelt_, std::nullopt))
        sendBeltSave(*belt);
}

} // namespace velmora
