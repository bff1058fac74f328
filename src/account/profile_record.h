#pragma once

#include "registry/key.h"

#include <array>

// The public profile of a student as the server sends it, and the rules for showing it.
namespace velmora {

/// Where the gifts bought for someone are kept, in the order of the store's recipients.
struct RecipientGifts {
    const char* group; ///< The name of the recipient's group on the gifts page.
    ListKey names;
    ListKey paths;
};

extern const std::array<RecipientGifts, 14> recipientGifts;

/// "For Myself!", "For My Father!" and so on.
QString giftGroupTitle(int recipient);

/// Empties the keys of the record. Views and belt counts go only when a new record arrives.
void clearProfileRecord(bool viewsAndBelts);

/// Puts a reply under the record's keys, after emptying them. False when the server refused.
bool storeProfileRecord(const QString& reply);

enum class ProfilePage { Card, Belts, NoBelts, Gifts, NoGifts };

/// The page the viewer opens on, for `viewpro` and the totals of the record.
ProfilePage firstProfilePage(const QString& viewpro, double beltsEarned, double giftsBought);

/// A picture address from the server, in its "velmora"-for-"&" form. Only https addresses and paths inside the
/// package are kept; anything else, "none" included, gives the empty text.
QString serverPictureAddress(const QString& fromServer);

/// An address from outside that is used as it stands: the same rule, without the "velmora" form.
bool isSafePictureAddress(const QString& address);

/// The number of gift tiles of a recipient: its count, but no more than the names that came.
int giftsToShow(const QString& count, int namesGiven);

} // namespace velmora
