/*
 * Puts the shared registry into its starting state, one group of keys at a time.
 * `writeRegistryDefaults` runs the groups in a fixed order, which matters because the style sets
 * build paths from the `basepath` that `writeNavigation` stores. Tables for belts, medals and slot
 * symbols are copied from their sources into parallel lists. Lists are emptied before they are
 * appended to, so running this again does not double them.
 */
#include "main/registry_defaults.h"

#include "belts/slot_rules.h"
#include "contracts/belts.h"
#include "contracts/style_set.h"
#include "main/keys.h"
#include "platform/modules/modules.h"
#include "platform/settings.h"
#include "registry/keys/account.h"
#include "registry/keys/belts.h"
#include "registry/keys/contests.h"
#include "registry/keys/funzone.h"
#include "registry/keys/learning.h"
#include "registry/keys/play.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "registry/keys/store.h"

namespace velmora {

namespace {

using namespace key;

// Writes one value to several keys. The keys are handles, so setting a const one still changes the
// registry.
void setAll(const Value& value, std::initializer_list<Key> keys) {
    for (const Key& each : keys)
        each.set(value);
}

void writePlay() {
    setAll(60, {topictime, timesec});
    setAll(0, {beltleveltarget, beltleveltotq, beltlevelansq, beltlevelaccuracy, curlevelScore, cQ, counter, termlevels,
               termbeltcounter, levelclearedcount, curdiamonds, beltcounter});
    setAll("no", {timerstarted, fromtryagain, reloads, diamondGained});
    cltotq = 3;
    f = 1;
    // The lives are text here, not a number, so code that reads them must not count on digits.
    clives = "∞";
    slotsrun = "yes";
}

void writeBeltTables() {
    setAll(Fields{}, {beltArr, beltcolArr, medalArr});
    // Name and colour are appended together, so an index means the same belt in both lists.
    for (const Belt& belt : allBelts) {
        beltArr.append(belt.name);
        // The colour is stored as decimal text: 0x0000FF would become "255".
        beltcolArr.append(QString::number(belt.colour));
    }
    for (const char* name : allMedals)
        medalArr.append(name);
}

void writeSlotMachine() {
    setAll(Fields{}, {objtypeArr, objcoinArr});
    // Type and coins of a symbol share an index, so both lists must be filled in the same pass.
    for (const slots::Symbol& symbol : slots::symbolTable()) {
        objtypeArr.append(symbol.objtype);
        objcoinArr.append(QString::number(symbol.objcoin));
    }
    slotsArrO = slots::outcomeTable();

    setAll(0, {spinautocounter, totautospins, curcoins});
    spinautoslots = "no";
    wintype = "small";
    wintypeS = "";
}

void writeNavigation() {
    // Stored first, because the next line and later `writeStyleSet` read it back.
    basepath = settings().basePath();
    adbasepath = basepath() + "ads_v129/";
    // With several accounts the back key still belongs to the shell's account list.
    if (numofusers == 1)
        backkeypos = "none";
    prevbackkeypos = "none";
    // Empty text means that nothing is chosen yet: no subject, chapter, topic or file.
    setAll("",
           {selectedSub, curchapterid, selectedChapter, stt, curchapter, curtopic, curtopicid, curfilepath, curfile});
    // With `chaptertoppersloaded` at "no", `loadTopicTitles` asks for the levels instead of taking
    // them as present.
    setAll("no", {chaptersloaded, chaptertoppersloaded, wsloaded});
    setAll(0, {totalchapters, totaltopics});
    setAll(Fields{},
           {chapterListArray, chapterFolderArray, chapterIdArray, chapterstudlevelArr, chaptertoplevelArr,
            topicListArray, topicFolderArray, topicIdArray, topicstudlevelArr, topictoplevelArr, learn_topicids});
    subview = "p";
    showSciCalledfrom = "normal";
}

void writeContestsAdsAndTasks() {
    setAll("none", {dc_class, dc_chapter, dc_topicid, dc_topic, dc_vocher, adid, prevadid, curAd, addimage});
    // `dc_play` at "no" makes the topic lists lead to the grid, and `tstaskplay` at "no" makes the
    // waiting page's back button lead to the chapters.
    setAll("no", {dc_play, callfromend, tstaskplay, taskbeltachieved, taskmedalachieved, beltgained});
    setAll(0, {addisplaycount, taskbeltcounter, taskmedalcounter});
    setAll(Fields{}, {taskbeltArr, taskbeltstatusArr, taskmedalArr, taskmedalstatusArr});
    beltswallinvoke = "new";
}

void writeProfileAndStore() {
    profilestud_id = "";
    snapImg = "img002.jpg";
    snapImgVars = "-100-$--100-$-200-$-200-$-0";
    setAll("gen", {snapimgtype, editpro, editnng});
    feedbacktype = "direct";
    // The total agrees with the five empty lists below; they need to change together.
    storeobjtot = 0;
    setAll(Fields{}, {storeobjnameArr, storeobjpathArr, storeobjpriceArr, storeobjidArr, storeobjstockArr});
    rdloaded = "no";
}

// Needs `basepath` set, since the option boxes are stored with their full path. Calls for
// different sets differ only in the set and its two sounds.
void writeStyleSet(const StyleSet& style, const char* hoverSound, const char* clickSound) {
    setAll("Arial", {style.questionFont, style.optionFont});
    style.questionFilters = "3,45,0x000000,1,5,5,1,3,false,false,false-$-0x00FF99,1,5,5,1,3,false,false";
    setAll(Fields{}, {style.optionFilters, style.optionBoxes});
    // Gives four filters, one for each of the four boxes below. Only the colour changes: the first
    // starts "0,45,0x0099CC,1".
    for (const char* colour : {"0x0099CC", "0x996600", "0x009933", "0xB925C2"})
        style.optionFilters.append(QString("0,45,%1,1,2,2,12,3,false,false,false").arg(colour));
    for (const char* box : {"s1_bbox01", "s1_bbox02", "s1_bbox03", "s1_bbox04"})
        style.optionBoxes.append(basepath() + "btns/" + box + modules::extension);
    style.hoverSound = hoverSound;
    style.clickSound = clickSound;
}

} // namespace

void writeRegistryDefaults() {
    writePlay();
    writeBeltTables();
    writeSlotMachine();
    // Must stay ahead of the two style sets, or their box paths would be built on an old or empty
    // `basepath`. The number of users has to be known by now too, as it decides whether
    // `backkeypos` is reset.
    writeNavigation();
    writeContestsAdsAndTasks();
    writeProfileAndStore();
    writeStyleSet(styleSet("s0"), "ovsnd01", "clicksnd01");
    writeStyleSet(styleSet("s1"), "s1ovsnd", "s1clsnd");
}

} // namespace velmora
