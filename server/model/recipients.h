#pragma once

#include <QStringList>

namespace velmora::server {

/// Whom a gift can be bought for. A purchase stores the place in this list.
inline const QStringList recipients{
    "Myself",
    "My Father",
    "My Mother",
    "My Brother",
    "My Sister",
    "My Paternal Grandfather",
    "My Paternal Grandmother",
    "My Maternal Grandfather",
    "My Maternal Grandmother",
    "My Uncle",
    "My Aunt",
    "My Cousin",
    "My Friend",
    "My Teacher",
};

} // namespace velmora::server
