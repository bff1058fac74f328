/*
 * Turns what the server and its list files say into typed answers for the store's screens:
 * affordable or not, in stock or not, and tables whose rows can be indexed without running past a
 * column. Both list readers go through one general reader, and the category reader then drops
 * rows. No state is kept between calls.
 */
#include "store/store_rules.h"

#include "platform/storage/storage.h"
#include "platform/storage/xml_lists.h"

#include <cmath>

namespace velmora::store {

bool pays(const QString& balance, double price) {
    const double coins = toNumber(balance);
    return !std::isnan(coins) && coins >= price;
}

bool isInStock(const QString& stock) {
    // The order of the tests matters little to the result: a count too large for an int turns into
    // 0 and so reads as sold out.
    return isWholeNumber(stock) && stock.toInt() >= 1;
}

ListTable readListTable(const QByteArray& bytes, const QStringList& names) {
    const QHash<QString, Fields> lists = readXmlLists(bytes);
    ListTable table;
    if (!lists.contains("total"))
        return table;
    // The shortest wins: a total of 5 with columns of 5, 4 and 5 gives 4 rows. The columns keep
    // their full length here, and `ListTable::column` cuts them to `rows`.
    table.rows = std::max(lists.value("total").whole(0), 0);
    for (const QString& name : names) {
        table.columns[name] = lists.value(name);
        table.rows = std::min(table.rows, lists.value(name).size());
    }
    return table;
}

ListTable readCategories(const QByteArray& bytes) {
    const QStringList names{"catidArr", "catlistArr", "catimgArr"};
    const ListTable file = readListTable(bytes, names);
    ListTable kept;
    for (const QString& name : names)
        kept.columns[name] = Fields();
    for (int row = 0; row < file.rows; ++row) {
        if (!isPlainName(file.columns[names[0]][row]))
            continue;
        // A row is kept or dropped in all three columns together, so one index still means one
        // category.
        for (const QString& name : names) {
            QStringList column = kept.columns[name].texts();
            column << file.columns[name][row];
            kept.columns[name] = column;
        }
        ++kept.rows;
    }
    return kept;
}

ListTable readGifts(const QByteArray& bytes) {
    return readListTable(bytes, {"objname", "objpath", "objprice", "objid", "objstock"});
}

QString shortRecipientLabel(const QString& recipient) {
    static const QHash<QString, QString> labels{
        {"Myself", "For Myself"},
        {"My Father", "For Father"},
        {"My Mother", "For Mother"},
        {"My Brother", "For Brother"},
        {"My Sister", "For Sister"},
        {"My Paternal Grandfather", "Grandfather"},
        {"My Paternal Grandmother", "Grandmother"},
        {"My Maternal Grandfather", "Grandfather"},
        {"My Maternal Grandmother", "Grandmother"},
        {"My Uncle", "For Uncle"},
        {"My Aunt", "For Aunt"},
        {"My Cousin", "For Cousin"},
        {"My Friend", "For Friend"},
        {"My Teacher", "For Teacher"},
    };
    return labels.value(recipient);
}

QString withAmpersands(const QString& path) {
    // `replace` edits in place, so it works on a copy of the caller's path.
    return QString(path).replace("velmora", "&");
}

bool isPayoutNumber(const QString& typed) {
    return typed.size() > 9;
}

} // namespace velmora::store
