#pragma once

#include "native/desk.h"
#include "ui/kit.h"

namespace velmora::native {

/// A scrolling list that is filled from an endpoint. It shows the wait, and a failure with a way to try again.
class FetchedList final : public Node {
public:
    using Filler = std::function<void(FetchedList&, const QJsonObject& answer)>;

    struct Row {
        QString name;
        QString picture;
        QString title;
        QString detail;
        /// Room kept free at the right, for what the caller adds to the row's face.
        double spare = 0;
    };

    /// `whenEmpty` is shown when the filler adds no row.
    FetchedList(QRectF box, QString whenEmpty, Filler fill);

    void fetch(const QString& endpoint, const net::Pairs& pairs);
    ui::Slab& addRow(const Row& row);

private:
    ui::Panel& showCard(const QString& picture, const QString& words);

    QString whenEmpty_;
    Filler fill_;
    Ref<ui::ScrollList> list_;
};

/// A page with a title, a back button and one such list.
class ListPage : public NativeScreen {
public:
    static constexpr QRectF wholePage{70, 80, 660, 400};
    /// Leaves a row for choices under the title.
    static constexpr QRectF underChoices{70, 142, 660, 338};

    ListPage(Desk& desk, const QString& heading, const QString& whenEmpty, FetchedList::Filler fill,
             QRectF box = wholePage);

    ui::Ribbon& ribbon;
    FetchedList& list;
};

} // namespace velmora::native
