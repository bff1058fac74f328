/*
 * Builds a dialog from a Plan and sends what was entered to the plan's endpoint. The constructor
 * lays out the rows and files each widget by its entry's name in fields_ or choices_, where
 * fillFromAccount() and submit() look it up. A successful save closes the form; a failed one shows
 * the error and leaves it open.
 */
#include "native/screens/form.h"

namespace velmora::native {
namespace {

constexpr double entryGap = 12;
constexpr int longestEntry = 60;

} // namespace

QString className(const QString& classId) {
    if (classId.startsWith("pp"))
        return "PP " + classId.mid(2);
    return toNumber(classId) > 0 ? "Class " + classId : QString();
}

std::vector<Option> allClasses() {
    std::vector<Option> classes;
    for (const QString& id : QString("pp1 pp2 1 2 3 4 5 6 7 8 9 10").split(' '))
        classes.push_back({id, className(id)});
    return classes;
}

// Needs at least one option, whose words are shown at first. If `first` is unknown, that option
// stays chosen.
Stepper::Stepper(const QString& name, QRectF box, std::vector<Option> options, const QString& first)
    : Panel(box, ui::tint, 28), options_(std::move(options)),
      words_(addNamed<Text>("value", options_.front().words, rect().adjusted(56, 0, -56, 0), ui::title(21))) {
    setObjectName(name);
    choose(first);
    // Adding size - 1 steps back without a negative index: with 12 options, 3 becomes (3 + 11) %
    // 12 = 2, and 0 becomes 11. onStep follows a tap only, not a choose() from code.
    const auto addStep = [this](const char* stepName, ui::Glyph glyph, double x, std::size_t step) {
        add<ui::RoundButton>(stepName, glyph, QRectF(x, 2, 50, 53), ui::violet).onTap([this, step] {
            choose(options_[(index_ + step) % options_.size()].value);
            if (onStep)
                onStep();
        });
    };
    addStep("previous", ui::Glyph::Back, 3, options_.size() - 1);
    addStep("next", ui::Glyph::Next, box.width() - 53, 1);
}

void Stepper::choose(const QString& value) {
    if (const auto found = std::ranges::find(options_, value, &Option::value); found != options_.end()) {
        index_ = found - options_.begin();
        words_.setText(found->words);
    }
}

Form::Form(Desk& desk, Plan plan) : NativeScreen(desk), plan_(std::move(plan)) {
    auto& dialog = add<ui::Dialog>(plan_.picture, plan_.heading, 700);
    const std::vector<Entry>& entries = plan_.entries;
    // With an odd number of entries the first has a row to itself.
    if (entries.size() % 2 == 1)
        addRow(dialog, {&entries.front()});
    // Starts at 1 for an odd count and at 0 for an even one, so that the rest pairs up: five
    // entries give the rows 0, then 1 and 2, then 3 and 4.
    for (std::size_t index = entries.size() % 2; index < entries.size(); index += 2)
        addRow(dialog, {&entries[index], &entries[index + 1]});
    // The row for the error is there from the start, empty, so submit() only has to set its text.
    message_ = &dialog.card.addNamed<Text>("message", "", dialog.addRow(24), ui::body(18, ui::red));
    dialog.addButton("save_btn", "Save").onTap([this] { submit(); });
    dialog.addButton("cancel_btn", plan_.cancelWords, ui::Quiet).onTap([this] { back(); });
}

void Form::addRow(ui::Dialog& dialog, const std::vector<const Entry*>& row) {
    const auto count = static_cast<double>(row.size());
    const auto cell = [&row, count](QRectF line, std::size_t index) {
        const QRectF first(line.topLeft(), QSizeF((line.width() - (count - 1) * entryGap) / count, line.height()));
        return ui::gridCell(static_cast<int>(index), static_cast<int>(row.size()), first, entryGap);
    };
    // One caption is enough to give the row a caption line, which keeps the entries beneath it
    // level.
    if (std::ranges::any_of(row, [](const Entry* entry) { return !entry->caption.isEmpty(); })) {
        const QRectF line = dialog.addRow(26);
        for (std::size_t index = 0; index < row.size(); ++index)
            dialog.card.add<Text>(row[index]->caption, cell(line, index).adjusted(12, 0, 0, 0),
                                  ui::title(17, ui::muted).left());
    }
    const QRectF line = dialog.addRow(56);
    for (std::size_t index = 0; index < row.size(); ++index)
        addEntry(dialog, *row[index], cell(line, index));
}

void Form::addEntry(ui::Dialog& dialog, const Entry& entry, QRectF box) {
    if (!entry.options.empty()) {
        choices_[entry.name] = &dialog.card.add<Stepper>(entry.name, box, entry.options, entry.hint);
        return;
    }
    auto& field = dialog.card.add<ui::TextField>(entry.name, box, entry.hint);
    field.input.setMaximumLength(entry.isPhoneNumber ? 10 : longestEntry);
    if (entry.isPhoneNumber)
        field.input.allowOnlyDigits();
    fields_[entry.name] = &field;
}

void Form::fillFromAccount(const QString& studentId) {
    ask(life(), "account", {{"stud_id", studentId}}, [this](const Answer& account) {
        const TextInput* typing = ui::fieldWithKeyboard(*this);
        const TextInput* filledUnderCaret = nullptr;
        // Text typed before the answer came is kept, and "none" counts as nothing known.
        for (const auto& [name, field] : fields_.asKeyValueRange())
            if (const QString known = account.body[name].toString(); field->text().isEmpty() && known != "none") {
                field->input.setText(known);
                if (&field->input == typing)
                    filledUnderCaret = typing;
            }
        // The caret moves on from what the account filled, to what is still to be typed.
        if (filledUnderCaret)
            ui::readyForTyping(*this, filledUnderCaret);
        for (const auto& [name, choice] : choices_.asKeyValueRange())
            choice->choose(account.body[name].toString());
    });
}

void Form::back() {
    // plan_ is still read after remove(), here and in submit(), so the form has to live until the
    // handler returns.
    remove();
    if (plan_.cancelled)
        plan_.cancelled();
}

void Form::submit() {
    QHash<QString, QString> entered;
    // A copy, so that another try after a failure starts from the given pairs and sends no entry
    // twice.
    net::Pairs pairs = plan_.given;
    for (const Entry& entry : plan_.entries) {
        // Has to test the same thing as addEntry(): for a name filed in the other map, QHash's
        // operator[] gives a null pointer.
        entered[entry.name] = entry.options.empty() ? fields_[entry.name]->text() : choices_[entry.name]->value();
        pairs.emplace_back(entry.name, entered[entry.name]);
    }

    auto& cover = add<ui::WaitingCover>("Saving..");
    save(life(), plan_.endpoint, pairs, [this, &cover, entered](const Answer& answer) {
        cover.remove();
        if (answer.ok) {
            remove();
            if (plan_.saved)
                plan_.saved(answer.body, entered);
            return;
        }
        message_->setText(answer.error);
        ui::shake(*message_);
        if (plan_.failed)
            plan_.failed();
    });
}

} // namespace velmora::native
