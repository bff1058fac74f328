/*
 * Moves lists from server replies and list files into registry keys. A bad reply empties its
 * lists, whereas an unreadable file leaves the keys untouched.
 */
#include "main/navigation/list_fields.h"

#include "platform/storage/xml_lists.h"

namespace velmora {

bool isWholeRecord(const Fields& reply, int length) {
    return reply.success() && reply.size() >= length;
}

void storeLists(const Fields& reply, std::span<const ListField> lists, int length) {
    const bool whole = isWholeRecord(reply, length);
    for (const ListField& list : lists)
        list.key = whole ? reply.list(list.position, list.separator) : Fields{};
}

bool storeListFile(const QByteArray& file, const NumberKey& total, std::span<const ListElement> lists) {
    const QHash<QString, Fields> elements = readXmlLists(file);
    if (elements.isEmpty())
        return false;
    for (const ListElement& list : lists)
        list.key = elements.value(list.name);
    // The first list gives the total, so `lists` must not be empty and its first element should be
    // one that every entry has.
    total = lists.front().key.size();
    return true;
}

int tileCount(const NumberKey& total) {
    constexpr int mostTiles = 300;
    // A count of -5 gives 0 tiles and 1000 gives 300.
    return std::clamp(total(), 0, mostTiles);
}

} // namespace velmora
