/*
 * Runs the weekly contest as a numbered timeline that rests at each wait and moves on when a
 * reply, a tap or a child clip sends it further. The contest's details go into the `key::`
 * registry at state 3, the topic module is loaded at 15, and the score bar is live from 38.
 * Answers come back through `updateCoins`, which asks again, raises a pop-up or saves. A further
 * attempt enters at "play", past state 3, so score and targets carry over.
 */
#include "contests/weekly_contest.h"

#include "contests/contest_rules.h"
#include "contests/weekly_messages.h"
#include "contracts/back_key.h"
#include "contracts/main_root.h"
#include "contracts/navigation.h"
#include "contracts/shell_root.h"
#include "contracts/topic_loader.h"
#include "platform/media/sound.h"
#include "platform/modules/modules.h"
#include "platform/net/net.h"
#include "platform/settings.h"
#include "platform/storage/storage.h"
#include "registry/keys/contests.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "registry/keys/topics.h"
#include "ui/kit.h"

namespace velmora {
namespace {

// States of the timeline. Their order matters, as `play()` runs forward to the next stop: 13 loads
// the picture, 15 stops for the topic, and the module's callback plays on to 38.
constexpr int info = 3, nameCheck = 7, resumed = 12, background = 13, fetching = 15, playing = 38;

// Pairs a field number of the reply with the key that takes it. Field 9 is not kept; 11 and 12 are
// lists, which `storeInfo` splits itself.
constexpr FieldRow infoFields[] = {
    {1, key::wc_class_id},     {2, key::wc_chapter_title}, {3, key::wc_chapter_folder}, {4, key::wc_topic_title},
    {5, key::wc_topic_folder}, {6, key::wc_topic_file},    {7, key::wc_top_target},     {8, key::wc_id},
    {10, key::wcscore},
};

net::Form scoreSave() {
    // Shared by `saveScore` and `retire`, so both send the same fields. The kind of save is not
    // among them.
    return net::Form("save_wc_scores.php", {{"stud_id", key::stud_id},
                                            {"wc_score", key::wcscore},
                                            {"wc_id", key::wc_id},
                                            {"wc_class", key::wc_class_id},
                                            {"wc_save", "yes"}});
}

template <class T>
T& child(Node& parent, const char* name) {
    // Dereferenced unchecked: the name must be one given to `addNamed` under this parent, and `T`
    // must fit the type it was added as.
    return *dynamic_cast<T*>(parent.find(name));
}

} // namespace

w_contest_mc_435::w_contest_mc_435()
    : Clip(stageRect), night_(add<ui::Backdrop>(ui::Night)), topicbgmc(addNamed<Picture>("topicbgmc", "", stageRect)),
      topicmc(addNamed("topicmc", stageRect)),
      bar_(add<ui::Panel>(QRectF(84, 6, 560, 62), QColor(0x2B, 0x25, 0x66, 240), 20)),
      scoretxt(bar_.addNamed<Text>("scoretxt", "0", QRectF(126, 6, 76, 50), ui::title(32, ui::white))),
      targettxt(bar_.addNamed<Text>("targettxt", "", QRectF(282, 6, 76, 50), ui::title(30, ui::gold))),
      tb(bar_.addNamed<Text>("tb", "", QRectF(358, 10, 72, 44), ui::body(18, ui::white))),
      nametxt(bar_.addNamed<Text>("nametxt", "", QRectF(430, 8, 124, 46), ui::title(22, ui::white))),
      waitingForInfo_(during(info, info, [this](Layer& layer) {
          layer.add<ui::Backdrop>(ui::Night);
          layer.add<ui::Ribbon>("Weekly contest", ui::blue);
          layer.add<ui::Spinner>(around({400, 250}, 64, 64));
          layer.add<Text>("Opening the weekly contest..", QRectF(200, 300, 400, 40), ui::body(22, ui::white));
          addWayBack(layer);
      })) {
    // Ways in from other clips: the welcome plays "start", and a further attempt plays "play".
    label("start", nameCheck);
    label("p", resumed);
    label("play", background);

    bar_.add<Picture>("trophy", QRectF(8, 8, 44, 44));
    bar_.add<Text>("Score", QRectF(56, 6, 66, 50), ui::body(18, ui::white));
    bar_.add<Text>("Target", QRectF(206, 6, 72, 50), ui::body(18, ui::white));
    bar_.hide();

    at(1, [this] {
        key::wcbase = this;
        play();
    });
    stopAt(info, [this] {
        key::basepath = settings().basePath();
        enterBackPosition("wcontest");
        // Starting values until the reply is stored. The reset sits in state 3 alone, so an
        // attempt that begins at "play" keeps its score and its list of rivals.
        key::wcscore = 0;
        key::wc_target = 10;
        key::wc_target_name = "";
        key::wc_prev_name = "";
        key::wc_qualify_target = contests::qualifyingScore;
        key::wc_top_target = 100;
        key::wc_rank = 0;
        key::wc_sc_type = "";
        key::wc_scores_Arr.clear();
        key::wc_name_Arr.clear();
        key::wc_id = "";
        key::sq0_font = "Arial";
        key::so0_font = "Arial";
        key::sq1_font = "Aardvark Cafe";
        key::so1_font = "Thirsty Script Extrabold Demo";
        getInfo();
    });
    stopAt(nameCheck, [this] {
        // Without a certificate name the timeline stays at 7 after asking for the student's
        // details. With one it goes straight on from 12.
        if (key::cert_name.isUnset())
            key::tarvin->getOlympiadStudentInfo();
        else
            playFrom(resumed);
    });
    at(background, [this] {
        key::topicbgpath = key::wcfilepath() + "bg.jpg";
        topicbgmc.load(key::topicbgpath());
    });
    // The layer lasts from 15 onward, so what is loaded into it is still there at 38. A retry goes
    // back to 13, before the layer, and the topic is fetched anew on reaching 15.
    during(fetching, onward, [this](Layer& layer) { at(fetching, [this, &layer] { fetchTopic(layer); }); });
    stopAt(fetching);
    during(playing, onward, [this](Layer& layer) {
        bar_.show();
        auto& finish =
            layer.add<ui::Button>("finish_btnmc", "Finish", QRectF(652, 8, 136, 58), ui::Primary, "chequered-flag");
        auto& toppers =
            layer.add<ui::Button>("viewtopers_btnmc", "Toppers", QRectF(620, 412, 168, 58), ui::Quiet, "trophy");
        ui::slideIn(finish, {0, -90}, 400);
        ui::slideIn(toppers, {0, 90}, 400);
        stopAt(playing, [this, &finish, &toppers] {
            showTargetLine();
            scoretxt.setText(key::wcscore.text());
            finish.onTap([this] {
                sound::play(life(), "backBtn_fx");
                // Nothing moves on the tap itself: the end message waits for a successful reply.
                // After a failed save the button can be tapped again.
                saveScore("finish");
            });
            toppers.onTap([this] {
                sound::play(life(), "backBtn_fx");
                key::tarvin->getWCToppers(key::wc_id());
            });
        });
    });
    at(1, [this] {
        bar_.hide();
        topicbgmc.clear();
        topicmc.clear();
    });

    // These rest until `playFrom` sends them to state 2 or to a label. They are added last so that
    // they lie over the question.
    addNamed<WOC_welcome_mc_436>("welcome_mc", *this);
    addNamed<wc_gameonmc_485>("wc_gameon", *this);
    addNamed<WcPopup>("showqmsg", *this, WcPopup::Qualified);
    addNamed<WcPopup>("showrankupdatemsg", *this, WcPopup::RankBeaten);
    addNamed<WcPopup>("showtoppermsg", *this, WcPopup::TopReached);
    addNamed<wc_show_finish_ans_msg_521>("show_wrong_ans_msg", *this);
    addNamed<wc_show_finish_ans_msg_521>("show_finish_ans_msg", *this);
    auto& holder = addNamed<Clip>("wrong_ans_holder");
    holder.addNamed<WOC_wrongans_mc_463>("wrongans_mc", *this, holder);
    addNamed<wc_streakendmc_489>("streakend_mc", *this);
}

void w_contest_mc_435::retire() {
    // Hosting is handed back only while this clip still holds it, so a screen that has already
    // taken over is left alone.
    if (key::base.node() == this && key::main_base)
        key::main_base->setbaseFn();
    // An attempt left half-way keeps its points, as a slip would have saved them.
    if (attemptOpen_)
        net::save(scoreSave());
    Clip::retire();
}

void w_contest_mc_435::getInfo() {
    const net::Form request("get_wcontest_info.php", {{"stud_id", key::stud_id}, {"getcontestinfo", "yes"}});
    // Tied to the waiting layer, which exists in state 3 only, and not to the whole clip.
    net::ask(waitingForInfo_, request, [this](const net::Reply& reply) { storeInfo(reply.text()); });
}

void w_contest_mc_435::storeInfo(const QString& reply) {
    const Fields fields = Fields::split(reply, "-$^$-");
    // The topic's folders and file become a path: each must be a single plain name.
    const bool plain =
        std::ranges::all_of(std::array{"class" + fields[1], fields[3], fields[5], fields[6]}, isPlainName);
    // Checked before a key is written, so a refused reply changes nothing and the wait stays up
    // with its back button.
    if (!fields.success() || !plain)
        return;
    storeFields(fields, infoFields);
    key::wc_class = "class" + fields[1];
    key::wc_scores_Arr = fields.list(11, "-$-");
    key::wc_name_Arr = fields.list(12, "-$-");
    // Needs the score that `storeFields` has just written. The two lists run in parallel, a score
    // and its name at the same index.
    const contests::Rival rival = contests::rivalAbove(key::wcscore(), key::wc_scores_Arr(), key::wc_name_Arr());
    key::wc_target = rival.score;
    key::wc_target_name = rival.name;
    // With 7 in field 1 the path is the base path, then "classes_app_anim/class7/", the chapter
    // folder and the topic folder, ending in a slash so that file names can be appended.
    key::wcfilepath = key::basepath() + "classes_app_anim/" + key::wc_class() + "/" + key::wc_chapter_folder() + "/" +
                      key::wc_topic_folder() + "/";
    key::wcfile = key::wcfilepath() + key::wc_topic_file();
    child<Clip>(*this, "welcome_mc").playFrom(2);
}

void w_contest_mc_435::fetchTopic(Layer& layer) {
    enterBackPosition("wcontest");
    topicmc.clear();
    // Until the new module is in place `askNext` does nothing, so no question is asked of the old
    // one.
    key::wcstreaks = nullptr;
    auto& loading = layer.add<Node>(stageRect);
    loading.add<ui::Spinner>(around({400, 250}, 64, 64));
    loading.add<Text>("Getting the questions ready..", QRectF(200, 300, 400, 40), ui::body(22, ui::white));
    addWayBack(loading);
    loading_ = loading;
    // The module must come from under the app's base path. Otherwise nothing is loaded, and the
    // wait stays with its way back.
    if (!key::wcfile().startsWith(settings().basePath()))
        return;
    modules::load<TopicLoader>(layer, key::wcfile(), topicmc, [this](TopicLoader* loader) {
        if (!loader)
            return;
        // Set before the count-in starts, because the count-in ends in `startgame`, which asks
        // this module for a question.
        key::wcstreaks = loader;
        if (loading_)
            loading_->remove();
        loader->setvars(key::wcfilepath(), *this);
        child<Clip>(*this, "wc_gameon").playFrom(2);
        play();
    });
}

void w_contest_mc_435::startgame() {
    // Set before the first question, so that leaving from here on makes `retire` save the points.
    attemptOpen_ = true;
    askNext();
}

void w_contest_mc_435::askNext() {
    if (key::wcstreaks)
        key::wcstreaks->gq();
}

void w_contest_mc_435::addWayBack(Node& waiting) {
    // Whatever the wait is for, it need not be waited out.
    waiting.add<ui::RoundButton>("wait_back_btn", ui::Glyph::Back).onFirstTap([this] { leave(); });
}

void w_contest_mc_435::leave() {
    key::main_base->setbaseFn();
    key::navigation->openbort();
}

QString w_contest_mc_435::getStyleFn(const QString&) {
    return "s0";
}

void w_contest_mc_435::updateCoins(const QString& result) {
    // Any result but "r" is a slip. No further question is asked here; the reply to the save opens
    // the end message.
    if (result != "r") {
        saveScore("wrong");
        scoretxt.setText(key::wcscore.text());
        return;
    }
    key::wcscore += 1;
    const int score = key::wcscore();
    // At the qualifying score the next question is held back, and the pop-up's "Go on" asks for
    // it.
    if (score == key::wc_qualify_target()) {
        saveScore("qualify");
        child<Clip>(*this, "showqmsg").playFrom(2);
    } else {
        askNext();
    }
    // A rival is beaten by passing, not by drawing level: with a target of 14, a score of 14
    // changes nothing and 15 moves on to the next rival. A target without a name is passed without
    // a pop-up.
    if (score == key::wc_target() + 1) {
        key::wc_prev_name = key::wc_target_name();
        const contests::Rival rival = contests::rivalAbove(score, key::wc_scores_Arr(), key::wc_name_Arr());
        key::wc_target = rival.score;
        key::wc_target_name = rival.name;
        if (!key::wc_prev_name().isEmpty())
            child<Clip>(*this, "showrankupdatemsg").playFrom(2);
    }
    // Comes after the rival step so that its target is the one that stays. At the qualifying score
    // its pop-up is left out, as the one for qualifying is already showing.
    if (score == key::wc_top_target()) {
        key::wc_target = contests::nextHundred(score);
        key::wc_target_name = "";
        if (score != contests::qualifyingScore)
            child<Clip>(*this, "showtoppermsg").playFrom(2);
    }
    showTargetLine();
    scoretxt.setText(key::wcscore.text());
}

void w_contest_mc_435::saveScore(const QString& type) {
    key::wc_sc_type = type;
    // Saving at the qualifying score does not end the attempt, so a later departure must still
    // save.
    if (type != "qualify")
        attemptOpen_ = false;
    // Only the latest save's reply moves the screen; the rank of every reply is kept.
    const int save = ++lastSave_;
    net::save(
        life(), scoreSave(),
        [this, save, type](const net::Reply& reply) {
            // If Finish is tapped twice, as saves 1 and 2, a reply to save 1 that comes after the
            // second tap finds `lastSave_` at 2 and opens nothing.
            if (save != lastSave_ || !reply.fields().success() || type == "qualify")
                return;
            const QString name = type == "wrong" ? "show_wrong_ans_msg" : "show_finish_ans_msg";
            child<Clip>(*this, name.toUtf8().constData())
                .playFrom(key::wcscore() >= key::wc_qualify_target() ? "qualify" : "notqualify");
        },
        [](const net::Reply& reply) {
            // Kept for the end message, which reads the rank some states after it opens.
            if (const Fields fields = reply.fields(); fields.success())
                key::wc_rank = fields[1];
        });
}

void w_contest_mc_435::showTargetLine() {
    // Below the qualifying score that score is the target and no rival is named. From there on a
    // target of 14 reads as "14", "to beat" and the rival's name.
    const bool qualified = key::wcscore() >= key::wc_qualify_target();
    targettxt.setText(qualified ? key::wc_target.text() : QString::number(contests::qualifyingScore));
    const bool rival = qualified && !key::wc_target_name().isEmpty();
    tb.setText(rival ? "to beat" : "");
    nametxt.setText(rival ? key::wc_target_name() : "");
}

} // namespace velmora
