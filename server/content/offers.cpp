/*
 * Loads the lists of gifts, wallet tiers, add-ons, sponsors and subjects, each from its own JSON
 * file. Each accessor fills a static on its first call and returns a reference to it afterwards,
 * so later calls read no file. If contentFile throws during that first call, the static stays
 * unset and the next call tries again. The two find functions return pointers into these lists,
 * which stay valid because the lists are never changed once built.
 */
#include "content/offers.h"

namespace velmora::server {
namespace {

// The values follow the field order of Gift, as in the other readers here, so reordering the
// struct's fields means reordering these. A key missing from the JSON reads as 0 or an empty
// string.
Gift readGift(const QJsonObject& entry) {
    return {entry["id"].toInteger(), entry["name"].toString(), entry["picture"].toString(), entry["price"].toInteger(),
            entry["stock"].toInteger()};
}

AddOn readAddOn(const QJsonObject& entry) {
    return {entry["id"].toInteger(),     entry["name"].toString(), entry["title"].toString(),
            entry["picture"].toString(), entry["locked"].toBool(), entry["target"].toInteger()};
}

SubjectChapter readSubjectChapter(const QJsonObject& entry) {
    return {entry["id"].toInteger(), entry["title"].toString(), entry["folder"].toString(), entry["type"].toString()};
}

} // namespace

// Gifts are nested in their category's entry; a category without a "gifts" array gets an empty
// list and is still kept.
const std::vector<GiftCategory>& giftCategories() {
    static const auto all = readEach(contentFile("gifts"), [](const QJsonObject& entry) {
        return GiftCategory{entry["id"].toInteger(), entry["title"].toString(), entry["picture"].toString(),
                            readEach(entry["gifts"], readGift)};
    });
    return all;
}

// Searches category by category, so if an id stood in two of them, the gift in the earlier
// category would be returned. Null when no category has it.
const Gift* findGift(qint64 id) {
    for (const GiftCategory& category : giftCategories())
        if (const Gift* gift = findById(category.gifts, id))
            return gift;
    return nullptr;
}

const std::vector<WalletTier>& walletTiers() {
    static const auto all = readEach(contentFile("wallet_tiers"), [](const QJsonObject& entry) {
        return WalletTier{entry["diamonds"].toInteger(), entry["amount"].toInteger()};
    });
    return all;
}

const std::vector<AddOn>& lessons() {
    static const auto all = readEach(contentFile("lessons"), readAddOn);
    return all;
}

const std::vector<AddOn>& tricks() {
    static const auto all = readEach(contentFile("tricks"), readAddOn);
    return all;
}

const std::vector<AddOn>& games() {
    static const auto all = readEach(contentFile("fun_zone"), readAddOn);
    return all;
}

const std::vector<AddOn>& ads() {
    static const auto all = readEach(contentFile("ads"), readAddOn);
    return all;
}

const std::vector<QString>& sponsors() {
    static const auto all =
        readEach(contentFile("sponsors"), [](const QJsonObject& entry) { return entry["word"].toString(); });
    return all;
}

const std::vector<Subject>& subjects() {
    static const auto all = readEach(contentFile("subjects"), [](const QJsonObject& entry) {
        return Subject{entry["id"].toInteger(), entry["title"].toString(),
                       readEach(entry["chapters"], readSubjectChapter)};
    });
    return all;
}

// Yields the whole subject rather than the chapter, or null when no subject lists the id.
const Subject* findSubjectOf(qint64 chapter) {
    for (const Subject& subject : subjects())
        if (findById(subject.chapters, chapter))
            return &subject;
    return nullptr;
}

} // namespace velmora::server
