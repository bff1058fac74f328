#pragma once

#include "content/catalogue.h"
#include "http/reply.h"

#include <QVariant>

namespace velmora::server {

/// An XML list as the app reads it: `total`, then one element a column with one `v` for each item.
class ListFile {
public:
    explicit ListFile(size_t total) : total_(total) {}

    template <typename Items, typename Entry>
    ListFile& column(const QString& name, const Items& items, Entry entry) {
        QStringList values;
        for (const auto& item : items)
            values << QVariant(std::invoke(entry, item)).toString();
        columns_.emplace_back(name, values);
        return *this;
    }

    QByteArray xml() const;
    Reply reply() const { return {xml(), "text/xml; charset=utf-8"}; }

private:
    size_t total_;
    std::vector<std::pair<QString, QStringList>> columns_;
};

ListFile chapterListFile(const QString& classId);
ListFile topicListFile(const Chapter& chapter);

} // namespace velmora::server
