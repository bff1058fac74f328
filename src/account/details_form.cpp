/*
 * Asks for the details that go on a certificate and saves them on the server. The pages are frames
 * of one clip: name leads to place, and saving from the place or the marks page leads to the
 * waiting frame. Pages hand their values on through the registry keys, from which they are filled
 * and from which the request is built, so a page must store its fields before it saves. Every save
 * ends in saved(), which returns to the page it came from or goes to frame 1 and plays the
 * certificate on.
 */
#include "account/details_form.h"

#include "account/indian_places.h"
#include "contracts/sharing.h"
#include "platform/net/net.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"

namespace velmora {
namespace {

// Frame numbers of the clip. Frame 1 has no page here; a save that succeeds goes back to it.
constexpr int namePage = 2, placePage = 3, marksPage = 4, waiting = 5;
constexpr const char* prompt = "Click here";
constexpr const char* selectState = "Select State";
constexpr const char* selectCity = "Select City";
constexpr const char* selectGrade = "Select Grade";

/// What the student gave, with a prompt or a placeholder standing for nothing.
QString given(const QString& text) {
    // Trimmed first, so " Delhi " gives "Delhi", while blanks alone, "Click here" and "Select
    // City" all give "none".
    const QString trimmed = text.trimmed();
    for (const char* placeholder : {prompt, selectState, selectCity, selectGrade})
        if (trimmed == placeholder)
            return "none";
    return trimmed.isEmpty() ? "none" : trimmed;
}

QString shownOr(const TextKey& value, const QString& placeholder) {
    return value.isUnset() ? placeholder : value();
}

// Reads the keys and not the fields on the page, so what was typed must be in the keys by the time
// save() runs.
net::Request detailsSave() {
    const net::Pairs pairs{{"stud_id", key::stud_id},         {"cert_name", key::cert_name},
                           {"cert_gender", key::cert_gender}, {"cert_school", key::cert_school},
                           {"cert_state", key::cert_state},   {"cert_city", key::cert_city}};
    return net::Form("savestudentdetails.php", pairs).alsoInQuery().asXml();
}

QString joined(const auto& rows) {
    QStringList texts;
    for (const char* row : rows)
        texts << row;
    // The comma parts the rows, so the text of a row must not contain one.
    return texts.join(',');
}

void feed(dd_listmc& list, const QString& title, const QString& rows, const QString& ids = {}) {
    list.stitle = title;
    list.sstr = rows;
    list.sidstr = ids;
    list.jumpTo(2);
}

} // namespace

pdmcz_789::pdmcz_789() : Clip(stageRect) {
    during(namePage, namePage, [this](Layer& layer) { buildNamePage(layer); });
    during(placePage, placePage, [this](Layer& layer) { buildPlacePage(layer); });
    during(marksPage, marksPage, [this](Layer& layer) { buildMarksPage(layer); });
    // Kept because save() ties its request to this layer.
    waiting_ = during(waiting, waiting, [this](Layer& layer) {
        layer.add<ui::WaitingCover>("Saving..");
        // A save that is not answered leaves the page to be saved again, or left.
        layer.after(ui::replyPatienceMs, [this] { saved(false, ui::noAnswer); });
    });
    // The clip rests on each page until a button, a reply or the timer moves it.
    for (int page : {namePage, placePage, marksPage, waiting})
        stopAt(page);
}

ui::TextField& pdmcz_789::addField(ui::Dialog& dialog, const QString& name, const QString& caption,
                                   const QString& value) {
    const QRectF row = dialog.addRow(56);
    dialog.card.add<Text>(caption, QRectF(row.x(), row.y(), 120, row.height()), ui::title(18).left());
    auto& field = dialog.card.add<ui::TextField>(name, row.adjusted(124, 0, 0, 0), prompt);
    field.input.setMaximumLength(60);
    // "none" is what given() stores for an empty field, so it is turned back into an empty one
    // here.
    field.input.setText(value == "none" ? QString() : value);
    return field;
}

void pdmcz_789::buildNamePage(Layer& layer) {
    const bool fullDetails = key::showUpgrade();
    auto& dialog = layer.add<ui::Dialog>("scroll", "Your certificate", 560);
    stname = addField(dialog, "stname", "Name", key::cert_name());
    school_txt = addField(dialog, "school_txt", "School", key::cert_school());
    if (fullDetails) {
        auto& gclip = dialog.card.addNamed("gclip", dialog.addRow(58));
        const QRectF half(0, 0, gclip.size().width() / 2 - 6, 58);
        auto& male = gclip.add<ui::TickBox>("mck", "Boy", half, "boy");
        auto& female = gclip.add<ui::TickBox>("fck", "Girl", half.translated(half.width() + 12, 0), "girl");
        // Any value that is set but is not "male" ticks the girl's box.
        if (!key::cert_gender.isUnset())
            (key::cert_gender == "male" ? male : female).setTicked(true);
        // The number chosen follows the order of this list, so 0 means the boy's box. The gender
        // is stored at the tap, while name and school wait for Next.
        ui::TickBox::group({&male, &female}, [](int chosen) { key::cert_gender = chosen == 0 ? "male" : "female"; });
    }
    dialog.addButton("next_btnmc", "Next").onTap([this] {
        key::cert_name = given(stname->input.text());
        key::cert_school = given(school_txt->input.text());
        jumpTo(placePage);
    });
}

void pdmcz_789::buildPlacePage(Layer& layer) {
    const bool fullDetails = key::showUpgrade();
    // Without the full details the page holds no lists: it shows what goes on the certificate before it is saved.
    auto& dialog = layer.add<ui::Dialog>(fullDetails ? "world-map" : "scroll",
                                         fullDetails ? "Where do you live?" : "Is this right?", 560);
    if (fullDetails) {
        const QRectF stateRow = dialog.addRow(56);
        const QRectF cityRow = dialog.addRow(56);
        dd_state = dialog.card.addNamed<dd_listmc>("dd_state", DropDown::dd_listmc_state_796, stateRow);
        dd_city = dialog.card.addNamed<dd_listmc>("dd_city", DropDown::dd_listmc_city_792, cityRow);
        QStringList names, ids;
        for (const IndianState& state : indianStates) {
            names << state.name;
            // Taken after the name is added, so ids start at 1: the first state gets "1".
            // getcities() passes this id to citiesOfState(), so the two must count alike.
            ids << QString::number(names.size());
        }
        feed(*dd_state, shownOr(key::cert_state, selectState), names.join(','), ids.join(','));
        dd_state->onPick([this] { getcities(dd_state->sid); });
        // Its rows come with a state's pick.
        dd_city->setOpenable(false);
        // Shows the city already held, though there are no rows to pick from yet.
        feed(*dd_city, shownOr(key::cert_city, selectCity), {});
    } else {
        dialog.addMessage(QString("%1\n%2").arg(shownOr(key::cert_name, "No name given"),
                                                shownOr(key::cert_school, "No school given")),
                          "summary_txt");
        dialog.addMessage("These go on your certificate.");
    }
    msg_txt = dialog.card.addNamed<Text>("msg_txt", "", dialog.addRow(24), ui::body(18, ui::red));
    // Stores the picks before leaving, so that this page shows them again when the student comes
    // back.
    dialog.addButton("back_btnmc", "Back", ui::Quiet).onTap([this] {
        keepPlace();
        jumpTo(namePage);
    });
    dialog.addButton("savedetails_btnmc1", "Save").onTap([this] {
        keepPlace();
        save();
    });
}

void pdmcz_789::buildMarksPage(Layer& layer) {
    auto& dialog = layer.add<ui::Dialog>("1st-place-medal", "Marks and olympiad", 620);
    marks_txt = addField(dialog, "marks_txt", "Marks", key::cert_marks());
    // Rows no taller than a tap needs, so that the card and its badge fit on the stage.
    const QRectF gradeRow = dialog.addRow(ui::tapSize);
    const QRectF olympiadRow = dialog.addRow(ui::tapSize);
    const QRectF ranksRow = dialog.addRow(52);
    dd_grade = dialog.card.addNamed<dd_listmc>("dd_grade", DropDown::dd_listmc_grademc_800, gradeRow);
    dd_olympiad = dialog.card.addNamed<dd_listmc>("dd_olympiad", DropDown::dd_listmc_olympiadmc_799, olympiadRow);
    feed(*dd_grade, shownOr(key::cert_grade, selectGrade), joined(gradeRows));
    feed(*dd_olympiad, shownOr(key::cert_olympiad, noOlympiad), joined(olympiadRows));
    dd_olympiad->onPick([this] { checkranks(); });

    snmc = dialog.card.addNamed("snmc", ranksRow);
    const QRectF half(0, 0, ranksRow.width() / 2 - 6, ranksRow.height());
    srank_txt = snmc->add<ui::TextField>("srank_txt", half, "State rank");
    nrank_txt = snmc->add<ui::TextField>("nrank_txt", half.translated(half.width() + 12, 0), "National rank");
    for (auto [field, value] :
         {std::pair{srank_txt, key::cert_olympiad_srank}, {nrank_txt, key::cert_olympiad_nrank}}) {
        // Ranks are digits only; "none" stands in the key when there is no rank.
        field->input.allowOnlyDigits();
        field->input.setText(value.isUnset() ? QString() : value());
    }
    // Sets the rank fields' visibility for the olympiad already held, since onPick covers only
    // later picks.
    checkranks();

    dialog.addButton("savedetails_btnmc", "Save").onTap([this] {
        key::cert_marks = given(marks_txt->input.text());
        key::cert_grade = given(dd_grade->stitle);
        // Stored as it stands, without given(), so that noOlympiad can be shown and compared again
        // when the page is next built.
        key::cert_olympiad = dd_olympiad->stitle;
        // Ranks typed before the student went back to noOlympiad are still in the hidden fields,
        // so they must not be read then.
        const bool tookPart = dd_olympiad->stitle != noOlympiad;
        key::cert_olympiad_srank = tookPart ? given(srank_txt->input.text()) : "none";
        key::cert_olympiad_nrank = tookPart ? given(nrank_txt->input.text()) : "none";
        save();
    });
}

// Runs at each pick of a state. The title goes back to the prompt, so a city of the state picked
// before is not kept: unless a new one is picked, given() makes it "none".
void pdmcz_789::getcities(const QString& id) {
    if (!dd_city)
        return;
    dd_city->setVisible(true);
    dd_city->setOpenable(true);
    feed(*dd_city, selectCity, citiesOfState(id).join(','));
}

void pdmcz_789::checkranks() {
    if (snmc && dd_olympiad)
        snmc->setVisible(dd_olympiad->stitle != noOlympiad);
}

void pdmcz_789::keepPlace() {
    // Without the full details, the state and city held stay as they are.
    if (!dd_state || !dd_city)
        return;
    // A list still showing its prompt is stored as "none".
    key::cert_state = given(dd_state->stitle);
    key::cert_city = given(dd_city->stitle);
}

void pdmcz_789::save() {
    // Must be read before the jump, after which state() would give the waiting frame and a failed
    // save would have no page to return to.
    savedFrom_ = state();
    jumpTo(waiting);
    net::save(*waiting_, detailsSave(), [this](const net::Reply& reply) {
        // A full disk gets a message of its own; the return keeps saved() from running a second
        // time for the same reply.
        if (reply.serverDiskFull())
            return saved(false, ui::diskFull("Save"));
        saved(reply.fields(",").success());
    });
}

void pdmcz_789::saved(bool accepted, const QString& why) {
    if (!accepted) {
        // The jump comes before the message: buildPlacePage() makes msg_txt empty, so a text set
        // earlier would be lost when the page is built again.
        jumpTo(savedFrom_);
        if (msg_txt)
            msg_txt->setText(why);
        return;
    }
    jumpTo(1);
    // The certificate may not be on the stage; the details are saved either way.
    if (Clip* certificate = key::certificatemc.clip())
        certificate->playFrom("dfcex");
}

} // namespace velmora
