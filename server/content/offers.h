#pragma once

#include "content/content_file.h"

#include <QStringList>

// What the server offers beside the catalogue. Each list is one file under `content/`.
namespace velmora::server {

struct Gift {
    qint64 id;
    QString name;
    QString picture;
    qint64 price;
    qint64 stock;
};

struct GiftCategory {
    qint64 id;
    QString title;
    QString picture;
    std::vector<Gift> gifts;
};

struct WalletTier {
    qint64 diamonds;
    qint64 amount;
};

/// A lesson, a trick, a game or an ad. Its files are named after `name`.
struct AddOn {
    qint64 id;
    QString name;
    QString title;
    QString picture;
    bool locked;
    qint64 target;

    QString moduleFile() const { return name + ".so"; }
    QString pictureFile() const { return name + ".png"; }
};

struct SubjectChapter {
    qint64 id;
    QString title;
    QString folder;
    QString type;
};

struct Subject {
    qint64 id;
    QString title;
    std::vector<SubjectChapter> chapters;
};

const std::vector<GiftCategory>& giftCategories();
const Gift* findGift(qint64 id);
const std::vector<WalletTier>& walletTiers();
const std::vector<AddOn>& lessons();
const std::vector<AddOn>& tricks();
const std::vector<AddOn>& games();
const std::vector<AddOn>& ads();
const std::vector<QString>& sponsors();
const std::vector<Subject>& subjects();
/// The subject that has this chapter.
const Subject* findSubjectOf(qint64 chapter);

} // namespace velmora::server
