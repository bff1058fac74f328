#pragma once

// The rules of the gift store, the wallet and referrals, apart from their screens.
#include "platform/fields.h"

#include <QHash>
#include <array>

namespace velmora::store {

/// Whether a balance pays for a price. A balance equal to the price does; a balance that is no number never does.
bool pays(const QString& balance, double price);

/// Whether a stock count from a list file leaves one to buy: it must be a whole number, 1 or more.
bool isInStock(const QString& stock);

/// The columns of a list file, holding as many rows as its `total` says and every column has.
struct ListTable {
    int rows = 0;
    QHash<QString, Fields> columns;

    Fields column(const QString& name) const { return columns.value(name).texts().mid(0, rows); }
};

/// Reads a list file's named columns. A file that is malformed gives no rows.
ListTable readListTable(const QByteArray& bytes, const QStringList& names);

/// The category list, without the categories whose id may not name a file.
ListTable readCategories(const QByteArray& bytes);

/// The gift list of one category.
ListTable readGifts(const QByteArray& bytes);

/// The short label of a recipient on a store-front tile; empty for a text that is no recipient.
QString shortRecipientLabel(const QString& recipient);

/// A picture path from the server, with each "velmora" turned back into the "&" it stands for.
QString withAmpersands(const QString& path);

/// A redeem tier: so many diamonds for so much money.
struct WalletTier {
    int diamonds;
    int amount;
};
inline constexpr std::array<WalletTier, 5> walletTiers{{{100, 5}, {200, 10}, {300, 15}, {400, 20}, {500, 25}}};

/// Whether a payout number is long enough to be sent.
bool isPayoutNumber(const QString& typed);

} // namespace velmora::store
