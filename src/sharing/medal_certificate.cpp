/*
 * Makes certificates for medals and toppers, a pop-up with another student's certificate, and a
 * framed count. The medal clip steps through pairs of states: the first writes the sheet from the
 * registry's values, the second rests and runs the holder's action on the finished sheet. The
 * pop-up asks for its picture at state 3 and rests there until the load succeeds, which takes it
 * to state 5, where its two buttons pass their call names and ids to `browserHost`.
 */
#include "sharing/medal_certificate.h"

#include "registry/keys/contests.h"
#include "registry/keys/navigation.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "ui/kit.h"

namespace velmora {
namespace {

struct MedalLook {
    const char* label;
    const char* medal;
    const char* picture;
    QColor colour;
};

constexpr MedalLook looks[] = {
    {"bm", "Bronze", "3rd-place-medal", ui::orange},
    {"sm", "Silver", "2nd-place-medal", ui::blue},
    {"gm", "Gold", "1st-place-medal", QColor(0x9A, 0x6B, 0x00)},
    {"ct", "City Toper", "trophy", ui::green},
    {"st", "State Toper", "trophy", ui::violet},
    {"nt", "National Toper", "crown", ui::red},
};

// A label's first state writes the sheet and its second rests. The six looks therefore start at 2,
// 4, 6, 8, 10 and 12, and a row put in the middle of `looks` moves the states after it.
constexpr int statesPerLabel = 2;

bool isMedal(const QString& medal) {
    return medal == "Bronze" || medal == "Silver" || medal == "Gold";
}

} // namespace

// The result is rich text, so each inserted value is escaped. Places that are unset are skipped:
// with a school and a state but no city, the first line is "Studying in school, state". With no
// place known that line goes altogether.
QString medalMessage(const QString& medal) {
    QStringList places;
    for (const TextKey& place : {key::cert_school, key::cert_city, key::cert_state})
        if (!place.isUnset())
            places << place().toHtmlEscaped();
    const QString studying = places.isEmpty() ? QString() : "Studying in " + places.join(", ") + "<br>";
    // One `arg` call with all five values fills the markers in a single pass, so a chapter name
    // that holds "%4" is not filled in again.
    return studying + QString("has achieved National Olympiad <b>%1%2</b> in %3<br>( %4 ) in class %5 Mathematics.")
                          .arg(medal.toHtmlEscaped(), isMedal(medal) ? " Medal" : "",
                               key::selectedChapter().toHtmlEscaped(), key::stt().toHtmlEscaped(),
                               key::class_id().toHtmlEscaped());
}

achieved_medalsmc_699::achieved_medalsmc_699(Action createfbimage) {
    int first = 2;
    for (const MedalLook& look : looks) {
        label(look.label, first);
        // `look` refers to a row of the static table, so it still holds when the sequence runs,
        // after this loop has ended.
        during(first, first + statesPerLabel - 1, [this, &look](Layer& layer) {
            sheet_ = layer.addNamed<certmc_786>("certmc", "Certificate of Achievement", look.colour);
            sheet_->emblem.add<Picture>(look.picture, around(sheet_->emblem.rect().center(), 96, 96));
            const QString medal = key::medal();
            sheet_->belt_txt.setText(isMedal(medal) ? medal + " Medal" : medal);
            sheet_->writeName();
            // Three lines, where a belt's message has two: the room of the unused tuition line is theirs.
            sheet_->msg_txt.setBox(QRectF(40, 344, 720, 112));
            sheet_->msg_txt.setRichText(medalMessage(medal));
            sheet_->date_txt.setText(certificateDate());
        });
        stopAt(first + 1, createfbimage);
        first += statesPerLabel;
    }
}

showcertmc_378::showcertmc_378(Action certClosed) {
    during(2, 5, [this, certClosed](Layer& layer) {
        layer.add<ui::Scrim>();
        auto& imgclip = layer.addNamed<Picture>("imgclip", "", QRectF(150, 40, 500, 330));
        auto& close = layer.add<ui::CloseButton>("close_btnmc", ui::RoundButton::topRight);
        close.onTap([this, certClosed] {
            jumpTo(1);
            if (certClosed)
                certClosed();
        });
        auto& waiting = layer.add<ui::Panel>(around({400, 205}, 340, 150), ui::paper, 26, 6);
        waiting.add<ui::Spinner>(around({170, 52}, 64, 64));
        waiting.add<Text>("Getting the certificate ready..", QRectF(16, 92, 308, 44), ui::title(20));
        at(5, [&waiting] { waiting.hide(); });
        // An unset path or a failed load leaves the clip at state 3 with the waiting panel up; the
        // close button, there from state 2, is the way out.
        at(3, [this, &imgclip] {
            if (!key::cer_path.isUnset())
                imgclip.load(key::cer_path(), [this](bool loaded) {
                    if (loaded)
                        jumpTo(5);
                });
        });
    });
    during(5, 5, [this](Layer& layer) {
        const auto addButton = [this, &layer](const char* name, const QString& words, double x, QColor colour, int ms,
                                              const char* call) {
            auto& button = layer.add<ui::Button>(name, words, QRectF(x, 388, 300, 80), colour);
            button.label.setStyle(ui::title(20, colour == ui::Primary ? ui::ink : ui::white));
            ui::slideIn(button, {900, 0}, ms);
            button.onTap([this, call] {
                if (browserHost)
                    browserHost(call, key::stud_id(), key::cer_id());
            });
        };
        addButton("congratulate_btnmc", "Congratulate \n" + key::cer_name() + "!", 60, ui::Primary, 600,
                  "congratulate_lovedones");
        addButton("sharethisach_btnmc", "Share " + key::cer_name() + "'s\nAchievement!", 440, ui::blue, 900,
                  "sharecertificate_lovedones");
    });
    stopAt(3);
    stopAt(5);
}

// `number_` is a reference and must be bound here, before the panel exists. The z value then keeps
// the count above the panel added after it.
awmc_252::awmc_252() : Node(QRectF(0, 0, 56, 56)), number_(addNamed<Text>("sn", "", rect(), ui::title(22))) {
    number_.setZValue(1);
    add<ui::Panel>(rect().adjusted(3, 3, -3, -3), ui::paper, 28).setOutline(ui::gold, 4);
}

// A negative count shows as 0.
void awmc_252::setNum(int count) {
    number_.setText(QString::number(std::max(count, 0)));
}

} // namespace velmora
