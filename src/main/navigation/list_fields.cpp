#include "main/navigation/list_fields.h"

#include "platform/storage/xml_lists.h"

namespace velmora {

void storeLists(const Fields& reply, std::span<const ListField> lists) {
    for (const ListField& list : lists)
        list.key = reply.success() ? reply.list(list.position, list.separator) : Fields{};
}

bool storeListFile(const QByteArray& file, const NumberKey& total, std::span<const ListElement> lists) {
    const QHash<QString, Fields> elements = readXmlLists(file);
    if (elements.isEmpty())
        return false;
    for (const ListElement& list : lists)
        list.key = elements.value(list.name);
    total = lists.front().key.size();
    return true;
}

int tileCount(const NumberKey& total) {
    constexpr int mostTiles = 300;
    return std::clamp(total(), 0, mostTiles);
}

} // namespace velmora
