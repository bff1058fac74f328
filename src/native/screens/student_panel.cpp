/*
 * Shows a student's home panel: a card with name, class, coins and belts, and beside it a practice
 * button over a grid of tiles. The constructor draws the card from what it was handed, then
 * refresh() asks the server and draws it again from the full account. Tiles open a further screen
 * or form on the desk, or leave the native side with a code for the app. What refresh() learns
 * about a teacher decides which code practise() sends.
 */
#include "native/screens/student_panel.h"

#include "contracts/kept_progress.h"
#include "native/screens/form.h"
#include "native/screens/study_pages.h"

namespace velmora::native {

StudentPanel::StudentPanel(Desk& desk, Student student, const QString& page)
    : NativeScreen(desk), student_(std::move(student)) {
    const QString greeting = student_.isNew ? "Welcome to Velmora!" : "Welcome back!";
    ui::addPage(
        *this, student_.isExpert ? "Teacher Zone" : greeting, [this] { back(); }, "exit_btn");
    // The card has a holder of its own, so that showCard() can clear and redraw it without
    // touching the tiles.
    card_ = &add();
    // A first card from what is known already. It has no "coins", so showCard() stops before the
    // pills until refresh() has its answer.
    showCard({{"name", student_.name}, {"class_id", student_.classId}});
    addEntries();
    refresh();

    // Any other name, also an empty one, leaves just the panel.
    if (page == "assignments")
        openAssignments(desk, student_.id);
    else if (page == "schoolwork")
        openLearnChapters(desk, student_.id);
}

void StudentPanel::addEntries() {
    auto& practice =
        add<ui::Button>("practice_btn", "Practice", QRectF(262, 82, 510, 72), ui::Primary, "martial-arts-uniform");
    practice.label.setStyle(ui::title(32));
    practice.label.setBox(practice.face.rect());
    practice.onTap([this] { practise(); });
    ui::pulse(practice, 1, 700);

    struct Entry {
        const char* name;
        const char* picture;
        QString words;
        Action open;
    };
    std::vector<Entry> entries;
    // The action keeps `code` as a bare pointer until the tap, so it has to be given string
    // literals, not the data of a temporary string.
    const auto leaveWith = [this](const char* code) { return [this, code] { desk_.leaveWith(code); }; };
    if (student_.isExpert)
        entries.push_back({"worksheet_btn", "page-facing-up", "Worksheet", [this] { openWorksheetChapters(desk_); }});
    else
        entries.push_back({"tasks_btn", "clipboard", "My tasks", [this] { openAssignments(desk_, student_.id); }});
    entries.push_back({"learn_btn", "open-book", "Learn", [this] { openLearnChapters(desk_, student_.id); }});
    entries.push_back({"battle_btn", "crossed-swords", "Live battle", leaveWith("LIVE_BATTLE")});
    entries.push_back({"store_btn", "shopping-bags", "Store", leaveWith("SHOPPING_MALL")});
    entries.push_back({"gifts_btn", "wrapped-gift", "My gifts", leaveWith("MY_GIFTS")});
    entries.push_back({"certificates_btn", "scroll", "Certificates", leaveWith("CERTIFICATES")});
    entries.push_back({"profile_btn", "identification-card", "My profile", leaveWith("MY_PROFILE")});
    // A visiting teacher's phone is not the student's.
    if (!desk_.teacherIsVisiting)
        entries.push_back({"add_account_btn", "people-hugging", desk_.parentType.isEmpty() ? "Add player" : "Add child",
                           [this] { addAccount(); }});

    // Four to a row; a last row that is not full shares the whole row's width, so that the grid has no hole.
    constexpr int columns = 4;
    constexpr double gap = 10;
    constexpr QRectF first{250, 166, 126, 146};
    const int count = static_cast<int>(entries.size());
    // Eight tiles give 8 here, so no box is changed. The seven of a visiting teacher give 4: the
    // last three share 4 * 126 + 3 * 10 = 534, each (534 - 20) / 3 = 171.3 wide. A full last row
    // never reaches the division by inRow, which would be zero.
    const int lastRowStart = count - count % columns;
    for (int index = 0; index < count; ++index) {
        QRectF box = ui::gridCell(index, columns, first, gap);
        if (index >= lastRowStart) {
            const int inRow = count - lastRowStart;
            const double rowWidth = columns * first.width() + (columns - 1) * gap;
            const double width = (rowWidth - (inRow - 1) * gap) / inRow;
            box = QRectF(first.left() + (index - lastRowStart) * (width + gap), box.top(), width, box.height());
        }
        const Entry& entry = entries[static_cast<std::size_t>(index)];
        auto& tile = add<ui::Tile>(entry.name, entry.picture, entry.words, box, ui::accent(index));
        tile.label.setStyle(ui::title(18, ui::white));
        tile.onTap(entry.open);
        ui::popIn(tile, 30 * index);
    }
}

void StudentPanel::showCard(const QJsonObject& account) {
    card_->clear();
    auto& card = card_->add<ui::Panel>(QRectF(16, 80, 222, 388), ui::paper, 24, 5);
    const QString gender = account["gender"].toString();
    const QString name = account["name"].toString();
    // An expert gets the teacher whatever the gender. A missing gender, as on the first card, ends
    // at the tiger.
    const QString picture = student_.isExpert    ? "teacher"
                            : gender == "male"   ? "boy"
                            : gender == "female" ? "girl"
                                                 : "tiger-face";
    card.add<ui::Badge>(picture, around({111, 68}, 108, 108));
    card.addNamed<Text>("name", name.isEmpty() || name == "none" ? "Hello!" : name, QRectF(10, 126, 202, 66),
                        ui::title(25));
    card.addNamed<Text>("class", className(account["class_id"].toString()), QRectF(10, 192, 202, 28), ui::body(20));
    card.addNamed<Text>("code", student_.code, QRectF(10, 220, 202, 26), ui::body(16, ui::muted));
    if (!account.contains("coins"))
        return;

    const int belts = account["belts"].toInt();
    card.addNamed<ui::Pill>("coins", "coin", QString::number(account["coins"].toInteger()), QRectF(16, 262, 190, 48),
                            ui::tint);
    card.addNamed<ui::Pill>("belts", "martial-arts-uniform", QString::number(belts) + (belts == 1 ? " belt" : " belts"),
                            QRectF(16, 320, 190, 48), ui::tint);
    // The button belongs to card_ and not to the paper panel, as it lies outside that panel's box.
    // The next showCard() still clears it, so it follows the latest number of accounts.
    if (const int accounts = account["accounts"].toInt(); accounts > 1 && !desk_.teacherIsVisiting)
        card_
            ->add<ui::Button>("switch_account_btn", "Switch", QRectF(624, 10, 160, 56), ui::paper,
                              "busts-in-silhouette")
            .onTap([this, accounts] { desk_.leaveWith("SWITCH_USER", QString::number(accounts)); });
}

void StudentPanel::refresh() {
    ask(life(), "account", {{"stud_id", student_.id}}, [this](const Answer& account) {
        // On a failure the card drawn before stays, and hasTeacher_ keeps its value.
        if (!account.ok)
            return;
        const QString centre = account.body["centre"].toString();
        hasTeacher_ = !centre.isEmpty() && centre != "none";
        // A copy, to be corrected before it is drawn. Kept coins replace the server's number,
        // while kept belts are added to it: 3 belts from the server and 2 kept ones show as 5.
        QJsonObject shown = account.body;
        // Coins and belts whose saves wait for the server are hers all the same.
        if (const auto coins = kept::coins(student_.id); coins && shown.contains("coins"))
            shown["coins"] = coins->toLongLong();
        if (shown.contains("belts"))
            shown["belts"] = shown["belts"].toInt() + int(kept::belts(student_.id).size());
        showCard(shown);
    });
}

// Both ways close the native screens, but only the first hands over the student's id.
void StudentPanel::practise() {
    // These need their record read again: a teacher may have changed it, and a new expert's still says "signed up".
    if (hasTeacher_ || desk_.teacherIsVisiting || student_.isExpert)
        desk_.leaveWith("STUDENT_SELF_PRACTICE", student_.id);
    else
        desk_.leaveWith("NORMAL_STUDENT_PRACTICE");
}

void StudentPanel::addAccount() {
    // The form belongs to the desk, so it can still be open when this panel has gone. The guard
    // ties the handler, which uses `this`, to the panel's life.
    const auto saved = life().guard([this](const QJsonObject& answer, const auto&) {
        desk_.report("ACCOUNT_ADDED", QString::number(answer["accounts"].toInt()));
        desk_.tell("party-popper", "Player added", "Tap Switch to choose who plays.");
        refresh();
    });
    desk_.open<Form>("account_form", Form::Plan{.picture = "people-hugging",
                                                .heading = "Who else plays here?",
                                                .entries = {{"name", "Their name"}, {"class_id", "1", allClasses()}},
                                                .endpoint = "add_account",
                                                .given = {{"stud_id", student_.id}},
                                                .saved = saved});
}

} // namespace velmora::native
