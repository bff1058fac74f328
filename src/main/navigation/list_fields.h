#pragma once

#include "platform/net/request.h"
#include "registry/key.h"

namespace velmora {

/// A list of a reply: its field, the text between its entries, and the key that holds it.
struct ListField {
    int position;
    const char* separator;
    ListKey key;
};

/// Whether a reply is a "success" with all `length` fields that the server sends: one with fewer was cut short.
bool isWholeRecord(const Fields& reply, int length);

/// Fills the keys from a whole "success" reply, and empties them after any other.
void storeLists(const Fields& reply, std::span<const ListField> lists, int length = 0);

/// A list of a list file: its element, and the key that holds it.
struct ListElement {
    const char* name;
    ListKey key;
};

/// Fills the keys from a list file, and `total` with the number of entries. False when the file is unreadable.
bool storeListFile(const QByteArray& file, const NumberKey& total, std::span<const ListElement> lists);

/// The number of tiles for a count from outside, which may be anything.
int tileCount(const NumberKey& total);

} // namespace velmora
