/*
 * Fetches the chapters of the current class, from the server or from a list file, into parallel
 * registry lists and then moves the root to showchapters, where the grid is built. Entering
 * getchapters starts the server request; the file and the level lists are loaded on call through
 * key::chapter_sources. All requests belong to visit_, so a reply that comes after the visit has
 * ended changes nothing.
 */
#include "main/navigation/chapter_lists.h"

#include "contracts/back_key.h"
#include "contracts/main_root.h"
#include "main/keys.h"
#include "main/navigation/list_fields.h"
#include "platform/net/net.h"
#include "platform/storage/storage.h"
#include "registry/keys/shell.h"

namespace velmora {

namespace {

constexpr ListField chapterReply[] = {
    {2, "$", key::chapterIdArray}, {3, "$", key::chapterListArray}, {4, "$", key::chapterFolderArray}};

/// The fields of the chapter list that the server sends.
constexpr int chapterRecordLength = 6;

constexpr ListField levelsReply[] = {{1, ",", key::chapterstudlevelArr}, {2, ",", key::chaptertoplevelArr}};

constexpr ListElement chapterFile[] = {{"chapters", key::chapterListArray},
                                       {"chapterfolder", key::chapterFolderArray},
                                       {"chapterid", key::chapterIdArray}};

void showLoadedChapters() {
    key::tarvin->attrack("chapter_list_loaded");
    moveMainRoot(root::showchapters);
}

// A failed or short reply still moves on: with five fields instead of six the lists are emptied
// and the total becomes 0, and the chapter screen then shows its note instead of tiles.
void updatechaptersdata(const net::Reply& reply) {
    const Fields fields = reply.fields();
    storeLists(fields, chapterReply, chapterRecordLength);
    key::totalchapters = isWholeRecord(fields, chapterRecordLength) ? fields[1] : "0";
    showLoadedChapters();
}

// Going to showchapters again rebuilds the grid, because its tiles read the levels only when they
// are constructed. After a failure both level lists are empty and the root stays where it is.
void classtopersUpdated(const net::Reply& reply) {
    const Fields fields = reply.fields();
    storeLists(fields, levelsReply);
    if (fields.success())
        moveMainRoot(root::showchapters);
}

} // namespace

ChapterLists::ChapterLists(Clip& mainRoot) : visit_(mainRoot.during(root::getchapters, root::cs1)) {
    key::chapter_sources = this;
    mainRoot.at(root::getchapters, [this] {
        setBackPositions("showchapters", "sc");
        // Drops requests from an earlier visit before the new one asks, also when getchapters is
        // entered again from within the range.
        visit_.restart();
        getchaptesdatafromdatabase();
    });
}

void ChapterLists::getchaptesdatafromdatabase() {
    const net::Pairs pairs{{"stud_id", key::stud_id}, {"get", "chapters"}, {"stud_class", key::class_id}};
    net::ask(visit_, net::Form("getchapterxmldata_n.php", pairs), updatechaptersdata);
}

void ChapterLists::getclassTopers() {
    const net::Pairs pairs{
        {"stud_id", key::stud_id}, {"stud_class", key::class_id}, {"chapter_ids", key::chapterIdArray}};
    net::ask(visit_, net::Form("getuserclasslevels.php", pairs).alsoInQuery().asXml(), classtopersUpdated);
}

void ChapterLists::loadChapterTitles() {
    key::tarvin->attrack("chapter_list_called");
    // The class name becomes part of the path, so one that is not a plain name ends the call here,
    // with the lists left as they were.
    if (!isPlainName(key::curclass()))
        return;
    net::download(visit_, "classes_app_trail/" + key::curclass() + "chapterslist.xml", [](const net::Reply& file) {
        if (storeListFile(file.bytes, key::totalchapters, chapterFile))
            showLoadedChapters();
    });
}

} // namespace velmora
