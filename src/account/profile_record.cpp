/*
 * Unpacks the server's reply about a student into the registry keys that a profile is shown from,
 * and answers small questions about what to show. Storing clears the old record, cuts the reply
 * into numbered fields, and then adds progress that still waits to be saved. The order of the two
 * tables here must match the order of the fields in the reply.
 */
#include "account/profile_record.h"

#include "contracts/belts.h"
#include "contracts/kept_progress.h"
#include "contracts/store.h"
#include "registry/keys/account.h"

#include <QUrl>

namespace velmora {

namespace {

// The 14 recipients take fields 7 to 20, and the views follow at 21, so another recipient would
// need the later numbers moved.
constexpr int firstGiftField = 7;

// In the order of fields 1 to 5 of the reply. Assigning to an entry writes the key it stands for.
const TextKey textFields[] = {key::pimage, key::pname, key::pcoins, key::plevel, key::prank};

/// The student's coins, levels and belts whose saves wait for the server are counted already.
void addKeptProgress(const QString& student) {
    // Kept coins replace the server's figure, while levels and belts are added to it.
    if (const auto coins = kept::coins(student))
        key::pcoins = *coins;
    if (isWholeNumber(key::plevel()))
        key::plevel = QString::number(key::plevel().toInt() + kept::levelsAdded(student));
    const std::vector<int> belts = kept::belts(student);
    if (belts.empty())
        return;
    QStringList counts = key::abeltsArr().texts();
    // Filled up with zeros so that a belt's number has an entry to count in.
    while (counts.size() < beltCount)
        counts << "0";
    // A belt listed twice counts twice: with "1" at belt 2, the list {2, 2} makes it "3" and
    // raises the total by 2.
    for (const int belt : belts)
        counts[belt] = QString::number(toWhole(toNumber(counts[belt])) + 1);
    key::abeltsArr = Fields(counts);
    key::tot_achieved_belts += double(belts.size());
}

} // namespace

const std::array<RecipientGifts, 14> recipientGifts{{
    {"selfgiftsmc", key::selfObjArr, key::selfPatArr},
    {"fathergiftsmc", key::fathObjArr, key::fathPatArr},
    {"mothergiftsmc", key::mothObjArr, key::mothPatArr},
    {"brothergiftsmc", key::brotObjArr, key::brotPatArr},
    {"sistergiftsmc", key::sistObjArr, key::sistPatArr},
    {"pgfathergiftsmc", key::pgfathObjArr, key::pgfathPatArr},
    {"pgmothergiftsmc", key::pgmothObjArr, key::pgmothPatArr},
    {"mgfathergiftsmc", key::mgfathObjArr, key::mgfathPatArr},
    {"mgmothergiftsmc", key::mgmothObjArr, key::mgmothPatArr},
    {"unclegiftsmc", key::unclObjArr, key::unclPatArr},
    {"auntgiftsmc", key::auntObjArr, key::auntPatArr},
    {"cousingiftsmc", key::cosnObjArr, key::cosnPatArr},
    {"friendgiftsmc", key::frndObjArr, key::frndPatArr},
    {"teachergiftsmc", key::techObjArr, key::techPatArr},
}};

QString giftGroupTitle(int recipient) {
    return QString("For %1!").arg(giftRecipients.at(std::size_t(recipient)));
}

void clearProfileRecord(bool viewsAndBelts) {
    key::objtotArr.clear();
    for (const RecipientGifts& recipient : recipientGifts) {
        recipient.names.clear();
        recipient.paths.clear();
    }
    for (const TextKey& text : textFields)
        text = "";
    // Passing false leaves the views and belt counts as they were.
    if (viewsAndBelts) {
        key::abeltsArr.clear();
        key::pviews = "";
    }
}

bool storeProfileRecord(const QString& reply) {
    // Comes before the check, so a refused reply doesn't leave the last student's gifts on show.
    // It also empties the recipients that the loop below skips.
    clearProfileRecord(true);
    const Fields record = Fields::split(reply, "-$-");
    if (!record.success())
        return false;
    for (int field = 1; field <= 5; ++field)
        textFields[field - 1] = record[field];
    key::objtotArr = record.list(6, ",");
    for (int index = 0; index < int(recipientGifts.size()); ++index) {
        // NaN needs its own test, as it never equals 0.
        if (toNumber(key::objtotArr[index]) == 0 || std::isnan(toNumber(key::objtotArr[index])))
            continue;
        // A field without its second part gives names without pictures.
        const Fields pair = record.list(firstGiftField + index, "-$^$-");
        recipientGifts[index].names = pair.list(0, ",");
        recipientGifts[index].paths = pair.list(1, ",");
    }
    key::pviews = record[21];
    key::abeltsArr = record.list(22, ",");
    key::pschool = record[23];
    key::pcity = record[24];
    key::pstate = record[25];
    key::tot_purchased_gifts = record[26];
    key::tot_achieved_belts = record[27];
    // Must follow the assignments above, which would overwrite what it adds.
    addKeptProgress(key::profilestud_id());
    return true;
}

ProfilePage firstProfilePage(const QString& viewpro, double beltsEarned, double giftsBought) {
    // A NaN count is not above 0, so it leads to the page for none.
    if (viewpro == "cer")
        return beltsEarned > 0 ? ProfilePage::Belts : ProfilePage::NoBelts;
    if (viewpro == "gif" || viewpro == "buyer")
        return giftsBought > 0 ? ProfilePage::Gifts : ProfilePage::NoGifts;
    return ProfilePage::Card;
}

bool isSafePictureAddress(const QString& address) {
    if (address.isEmpty() || address == "none")
        return false;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    // Another scheme, such as http, fails here and also below, where the scheme must be empty.
    if (url.scheme() == "https")
        return !url.host().isEmpty();
    // A path inside the package: relative, with no step out of it.
    return url.scheme().isEmpty() && !address.startsWith('/') && !address.contains('\\') &&
           !address.split('/').contains("..");
}

QString serverPictureAddress(const QString& fromServer) {
    QString address = fromServer;
    // Done before the check, so that the address tested is the one returned: "a.png?x=1velmoray=2"
    // becomes "a.png?x=1&y=2".
    address.replace("velmora", "&");
    return isSafePictureAddress(address) ? address : QString();
}

int giftsToShow(const QString& count, int namesGiven) {
    const double wanted = toNumber(count);
    if (std::isnan(wanted) || wanted < 1)
        return 0;
    // Never more than the names at hand: a count of "5" with 3 names gives 3.
    return std::min(toWhole(wanted), namesGiven);
}

} // namespace velmora
