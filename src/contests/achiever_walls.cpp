/*
 * Shows the belts recently won in the student's class, either as a sliding strip of tappable rows
 * or as a ticker that presents one achiever at a time. `getClassLevelBelts` fills six parallel
 * lists in which the same index means the same achiever, and both displays read from them. A wall
 * whose kind shows rows plays straight to state 3 and builds from the lists as they stand; any
 * other kind stops at state 1, asks for them and adds the ticker when the reply is in.
 * `beltswallinvoke` set to "old" is what lets the ticker start.
 */
#include "contests/achiever_walls.h"

#include "contests/contest_rules.h"
#include "contracts/belts.h"
#include "contracts/main_screens.h"
#include "contracts/shell_root.h"
#include "platform/net/net.h"
#include "platform/random.h"
#include "registry/keys/account.h"
#include "registry/keys/contests.h"
#include "registry/keys/navigation.h"
#include "registry/keys/shell.h"
#include "ui/kit.h"

namespace velmora {
namespace {

/// Rows run across the strip below the topic grid, and the strip shows four of them.
constexpr double rowStep = 128;
// A finger's slip apart: the rows are 8 px apart.
constexpr QSizeF rowSize{rowStep - ui::controlGap, 70};
constexpr QRectF wallWindow{270, 0, 4 * rowStep, 72};
constexpr int stepMs = 2000;

// The order matches the fields of the reply: field 1 goes to the first list and field 6 to the
// last.
constexpr std::array achieverLists{key::cllb_nameArr,   key::cllb_topicArr,  key::cllb_beltArr,
                                   key::cllb_studidArr, key::cllb_schoolArr, key::cllb_timeArr};

} // namespace

beltcolormc_14::beltcolormc_14(const QString& name, const QString& school) : Clip(QRectF({}, rowSize)) {
    for (int belt = 0; belt < beltCount; ++belt) {
        // Belt 0 sits at state 2, which leaves state 1 without a picture for a belt name that
        // matches nothing.
        label(beltAt(belt).code, belt + 2);
        // Name and school are captured by value because the layer is built later, when the
        // constructor's arguments may be gone.
        during(belt + 2, belt + 2, [this, belt, name, school](Layer& layer) {
            layer.add<ui::Belt>(QColor(beltAt(belt).colour), QRectF(4, 6, 44, 22));
            layer.addNamed<Text>("name_txt", name, QRectF(50, 2, 70, 30), ui::title(16).left());
            layer.addNamed<Text>("topic_txt", school, QRectF(6, 34, 112, 32), ui::body(16, ui::muted).left());
        });
        stopAt(belt + 2);
    }
}

clchtbrltthumb::clchtbrltthumb() : Clip(QRectF({}, rowSize)) {
    label("ov", 10);
    label("ou", 20);
    auto& plate = add<ui::Panel>(rect(), ui::paper, 14, 3);
    addNamed<Clip>("youmc").during(
        2, 2, [this](Layer& layer) { layer.add<ui::Panel>(rect(), QColor(0, 0, 0, 0), 14).setOutline(ui::gold, 4); });
    addNamed("btn", rect());
    // Three resting places: 2 at first, 11 after the pointer comes over and 21 after it leaves.
    // Playing "ov" or "ou" runs from the label to the stop just after it.
    stopAt(2);
    stopAt(11);
    stopAt(21);
    at("ov", [&plate] { plate.setColour(ui::tint); });
    at("ou", [&plate] { plate.setColour(ui::paper); });
}

// Reads the public fields, so the caller must fill them in first. The gold outline appears when
// the row belongs to the signed-in student.
void clchtbrltthumb::loadpimgpath() {
    if (cstudid == key::stud_id())
        dynamic_cast<Clip*>(find("youmc"))->jumpTo(2);
    auto& badge = addNamed<beltcolormc_14>("beltcolormc", cname, cstudschool);
    // The reply gives a belt by name, in any mix of cases, while the badge's labels are belt
    // codes; this loop translates one into the other.
    for (const Belt& belt : allBelts)
        if (cbelt.compare(QString(belt.name), Qt::CaseInsensitive) == 0)
            badge.jumpTo(belt.code);
    jumpTo(2);
}

AchieverWall::AchieverWall(const Kind& kind) : Clip(QRectF(0, 406, 800, 74)), kind_(kind) {
    during(3, 3, [this](Layer& layer) { build(layer); });
    stopAt(3);
    if (kind.showsRows) {
        // Playing on from state 1 reaches the stop at 3, where the rows are built.
        at(1, [this] { play(); });
    } else {
        during(1, 1, [](Layer& layer) {
            // The ticker comes into view with the lists, and so runs through them from the first.
            getClassLevelBelts(layer,
                               [&layer] { layer.addNamed<recentclevelbeltslist_mc_621>("recentclevelbeltslist_mc"); });
        });
        stopAt(1);
    }
}

void getClassLevelBelts(Owner& owner, const std::function<void()>& loaded) {
    const net::Pairs pairs{{"stud_id", key::stud_id}, {"stud_class", key::class_id}, {"ipcountry", key::ipcountry}};
    net::ask(owner, net::Form("getclasslevelbelts_fb.php", pairs).alsoInQuery().asXml(),
             [loaded](const net::Reply& reply) {
                 // Set before `loaded` runs, because the ticker created there checks it in its
                 // first state. It is set after a failed reply too.
                 key::beltswallinvoke = "old";
                 // The lists are emptied even when the reply fails, so the displays show their
                 // empty message and not an earlier class's winners.
                 for (const ListKey& list : achieverLists)
                     list.clear();
                 if (const Fields fields = reply.fields(); fields.success())
                     for (int field = 1; field <= 6; ++field)
                         achieverLists[field - 1] = fields.list(field, ",");
                 if (loaded)
                     loaded();
             });
}

void AchieverWall::build(Layer& layer) {
    stepCounter_ = 0;
    auto& strip = layer.add<ui::Panel>(QRectF(8, 0, 784, 74), QColor(0x2B, 0x25, 0x66, 220), 18);
    strip.add<Picture>("martial-arts-uniform", QRectF(12, 11, 52, 52));
    strip.add<Text>("New belts in your class", QRectF(68, 4, 190, 66), ui::title(18, ui::white).left());
    // The mask cuts off whatever lies outside the four visible rows, and the container inside it
    // is the part that slides.
    auto& btmask = layer.addNamed("btmask", wallWindow.translated(8, 1));
    btmask.maskToBox(12);
    auto& container = btmask.addNamed("container", QRectF(0, 0, wallWindow.width(), rowSize.height()));

    const int count = key::cllb_studidArr.size();
    // An absent list and an empty one end alike, before rows are chosen and the slide begins.
    if (key::cllb_studidArr.isAbsent() || count == 0) {
        strip.add<Text>("No new belts yet: win one and be the first!", wallWindow, ui::body(18, ui::white));
        return;
    }
    // One of the possible orders is picked by chance. The result holds indices into the lists, so
    // a row's place on the strip need not be its place in them.
    const std::vector<int> rows = contests::wallRows(chance().between(1, contests::wallOrders), count);
    for (int row = 0; row < int(rows.size()); ++row) {
        const int achiever = rows[row];
        auto& thumb = container.addNamed<clchtbrltthumb>(QString("row%1").arg(row));
        thumb.cname = key::cllb_nameArr[achiever];
        thumb.ctopic = key::cllb_topicArr[achiever];
        thumb.cbelt = key::cllb_beltArr[achiever];
        thumb.cstudid = key::cllb_studidArr[achiever];
        thumb.cstudschool = key::cllb_schoolArr[achiever];
        thumb.counter = row;
        thumb.setPos(row * rowStep, 1);
        Node& button = *thumb.find("btn");
        button.onHover([&thumb](bool over) { thumb.playFrom(over ? "ov" : "ou"); });
        // The student's id is copied into the handler, while `this` is needed for the kind's event
        // and mode.
        button.onTap([this, studentId = thumb.cstudid] {
            key::tarvin->attrack(kind_.tapEvent);
            if (kind_.showsRows)
                key::viewpro = "normal";
            openProfileOf(studentId);
        });
        // Comes after the fields above are set, since it builds the badge from them at once.
        thumb.loadpimgpath();
    }
    if (kind_.showsRows)
        key::beltswallinvoke = "old";
    const int steps = contests::stepsBeforeReturn(int(rows.size()));
    // With no steps to make, the strip stays still.
    if (steps > 0)
        step(layer, container, steps);
}

// Slides the container one row to the left and calls itself when the tween is done, so the strip
// moves without end while the layer lives. With 3 steps it goes to -128, -256 and -384, then jumps
// to 0 and starts over. `stepCounter_` counts the slides since the last return.
void AchieverWall::step(Layer& layer, Node& container, int steps) {
    ++stepCounter_;
    layer.tween(container, {.x = container.x() - rowStep, .ms = stepMs, .done = [this, &layer, &container, steps] {
                                if (stepCounter_ == steps) {
                                    stepCounter_ = 0;
                                    container.setX(0);
                                }
                                step(layer, container, steps);
                            }});
}

recentclevelbeltslist_mc_621::recentclevelbeltslist_mc_621() : Clip(QRectF(0, 0, 800, 74)) {
    label("nxt", 3);
    // State 1 rests by itself; a stop there would hold the ticker back even once the lists have come.
    at(1, [this] {
        index_ = 0;
        // Until the lists have been asked for and answered the ticker stays at state 1 and shows
        // nothing.
        if (key::beltswallinvoke == "old")
            play();
    });
    at(2, [this] { index_ = 0; });
    // The strip stays from pass to pass; what it shows is made again for each achiever, at the step "nxt".
    during(3, 172, [](Layer& layer) { layer.add<ui::Panel>(QRectF(8, 0, 784, 74), QColor(0x2B, 0x25, 0x66), 18); });
    // This layer ends at 171, one state before the background's. The jump from 172 back to 3
    // therefore builds it anew for the next achiever while the background stays up without a
    // flicker.
    during(3, 171, [this](Layer& layer) {
        const int count = key::cllb_studidArr.size();
        // Wraps to the first achiever after the last: with 3 in the lists, index 3 becomes 0. An
        // empty list gives 0 as well, and the message below replaces the lookups.
        if (index_ > count - 1)
            index_ = 0;
        auto& strip = layer.add(QRectF(8, 0, 784, 74));
        auto& dmnds = strip.addNamed<Picture>("dmnds", "gem-stone", QRectF(14, 11, 52, 52));
        if (count == 0) {
            strip.add<Text>("Win a belt and your name shows here!", QRectF(80, 4, 690, 66), ui::title(20, ui::white));
            return;
        }
        const QString name = key::cllb_nameArr[index_];
        const QString earned = "Has achieved " + key::cllb_beltArr[index_] + " Belt " + key::cllb_timeArr[index_];
        auto& membr = strip.addNamed<Text>("membr", "", QRectF(80, 4, 220, 66), ui::title(22, ui::white).left());
        auto& earnedText = strip.addNamed<Text>("earned", "", QRectF(300, 4, 300, 66), ui::body(18, ui::white).left());
        auto& school = strip.addNamed<Text>("school_info", "", QRectF(600, 4, 176, 66), ui::body(18, ui::gold).left());
        at(4, [&layer, &dmnds] {
            // Scaling about the centre makes the gem grow in place and not from its top left
            // corner.
            dmnds.setTransformOriginPoint(dmnds.rect().center());
            dmnds.setScale(0.2);
            layer.tween(dmnds, {.scale = 1, .ms = 800});
        });
        // The texts start empty and are filled as they slide in. Name and belt were copied when
        // the layer was built, so they stay the same for this pass.
        at(12, [&membr, &earnedText, name, earned] {
            membr.setText(name);
            earnedText.setText(earned);
            ui::slideIn(membr, {400, 0}, 600);
            ui::slideIn(earnedText, {400, 0}, 700);
        });
        at(73, [&layer, &membr, &earnedText] {
            for (Text* text : {&membr, &earnedText})
                layer.tween(*text, {.x = text->x() - 800, .ms = 600, .ease = ease::strongIn});
        });
        at(88, [&school, this] {
            // Read at state 88 and not copied earlier; `index_` still points at the same achiever,
            // as it moves on at state 172.
            school.setText(key::cllb_schoolArr[index_]);
            ui::slideIn(school, {0, 60}, 800);
        });
        at(153, [&layer, &school] { layer.tween(school, {.y = school.y() - 80, .ms = 600, .ease = ease::strongIn}); });
    });
    at(172, [this] {
        // The new index may be one past the end; the layer built at "nxt" wraps it before use.
        ++index_;
        playFrom("nxt");
    });
}

} // namespace velmora
