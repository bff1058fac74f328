/*
 * Puts screens of the app on the stage outside their usual flow, with made-up data in place of a
 * student's. Each page is a state with a label, and its builder hands the screen what it needs, as
 * arguments, as fields or through the registry, before starting it. Screens that finish or are
 * dismissed call back into the clip, which then jumps to state 1, where no page is built.
 */
#include "drive/screen_showcase.h"

#include "account/name_form.h"
#include "app/save_notice.h"
#include "app/trouble_window.h"
#include "contests/score_screens.h"
#include "platform/modules/modules.h"
#include "play/level_widgets.h"
#include "play/screens/result_videos.h"
#include "registry/keys/play.h"
#include "sharing/congratulations.h"
#include "topics/host/question_keys.h"
#include "topics/host/step_text.h"
#include "ui/kit.h"

namespace velmora::drive {

ScreenShowcase::ScreenShowcase() {
    // Wraps the builder so that the showcase is raised every time a page is built, not just once
    // when the pages are registered.
    const auto page = [this](const char* name, int state, Layer::Builder build) {
        label(name, state);
        stopAt(state);
        during(state, state, [this, build = std::move(build)](Layer& layer) {
            raise();
            build(layer);
        });
    };
    page("refreshment", 2, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Day);
        // Set before the movie loads, because a movie may find its break here instead of through
        // setvars. Both ways lead to the same gotonextLevel.
        key::refreshbase = this;
        modules::load<Clip>(layer, key::showcase_movie() + modules::extension, layer, [this](Clip* movie) {
            // A movie that takes no host ends on the break in the registry.
            if (auto* contract = dynamic_cast<RefreshmentMovie*>(movie))
                contract->setvars(*this);
        });
    });
    page("first_name", 3, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Day);
        layer.add<namengendermc_117>(namengendermc_117::FirstName, [this] { jumpTo(1); }).playFrom(2);
    });
    page("step_answer", 4, [](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        // The step text is given only its steps; size, width and colour go through the registry,
        // so they are set before it is made.
        key::sTextSize = 25;
        key::sTextWidth = 570;
        key::sTextColor = 0xFFFFFF;
        layer.add<topics::ansmc_10>(key::showcase_steps()).playFrom(2);
    });
    page("counter", 5, [](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        layer.addNamed<chart_fillanim_742>("chart_fill", QRectF(264, 72, 272, 20)).jumpTo("b_3_3");
        auto& counter = layer.add<questins_attmpt_corrct_mc>(key::qvc, key::curlevelScore, [] {});
        counter.setPos(190, 160);
    });
    page("toppers", 6, [](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Day);
        const QStringList names{"Ravi Rao", "Asha", "Meera Iyer"};
        // Ranks count from 1 and names from 0. Rank 2 is Asha, at 90 + 160 = 250 down, with 480 -
        // 50 = 430 points. The fields are filled before playFrom starts the row.
        for (int rank = 1; rank <= names.size(); ++rank) {
            auto& row = layer.add<sptmc>();
            row.setPos(120, 90 + 80 * rank);
            row.stud_name = names[rank - 1];
            row.stud_rank = rank;
            row.stud_score = 480 - 25 * rank;
            // The student's own row turns gold.
            row.stud_me = rank == 2 ? "yes" : "no";
            row.playFrom(2);
        }
    });
    // The windows of trouble, as a damaged database or a second app shows them, and the notices of saving.
    const struct {
        const char* name;
        Trouble trouble;
        const char* said;
    } troubles[] = {
        {"trouble_folder", Trouble::UnwritableFolder, ""},
        {"trouble_database", Trouble::DamagedDatabase,
         "velmora-server: The database /home/asha/.local/share/velmora/server/velmora.db is damaged: its log is "
         "garbled. It is left as it was; --set-aside keeps it aside and begins a new one."},
        {"trouble_server", Trouble::ServerCannotStart, "velmora-server: attempt to write a readonly database"},
        {"trouble_open", Trouble::AlreadyOpen, ""},
        {"trouble_server_disk_full", Trouble::ServerCannotStart,
         "The local server cannot start: velmora-server: database or disk is full"},
    };
    // States 2 to 8 belong to the pages written out singly, 7 and 8 of them further down. The five
    // troubles take 9 to 13 and the five notices 14 to 18, so another trouble moves the notices
    // along; their labels stay the same.
    int state = 9;
    // The builders run after this table is gone, so they copy what they need from it. The copied
    // pointer stays good because it points to a string literal.
    for (const auto& [name, trouble, said] : troubles)
        page(name, state++, [this, trouble, said](Layer& layer) {
            layer.add<TroubleWindow>(
                trouble, "/home/asha/.local/share/velmora", said, [this] { jumpTo(1); }, [this] { jumpTo(1); });
        });
    const std::pair<const char*, net::KeptSaves> notices[] = {
        {"saves_waiting", {net::KeptSaves::News::Waiting, 2, true}},
        {"saves_not_on_disk", {net::KeptSaves::News::Waiting, 2, false}},
        {"saves_saved", {net::KeptSaves::News::Saved, 0, true}},
        {"saves_disk_full", {net::KeptSaves::News::DiskFull, 2, true}},
        {"saves_damaged", {net::KeptSaves::News::Damaged, 2, true}}};
    for (const auto& [name, saves] : notices)
        page(name, state++, [saves](Layer& layer) {
            layer.add<ui::Backdrop>(ui::Night);
            layer.add<SaveNotice>().tell(saves);
        });
    page("speed", 8, [](Layer& layer) { layer.add<speedacurcyscrn_mc_766>(); });
    page("friend", 7, [](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Day);
        const QStringList names{"Kabir", "Zoya Khan"};
        // Boxes 230 wide set 250 apart leave a gap of 20 between the two friends.
        for (int index = 0; index < names.size(); ++index)
            layer.add<flobj>(QRectF(160 + 250 * index, 200, 230, 64), index, "", names[index], "").jumpTo(2);
    });
}

} // namespace velmora::drive
