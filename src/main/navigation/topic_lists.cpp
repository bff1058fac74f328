/*
 * Fetches the topics of the current chapter and the student's levels in them, and keeps both in
 * parallel registry lists, where one index means one topic. Entering `gettopics` asks for the
 * topic list, its reply triggers the request for levels, and that reply moves the main root on to
 * the grid or straight into a topic. `loadTopicTitles` is a second way in, which reads the topics
 * from a list file. `getDefaultArrays` fills in starting levels without asking the server.
 */
#include "main/navigation/topic_lists.h"

#include "contracts/back_key.h"
#include "contracts/kept_progress.h"
#include "contracts/main_root.h"
#include "main/keys.h"
#include "main/navigation/list_fields.h"
#include "main/navigation/topic_start.h"
#include "platform/clock/clock.h"
#include "platform/net/net.h"
#include "platform/storage/storage.h"
#include "registry/keys/contests.h"
#include "registry/keys/shell.h"

#include <QLocale>

namespace velmora {

namespace {

// An entry names a field's position in the reply, the separator inside it and the list it fills.
// Position 1 is the number of topics, which `updatetopicsdata` reads by itself.
constexpr ListField topicReply[] = {
    {2, "$", key::topicIdArray},   {3, "$", key::topicListArray},       {4, "$", key::topicFolderArray},
    {6, "$", key::topicFileArray}, {10, "$", key::topicFromClassArray},
};

/// The fields of the topic list that the server sends.
constexpr int topicRecordLength = 11;

constexpr ListField levelsReply[] = {
    {1, ",", key::topicstudlevelArr}, {2, ",", key::topictoplevelArr},       {3, ",", key::daytopiclockArr},
    {4, "-^-", key::lockopendateArr}, {5, "-^-", key::lockopendateShortArr}, {6, ",", key::totreactionsArr},
    {7, ",", key::reactedornotArr},   {8, ",", key::topicviewcountArr},
};

constexpr ListElement topicFile[] = {
    {"topic", key::topicListArray}, {"topicfolder", key::topicFolderArray},     {"topicfile", key::topicFileArray},
    {"topicid", key::topicIdArray}, {"topicpractice", key::topicPracticeArray}, {"topicstreak", key::topicStreakArray},
};

Fields repeated(const QString& entry, int times) {
    return QStringList(times, entry);
}

// With `dc_play` on, the grid is skipped and the topic already in `curtopicid` starts.
void showOrPickTopic() {
    key::dc_play() ? settopicprop() : moveMainRoot(root::showtopics);
}

/// A topic's tile shows the levels that her saves waiting for the server finish too, and rests for the day of a belt
/// that one of them won today.
void addKeptLevels() {
    const Fields topics = key::topicIdArray();
    const Fields levels = key::topicstudlevelArr();
    // Stops at the shorter list, so fewer levels than topics does no harm. The higher level wins:
    // 3 from the server and 5 kept gives 5, while 5 and 3 stays 5.
    for (int index = 0; index < topics.size() && index < levels.size(); ++index)
        if (const int kept = kept::levels(key::stud_id(), topics[index]); kept > levels.whole(index))
            key::topicstudlevelArr.setAt(index, QString::number(kept));
    const QDate today = appClock().dateTime().date();
    for (int index = 0; index < topics.size() && index < key::daytopiclockArr().size(); ++index) {
        // A topic that the server already locked keeps the server's dates.
        if (key::daytopiclockArr[index] == "yes" || !kept::beltWonOn(key::stud_id(), topics[index], today))
            continue;
        key::daytopiclockArr.setAt(index, "yes");
        // The topic opens on the next calendar day: a belt won on 31 January gives 1 February here
        // and "1 Feb" in the short list. The C locale keeps the month names English on a device
        // set to another language.
        key::lockopendateArr.setAt(index, QLocale::c().toString(today.addDays(1), "d MMMM yyyy"));
        key::lockopendateShortArr.setAt(index, QLocale::c().toString(today.addDays(1), "d MMM"));
    }
}

void chaptertopersUpdated(const net::Reply& reply) {
    const Fields fields = reply.fields();
    storeLists(fields, levelsReply);
    if (!fields.success())
        return;
    // Has to come before the screen moves, because a tile reads its level once, while it is being
    // made.
    addKeptLevels();
    key::chaptertoppersloaded = "yes";
    showOrPickTopic();
}

} // namespace

// Other code reaches this object through `topic_sources`, so it must live as long as that key is
// used.
TopicLists::TopicLists(Clip& mainRoot) : visit_(mainRoot.during(root::gettopics, root::cs2)) {
    key::topic_sources = this;
    mainRoot.at(root::gettopics, [this] {
        setBackPositions("showtopics", "showchapters");
        visit_.restart();
        gettopicdatafromdatabase();
    });
}

void TopicLists::gettopicdatafromdatabase() {
    const net::Pairs pairs{{"stud_id", key::stud_id}, {"get", "topics"}, {"chapter_id", key::curchapterid}};
    net::ask(visit_, net::Form("gettopicxmldata_n.php", pairs),
             [this](const net::Reply& reply) { updatetopicsdata(reply.fields()); });
}

void TopicLists::updatetopicsdata(const Fields& reply) {
    storeLists(reply, topicReply, topicRecordLength);
    // A reply that is not a whole record counts as no topics, which also leaves the two filler
    // lists below empty.
    key::totaltopics = isWholeRecord(reply, topicRecordLength) ? reply[1] : "0";
    // The reply brings no practice or streak field, so both lists are filled with "yes", one entry
    // for each topic.
    key::topicPracticeArray = repeated("yes", tileCount(key::totaltopics));
    key::topicStreakArray = key::topicPracticeArray();
    key::tarvin->attrack("topic_list_loaded");
    getchapterTopers();
}

// Sends the ids in `topicIdArray`, so the topic lists must be stored before this is called.
void TopicLists::getchapterTopers() {
    const net::Pairs pairs{
        {"stud_id", key::stud_id}, {"chapter_id", key::curchapterid}, {"topic_ids", key::topicIdArray}};
    net::ask(visit_, net::Form("getuserchapterlevels.php", pairs).alsoInQuery().asXml(), chaptertopersUpdated);
}

void TopicLists::loadTopicTitles() {
    // Both names become folders in the download's address, so a name that is not plain ends the
    // call before anything is requested.
    if (!isPlainName(key::curclass()) || !isPlainName(key::curchapter()))
        return;
    const QString folder = key::basepath() + "classes_app_anim/" + key::curclass() + "/" + key::curchapter();
    net::download(visit_, folder + "/topiclist.xml", [this](const net::Reply& file) {
        if (!storeListFile(file.bytes, key::totaltopics, topicFile))
            return;
        // A list file names no class: its topics lie in the folder that it came from.
        key::topicFromClassArray = repeated(key::curclass().remove("class"), key::totaltopics());
        key::tarvin->attrack("topic_list_loaded");
        // Levels that have already come are not asked for a second time.
        key::chaptertoppersloaded() ? showOrPickTopic() : getchapterTopers();
    });
    key::tarvin->attrack("topic_list_called");
}

// Gives 30 topics level 0 and no day lock, whatever `totaltopics` says, and opens the grid without
// a request.
void TopicLists::getDefaultArrays() {
    constexpr int entries = 30;
    key::topicstudlevelArr = repeated("0", entries);
    key::topictoplevelArr = repeated("10", entries);
    key::daytopiclockArr = repeated("no", entries);
    key::lockopendateArr = repeated("none", entries);
    key::lockopendateShortArr = repeated("none", entries);
    moveMainRoot(root::showtopics);
}

} // namespace velmora
