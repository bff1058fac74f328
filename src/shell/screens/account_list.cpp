/*
 * Shows the accounts held in the registry as a scrolling list and reports the index of the tapped
 * one. The clip plays on from state 1 only if there is an account, and stops on state 3, where a
 * repeating job adds one row at a time until the count is reached. The same zero-based index
 * selects the registry entry, places the row and goes to the callback; only the number on show
 * starts at 1.
 */
#include "shell/screens/account_list.h"

#include "shell/shell_keys.h"
#include "ui/kit.h"

namespace velmora::shell {
namespace {

constexpr QRectF firstRow{20, 0, 560, 78};
constexpr double rowGap = 20;

/// One account: its number, name and class.
class userlistthumbmc final : public ui::Slab {
public:
    explicit userlistthumbmc(int counter)
        : Slab("user" + QString::number(counter + 1), ui::gridCell(counter, 1, firstRow, rowGap), ui::paper, 22) {
        const QString name = key::stud_nameArr[counter];
        const QString classId = key::class_idArr[counter];
        // An empty class, "0" and "none" all mean no class, and the label then stays blank.
        const bool hasClass = !classId.isEmpty() && classId != "0" && classId != "none";
        auto& disc = face.add<ui::Panel>(QRectF(12, 9, 55, 55), ui::accent(counter), 28);
        disc.addNamed<Text>("ntx", QString::number(counter + 1), disc.rect(), ui::title(26, ui::white));
        face.addNamed<Text>("utx", name == "none" ? "New student" : name, QRectF(82, 4, 310, 65), ui::title(24).left());
        face.addNamed<Text>("cls", hasClass ? "Class " + classId : "", QRectF(396, 4, 104, 65),
                            ui::body(20, ui::muted).right());
        auto& arrow = face.add<Drawing>(QRectF(514, 23, 28, 28), [](QPainter& painter, QRectF box) {
            ui::paintGlyph(painter, ui::Glyph::Next, box, ui::violet);
        });
        onHover([&arrow](bool over) {
            if (over)
                ui::shake(arrow);
        });
    }
};

} // namespace

userlist_mc_45::userlist_mc_45(std::function<void(int)> userselected) : userselected_(std::move(userselected)) {
    add<ui::Backdrop>(ui::Day);
    add<ui::Ribbon>("Who is playing?");
    at(1, [this] {
        if (key::numofusers() > 0)
            play();
    });
    stopAt(3);
    during(3, 3, [this](Layer& layer) {
        auto& list = layer.add<ui::ScrollList>(QRectF(100, 88, 600, 392));
        // Counted from zero each time the list is built, since a new list starts without rows.
        rows_ = 0;
        adding_ = layer.every(300, [this, &list] { addUser(list); });
    });
}

void userlist_mc_45::addUser(ui::ScrollList& list) {
    // Taken before the increment and captured by value, so each row reports its own index however
    // far rows_ has moved on.
    const int counter = rows_++;
    auto& row = list.content.add<userlistthumbmc>(counter);
    row.onTap([this, counter] { userselected_(counter); });
    ui::slideIn(row, {counter % 2 == 0 ? -500.0 : 500.0, 0}, 700);
    list.fitContent(rowGap);
    // Tested after adding: with three accounts the third call makes rows_ 3 and ends the job. The
    // check in state 1 matters here, as the first row is added without asking whether there is
    // one.
    if (rows_ >= key::numofusers())
        adding_.cancel();
}

} // namespace velmora::shell
