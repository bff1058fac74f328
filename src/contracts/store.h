#pragma once

#include "registry/key.h"

#include <array>

namespace velmora {

/// The people a gift can be bought for, in the order the store lists them and the profile groups them.
/// Each text is also what a purchase sends.
inline constexpr std::array<const char*, 14> giftRecipients{"Myself",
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
                                                            "My Teacher"};

namespace key {

/// The container of the gift store and the profile viewer.
inline constexpr ServiceKey<Clip> storeclip{"storeclip"};

} // namespace key

} // namespace velmora
