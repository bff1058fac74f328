#pragma once

#include "native/screens/list_page.h"

namespace velmora::native {

/// A leaderboard, for the nation, the student's state or their city.
class ToppersPage final : public ListPage {
public:
    ToppersPage(Desk& desk, const QString& endpoint, const net::Pairs& pairs, const QString& filter);

private:
    void fill(const QJsonObject& board);

    ui::Pill& ownRank_;
};

} // namespace velmora::native
