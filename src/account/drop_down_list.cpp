#include "account/drop_down_list.h"

namespace velmora {
namespace {

constexpr int closed = 2, open = 3;

struct Variant {
    const char* picture;
    const char* heading;
    int columns;
    double rowHeight;
    QSizeF gap;
    const char* rowPrefix;
    bool hasIds;
    /// A list with a scroll bar; the others are dragged as a whole and spring back.
    bool scrollBar;
};

/// In the order of `DropDown`.
constexpr Variant variants[] = {
    {"world-map", "Choose your state", 3, 52, {12, 10}, "", true, false},
    {"cityscape", "Choose your city", 3, 52, {15, 8}, "", false, true},
    {"memo", "Choose your grade", 2, 54, {12, 8}, "", false, true},
    {"sports-medal", "Your olympiad result", 1, 54, {0, 8}, "", false, true},
    {"school", "Choose your class", 3, 52, {12, 10}, "Class ", true, false},
};

constexpr QRectF sheetBox{60, 52, 680, 420};
// Under the sheet's heading. A list taller than this keeps a strip at its right for its bar or mark, clear of the
// rows, and the rows stay in the middle of what is left.
constexpr QRectF windowBox{24, ui::Sheet::top, 632, 304};
constexpr double barRoom = 60;
constexpr double pullLimit = 100;

} // namespace

dd_listmc::dd_listmc(DropDown kind, QRectF box) : Clip(box), kind_(kind) {
    during(closed, open, [this](Layer& layer) { buildClosed(layer); });
    during(open, open, [this](Layer& layer) { buildOpen(layer); });
    stopAt(closed, [this] {
        btn->label.setText(stitle);
        btn->setAvailable(openable_);
    });
    stopAt(open);
}

void dd_listmc::setOpenable(bool openable) {
    openable_ = openable;
    if (btn)
        btn->setAvailable(openable);
}

void dd_listmc::buildClosed(Layer& layer) {
    btn = layer.add<ui::Button>("btn", stitle, rect(), ui::tint);
    btn->label.setObjectName("selected_txt");
    btn->label.setStyle(ui::body(19).left());
    btn->face.add<Drawing>(
        QRectF(rect().width() - 40, rect().height() / 2 - 12, 24, 24),
        [](QPainter& painter, QRectF area) { ui::paintGlyph(painter, ui::Glyph::Down, area, ui::ink); });
    btn->onTap([this] { jumpTo(open); });
}

void dd_listmc::buildOpen(Layer& layer) {
    const Variant& variant = variants[int(kind_)];
    // The open list lies over the whole stage, above everything else of its owner.
    for (Node* node = this; node && node->parentNode(); node = node->parentNode()) {
        node->raise();
        if (dynamic_cast<Layer*>(node->parentNode()))
            break;
    }
    const QStringList entries = sstr.split(',');
    const QStringList ids = sidstr.split(',');
    const auto rows = static_cast<double>((entries.size() + variant.columns - 1) / variant.columns);
    const double rowsHeight = rows * (variant.rowHeight + variant.gap.height()) - variant.gap.height();
    const bool overflows = rowsHeight > windowBox.height();

    // A short list gets a short sheet, in the middle of the stage below the room that its picture takes.
    const double fitted = std::min(rowsHeight, windowBox.height());
    const double sheetHeight = sheetBox.height() - windowBox.height() + fitted;
    const QRectF box(sheetBox.left(), std::max(sheetBox.top(), (stageRect.height() - sheetHeight) / 2 + 22),
                     sheetBox.width(), sheetHeight);
    auto& sheet = layer.add(QRectF(mapFromScene(QPointF()), stageRect.size()));
    auto& card = sheet.add<ui::Sheet>(box, variant.picture, variant.heading).card;
    card.setBlocking();

    ui::ScrollList::Options options;
    options.overshoot = variant.scrollBar ? 0 : pullLimit;
    QRectF window = windowBox.adjusted(0, 0, 0, fitted - windowBox.height());
    if (overflows && variant.scrollBar)
        window.setWidth(window.width() - barRoom);
    // A list that is dragged shows a slim mark at its right edge instead of a bar.
    const double rowsWidth = window.width() - (overflows && !variant.scrollBar ? 16 : 0);
    auto& lm = card.addNamed<ui::ScrollList>("lm", window, options);
    auto& container = lm.content;
    container.setObjectName("container");

    // The rows share the window's width.
    const QSizeF rowSize((rowsWidth - (variant.columns - 1) * variant.gap.width()) / variant.columns,
                         variant.rowHeight);
    const QRectF first(QPointF(0, 0), rowSize);
    for (int index = 0; index < entries.size(); ++index) {
        const QRectF place = first.translated(index % variant.columns * (rowSize.width() + variant.gap.width()),
                                              index / variant.columns * (rowSize.height() + variant.gap.height()));
        auto& row = container.add<ui::Button>("ddclip" + QString::number(index), variant.rowPrefix + entries[index],
                                              place, ui::Quiet);
        row.label.setStyle(ui::title(18));
        row.label.setObjectName("list_txt");
        const QString id = variant.hasIds ? ids.value(index) : QString();
        row.onTap([this, entry = entries[index], id] { pick(entry, id); });
    }
    lm.fitContent(0);
    if (variant.scrollBar)
        card.addNamed<ui::ScrollBar>("scrollbar",
                                     QRectF(windowBox.right() - 48, windowBox.top(), 48, windowBox.height()), lm);
}

void dd_listmc::pick(const QString& entry, const QString& id) {
    stitle = entry;
    if (variants[int(kind_)].hasIds)
        sid = id;
    jumpTo(closed);
    if (picked_)
        picked_();
}

} // namespace velmora
