#pragma once

#include "native/desk.h"
#include "ui/kit.h"

namespace velmora::native {

/// One value of a choice: what is sent, and what is shown.
struct Option {
    QString value;
    QString words;
};

/// "PP 1" or "Class 7"; empty for a student without a class.
QString className(const QString& classId);
std::vector<Option> allClasses();

/// Steps through a few options with a button at either end.
class Stepper final : public ui::Panel {
public:
    Stepper(const QString& name, QRectF box, std::vector<Option> options, const QString& first);

    QString value() const { return options_[index_].value; }
    /// An unknown value changes nothing.
    void choose(const QString& value);
    Action onStep;

private:
    std::vector<Option> options_;
    std::size_t index_ = 0;
    Text& words_;
};

/// A dialog of entries, two in a row, that is saved to one endpoint. A failure is shown, and the user can try again.
class Form final : public NativeScreen {
public:
    struct Entry {
        /// The pair it is sent as.
        QString name;
        /// The placeholder of a typed entry, or the first value of a choice.
        QString hint;
        std::vector<Option> options;
        bool isPhoneNumber = false;
        /// Names the entry above it, where a placeholder cannot, as for a choice.
        QString caption;
    };

    struct Plan {
        QString picture;
        QString heading;
        std::vector<Entry> entries;
        QString endpoint;
        net::Pairs given;
        /// Called after the form has closed, with the answer and what was entered.
        std::function<void(const QJsonObject& answer, const QHash<QString, QString>& entered)> saved;
        Action cancelled;
        Action failed;
        QString cancelWords = "Cancel";
    };

    Form(Desk& desk, Plan plan);

    /// Fills the entries that are still untouched from the student's account.
    void fillFromAccount(const QString& studentId);
    void back() override;

private:
    void addRow(ui::Dialog& dialog, const std::vector<const Entry*>& row);
    void addEntry(ui::Dialog& dialog, const Entry& entry, QRectF box);
    void submit();

    Plan plan_;
    QHash<QString, ui::TextField*> fields_;
    QHash<QString, Stepper*> choices_;
    Text* message_;
};

} // namespace velmora::native
