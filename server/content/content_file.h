#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <vector>

namespace velmora::server {

/// The entries of one of the JSON files under `content/`, which are built into the server.
QJsonArray contentFile(const QString& name);

template <typename Read>
auto readEach(const QJsonValue& entries, Read read) {
    std::vector<decltype(read(QJsonObject()))> items;
    for (const auto& entry : entries.toArray())
        items.push_back(read(entry.toObject()));
    return items;
}

template <typename Item>
const Item* findById(const std::vector<Item>& items, qint64 id) {
    const auto found = std::ranges::find(items, id, &Item::id);
    return found == items.end() ? nullptr : &*found;
}

} // namespace velmora::server
