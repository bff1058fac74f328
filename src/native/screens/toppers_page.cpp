/*
 * Shows a ranked list that can be switched between nation, state and city. Each step of the area
 * chooser fetches the board anew with that filter, and fill() then sets the heading, the student's
 * own rank and the rows. The constructor makes the first fetch itself, after `ownRank_` is set,
 * because fill() uses it.
 */
#include "native/screens/toppers_page.h"

#include "native/screens/form.h"

#include <QJsonArray>

namespace velmora::native {

ToppersPage::ToppersPage(Desk& desk, const QString& endpoint, const net::Pairs& pairs, const QString& filter)
    : ListPage(
          desk, "Toppers", "Nobody has a score here yet. Be the first!",
          [this](FetchedList&, const QJsonObject& board) { fill(board); }, underChoices),
      ownRank_(add<ui::Pill>("star", "", QRectF(430, 81, 288, 48), ui::gold)) {
    ownRank_.hide();
    const std::vector<Option> areas{{"national", "National"}, {"state", "My state"}, {"city", "My city"}};
    auto& area = add<Stepper>("filter", QRectF(70, 77, 290, 56), areas, filter);
    area.onStep = [this, &area, endpoint, pairs] {
        // Works on a copy, so that each fetch carries one "filter" pair and earlier ones do not
        // pile up.
        net::Pairs filtered = pairs;
        filtered.emplace_back("filter", area.value());
        list.fetch(endpoint, filtered);
    };
    area.onStep();
}

void ToppersPage::fill(const QJsonObject& board) {
    const QStringList medals{"1st-place-medal", "2nd-place-medal", "3rd-place-medal"};
    ribbon.label.setText(board["title"].toString("Toppers"));
    // A missing rank reads as 0 and hides the pill, also when an earlier area had shown it.
    ownRank_.setVisible(board["rank"].toInt() > 0);
    ownRank_.label.setText(QString("You: rank %1, score %2").arg(board["rank"].toInt()).arg(board["score"].toInt()));

    for (const QJsonValue topper : board["toppers"].toArray()) {
        const int rank = topper["rank"].toInt();
        QStringList places{topper["school"].toString(), topper["city"].toString()};
        places.removeIf([](const QString& place) { return place.isEmpty() || place == "none"; });
        const QString name =
            QString("%1. %2%3").arg(rank).arg(topper["name"].toString(), topper["own"].toBool() ? " (you)" : "");
        // Ranks 1 to 3 map to indexes 0 to 2; rank 4 gives index 3, which is out of range and
        // yields the star.
        auto& row = list.addRow({"topper" + topper["stud_id"].toString(), medals.value(rank - 1, "glowing-star"), name,
                                 places.join(", "), 110});
        row.face.addNamed<Text>("score", QString::number(topper["score"].toInt()), QRectF(528, 4, 100, 63),
                                ui::title(30, ui::violet).right());
        if (topper["own"].toBool())
            row.setColour(ui::gold.lighter(150));
    }
}

} // namespace velmora::native
