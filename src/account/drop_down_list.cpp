#include "account/drop_down_list.h"

namespace velmora {
namespace {

constexpr int closed = 2, open = 3;

struct Variant {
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
    {3, 52, {12, 10}, "", true, false}, {3, 52, {15, 8}, "", false, true},        {1, 54, {0, 8}, "", false, true},
    {1, 54, {0, 8}, "", false, true},   {3, 52, {12, 10}, "Class ", true, false},
};

constexpr QRectF sheetBox{60, 40, 680, 420};
constexpr QRectF windowBox{16, 16, 648, 388};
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
    auto& sheet = layer.add(QRectF(mapFromScene(QPointF()), stageRect.size()));
    sheet.add<ui::Scrim>();
    auto& card = sheet.add<ui::Panel>(sheetBox, ui::paper, 24, 6);
    card.setBlocking();

    ui::ScrollList::Options options;
    options.overshoot = variant.scrollBar ? 0 : pullLimit;
    QRectF window = windowBox;
    if (variant.scrollBar)
        window.setWidth(window.width() - 52);
    auto& lm = card.addNamed<ui::ScrollList>("lm", window, options);
    auto& container = lm.content;
    container.setObjectName("container");

    const QStringList entries = sstr.split(',');
    const QStringList ids = sidstr.split(',');
    // The rows share the window's width.
    const QSizeF rowSize((window.width() - (variant.columns - 1) * variant.gap.width()) / variant.columns,
                         variant.rowHeight);
    const QRectF first(QPointF(0, 0), rowSize);
    for (int index = 0; index < entries.size(); ++index) {
        const QRectF place = first.translated(index % variant.columns * (rowSize.width() + variant.gap.width()),
                                              index / variant.columns * (rowSize.height() + variant.gap.height()));
        auto& row = container.add<ui::Button>("ddclip" + QString::number(index), variant.rowPrefix + entries[index],
                                              place, ui::accent(index));
        row.label.setStyle(ui::title(18, ui::white));
        row.label.setObjectName("list_txt");
        const QString id = variant.hasIds ? ids.value(index) : QString();
        row.onTap([this, entry = entries[index], id] { pick(entry, id); });
    }
    lm.fitContent(0);
    if (variant.scrollBar)
        card.addNamed<ui::ScrollBar>("scrollbar",
                                     QRectF(windowBox.right() - 48, windowBox.top(), 48, windowBox.height()), lm);
    ui::popIn(card);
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
