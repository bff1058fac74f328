// The gift store. Prices and stock are the server's own, whatever a request says.
#include "content/list_file.h"
#include "content/offers.h"
#include "content/static_files.h"
#include "model/recipients.h"
#include "routes/routes.h"

namespace velmora::server {
namespace {

using separator::comma;

// Stock is worked out from the purchase rows, so there is no counter to keep in step. If the
// listed stock is 5 and 7 have been sold, the result is 0, not -2.
qint64 stockLeft(Database& database, const Gift& gift) {
    return std::max(gift.stock - database.number("SELECT count(*) FROM purchases WHERE gift = ?", {gift.id}), 0LL);
}

// The returned function holds the call by reference and must not be kept beyond the request. It
// works for categories and gifts alike, since both have a picture.
auto pictureAddress(const Call& call) {
    return [&call](const auto& item) { return call.address(storePicturePath(item.picture)); };
}

// The form field's name is a parameter because buy and recentBuyers receive the gift under
// different names. An unknown number is refused here, so callers have a gift to refer to.
const Gift& giftIn(const Call& call, const QString& name) {
    const Gift* gift = findGift(call.form.number(name));
    if (!gift)
        throw Refusal{"This gift is not in the store."};
    return *gift;
}

Reply categoryList(const Call& call) {
    const auto& categories = giftCategories();
    return ListFile(categories.size())
        .column("catidArr", categories, &GiftCategory::id)
        .column("catlistArr", categories, &GiftCategory::title)
        .column("catimgArr", categories, pictureAddress(call))
        .reply();
}

// The stock column runs one count query per gift in the category.
Reply giftList(const Call& call, const std::vector<Gift>& gifts) {
    return ListFile(gifts.size())
        .column("objname", gifts, &Gift::name)
        .column("objpath", gifts, pictureAddress(call))
        .column("objprice", gifts, &Gift::price)
        .column("objid", gifts, &Gift::id)
        .column("objstock", gifts, [&call](const Gift& gift) { return stockLeft(call.database, gift); })
        .reply();
}

// The checks come before the first write, so a refusal changes neither the coins nor the stock.
// The price is read from the gift, and the form supplies only which gift and for whom.
Reply buy(const Call& call) {
    const Student student = call.student();
    const Gift& gift = giftIn(call, "objid");
    const int recipient = call.form.choice("objfor", recipients);
    if (stockLeft(call.database, gift) < 1)
        throw Refusal{"This gift is out of stock."};
    if (student.coins < gift.price)
        throw Refusal{"You need more Gold Bars for this gift."};
    call.database.run("UPDATE students SET coins = coins - ? WHERE id = ?", {gift.price, student.id});
    // This row is also what takes one off the stock, as stockLeft counts such rows. It keeps the
    // price paid, and the recipient as the index that recentPurchases looks up.
    call.database.run("INSERT INTO purchases (student, gift, recipient, price, bought) VALUES (?, ?, ?, ?, ?)",
                      {student.id, gift.id, recipient, gift.price, call.now.toSecsSinceEpoch()});
    // The student was read before the update, so the price is taken off again here: 50 coins and a
    // price of 30 answer 20.
    return success(comma, {student.coins - gift.price});
}

Reply recentBuyers(const Call& call) {
    // Grouping lists a repeated buyer once, placed by her latest purchase: if A, B and then A buy,
    // the answer is A, B.
    const Rows buyers = call.database.rows(
        "SELECT student, shown_name, school, state FROM purchases JOIN students ON students.id = student"
        " WHERE gift = ? GROUP BY student ORDER BY max(purchases.id) DESC LIMIT 3",
        {giftIn(call, "product_id").id});
    return buyers.empty() ? record(separator::dash, 5, {})
                          : commaColumns(buyers, {"student", "shown_name", "school", "state"});
}

Reply recentPurchases(const Call& call) {
    const Rows rows = call.database.rows("SELECT student, shown_name, recipient, bought FROM purchases"
                                         " JOIN students ON students.id = student ORDER BY purchases.id DESC LIMIT 4");
    return success(separator::dash,
                   {listOf(comma, rows, column("shown_name")), listOf(comma, rows, dateColumn("bought")),
                    listOf(comma, rows, column("student")),
                    listOf(comma, rows, [](const Row& row) { return recipients.at(row.number("recipient")); })});
}

} // namespace

Routes storeRoutes() {
    Routes routes{
        {"store/app_giftcatlist.xml", categoryList},
        {"buyvelmoragifts.php", buy},
        {"getrecentbuyers_app.php", recentBuyers},
        {"getrecentproducts_app.php", recentPurchases},
    };
    // The handler keeps a reference to its category, so the category list must outlive the routes
    // and stay in place. A category with id 3 is served as store/gift_3_store.xml.
    for (const GiftCategory& category : giftCategories())
        routes[QString("store/gift_%1_store.xml").arg(category.id)] = [&category](const Call& call) {
            return giftList(call, category.gifts);
        };
    return routes;
}

} // namespace velmora::server
