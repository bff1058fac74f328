/*
 * Asks the server for a student's figures in a topic, copies them into the shared registry keys
 * and prepares the level to play next. The constructor publishes the object as `key::level_setup`,
 * through which other code starts the request or sets up a level. A usable reply goes to
 * updateScoreVariables, which raises it to what the kept saves hold, stores it, works out `clevel`
 * and moves the main root on. Results are left in the keys rather than returned, so `clevel` has
 * to be right before either level setup runs.
 */
#include "play/score_record.h"

#include "contracts/belts.h"
#include "contracts/kept_progress.h"
#include "contracts/main_root.h"
#include "platform/net/net.h"
#include "platform/random.h"
#include "play/level_rules.h"
#include "registry/keys/contests.h"
#include "registry/keys/funzone.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"

namespace velmora {

namespace {

using namespace key;

/// The student's best score-play score, given twice.
constexpr int topScoreField = 1;
constexpr int ownScoreField = 26;
/// The topic's content id, which the level saves name it by.
constexpr int contentField = 4;
/// The finished levels, which become `clevel` apart.
constexpr int levelsDoneField = 6;

// Each row pairs a position in the reply with the key filled from it. Positions 5 and 6 have no
// row, so storing the record leaves `clevel` untouched until it is computed.
constexpr FieldRow recordFields[] = {
    {topScoreField, personal_top_score},
    {2, national_top_score},
    {3, ngain},
    {contentField, content_id},
    {7, nlevel},
    {8, cert_name},
    {9, father_name},
    {10, mother_name},
    {11, cert_gender},
    {12, cert_school},
    {13, cert_state},
    {14, cert_city},
    {15, cert_grade},
    {16, cert_olympiad},
    {17, cert_olympiad_srank},
    {18, cert_olympiad_nrank},
    {19, cert_marks},
    {20, beltleveltarget},
    {21, topictime},
    {22, cert_class},
    {23, stud_nscore},
    {24, stud_sscore},
    {25, stud_cscore},
    {ownScoreField, stud_myscore},
    {27, stud_s100nscore},
    {28, stud_s100sscore},
    {29, stud_s100cscore},
    {30, stud_nrank},
    {31, stud_srank},
    {32, stud_crank},
    {33, appling},
    {34, learn_feedback_given},
    {35, show_whats_broadcast},
};

/// The record as the server will hold it once the saves that wait for it are in: levels and best scores never go down.
Fields seenThroughKeptSaves(const Fields& record) {
    QStringList fields = record.texts();
    const QString topic = record[contentField];
    // Replaces a figure only when the kept one is greater: 7 in the reply with 9 kept becomes 9,
    // while 9 with 7 kept stays. The size check keeps a short reply from being written past its
    // end.
    const auto raise = [&fields, &record](int field, int kept) {
        if (kept > record.whole(field) && field < fields.size())
            fields[field] = QString::number(kept);
    };
    raise(levelsDoneField, kept::levels(stud_id(), topic));
    const int best = kept::bestScore(stud_id(), topic);
    // The two copies are compared apart: 50 and 40 with 60 kept both become 60, but with 45 kept
    // they end as 50 and 45.
    raise(topScoreField, best);
    raise(ownScoreField, best);
    return fields;
}

// Handed to play::questionCount as a function, so a place is drawn only when that calls it.
int drawnPlace() {
    return chance().between(0, int(std::size(play::questionCounts)) - 1);
}

} // namespace

ScoreRecord::ScoreRecord() {
    key::level_setup = this;
}

void ScoreRecord::getScoresFromPhp(Owner& topicStart) {
    const QString topic = dc_play() ? dc_topicid() : curtopicid();
    const net::Request request =
        net::Form("getscores_mobile.php", {{"stud_id", stud_id}, {"curtopicid", topic}, {"task", tstaskplay}})
            .withQuery({{"stud_id", stud_id},
                        {"topic_id", curtopicid},
                        {"task", tstaskplay},
                        {"getscores", "true"},
                        {"mobile", "true"}})
            .asXml();
    // A reply that fails the test changes no key and leaves the main root where it is.
    net::ask(topicStart, request, [this](const net::Reply& reply) {
        // A record without the levels done would start the topic over at its first level.
        if (const Fields fields = reply.fields(); fields.success() && isWholeNumber(fields[levelsDoneField]))
            updateScoreVariables(fields);
    });
    tarvin->attrack("getscores_called");
}

void ScoreRecord::updateScoreVariables(const Fields& reply) {
    // Raised before anything is stored, so the keys don't fall back to older server figures while
    // a save is still waiting.
    const Fields fields = seenThroughKeptSaves(reply);
    storeFields(fields, recordFields);
    // With 6 levels done the student plays level 7. This has to come before getLevels, which reads
    // it.
    clevel = fields.whole(levelsDoneField) + 1;
    timesec = topictime.text();
    tarvin->vxtrack("getscores_loaded");
    tarvin->attrack("getscores_data_returned");
    if (score_run)
        score_run->setnextolympiadtarget();
    // The contest replaces the level just computed with 1, whatever the student's standing in the
    // topic.
    if (dc_play()) {
        dc_level = 1;
        clevel = 1;
        dc_getLevels();
        return moveMainRoot(root::ld);
    }
    getLevels();
    moveMainRoot(root::bs);
}

// Needs `clevel` set beforehand. With `clevel` at 7, `prevlevel` becomes 6, and the level's score
// and question counter start again from 0.
void ScoreRecord::getLevels() {
    getBelt();
    const int level = clevel();
    cltotq = play::questionCount(level, drawnPlace);
    prevlevel = level - 1;
    curlevelScore = 0;
    cQ = 0;
}

void ScoreRecord::dc_getLevels() {
    getBelt();
    cltotq = play::questionCount(0, drawnPlace);
    prevlevel = clevel() - 1;
    curlevelScore = 0;
    cQ = 0;
    // `nlevel` is raised here but never lowered. With `clevel` at 1, `prevlevel` is 0, so an
    // `nlevel` of 0 or more stays as it is.
    if (nlevel() < prevlevel())
        nlevel = prevlevel();
}

} // namespace velmora
