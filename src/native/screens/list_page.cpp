/*
 * Fills a scrolling list from a server answer. fetch() shows a waiting card, then either an error
 * card with a retry button or a list whose rows the filler adds through addRow(). ListPage sets
 * such a list under a page title.
 */
#include "native/screens/list_page.h"

namespace velmora::native {

FetchedList::FetchedList(QRectF box, QString whenEmpty, Filler fill)
    : Node(box), whenEmpty_(std::move(whenEmpty)), fill_(std::move(fill)) {}

void FetchedList::fetch(const QString& endpoint, const net::Pairs& pairs) {
    clear();
    // The wait owns the request, so that a later fetch takes its place.
    auto& wait = showCard("", "Just a moment..");
    wait.add<ui::Spinner>(around({wait.rect().center().x(), 62}, 76, 76));
    ask(wait.life(), endpoint, pairs, [this, endpoint, pairs](const Answer& answer) {
        clear();
        if (!answer.ok) {
            auto& retry = add<ui::Button>("retry_btn", "Try again", around({size().width() / 2, 280}, 220, 58));
            retry.onTap([this, endpoint, pairs] { fetch(endpoint, pairs); });
            showCard("cloud-with-rain", answer.error);
            return;
        }
        // list_ has to be set before the filler runs, since addRow() adds to it, and the height is
        // fitted once the rows are in.
        list_ = addNamed<ui::ScrollList>("list", rect());
        fill_(*this, answer.body);
        list_->fitContent();
        if (list_->content.childNodes().empty())
            showCard("seedling", whenEmpty_);
    });
}

ui::Panel& FetchedList::showCard(const QString& picture, const QString& words) {
    return add<ui::NoteCard>(picture, words, QPointF(size().width() / 2, 134));
}

ui::Slab& FetchedList::addRow(const Row& row) {
    // The row's place is the number of children so far, so anything else the filler adds to the
    // content takes up a place too.
    const int index = static_cast<int>(list_->content.childNodes().size());
    const QRectF box = ui::gridCell(index, 1, {0, 0, size().width() - 12, 76}, 8);
    auto& slab = list_->content.add<ui::Slab>(row.name, box, ui::paper);
    // On a whole page the box is 660 - 12 = 648 wide, which leaves 558 for the text, or 458 with a
    // spare of 100.
    const double width = box.width() - 90 - row.spare;
    slab.face.add<ui::Badge>(row.picture, QRectF(10, 8, 55, 55), ui::tint);
    slab.face.addNamed<Text>("title", row.title, QRectF(78, 4, width, row.detail.isEmpty() ? 63 : 38),
                             ui::title(21).left());
    slab.face.addNamed<Text>("detail", row.detail, QRectF(78, 40, width, 26), ui::body(17, ui::muted).left());
    return slab;
}

ListPage::ListPage(Desk& desk, const QString& heading, const QString& whenEmpty, FetchedList::Filler fill, QRectF box)
    : NativeScreen(desk), ribbon(ui::addPage(*this, heading, [this] { back(); }).ribbon),
      list(add<FetchedList>(box, whenEmpty, std::move(fill))) {}

} // namespace velmora::native
