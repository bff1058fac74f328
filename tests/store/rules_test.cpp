#include "store/store_rules.h"

#include <gmock/gmock.h>

namespace velmora::store {
namespace {

using testing::ElementsAre;

TEST(StoreRules, ABalanceEqualToThePricePays) {
    for (const auto& [balance, pays] :
         {std::pair{"250", true}, {"251", true}, {"249", false}, {"none", false}, {"", false}, {"250.5", true}}) {
        EXPECT_EQ(store::pays(balance, 250), pays) << balance;
    }
}

TEST(StoreRules, StockIsAWholeNumberOfOneOrMore) {
    for (const auto& [stock, inStock] : {std::pair{"0", false},
                                         {"", false},
                                         {"-3", false},
                                         {"many", false},
                                         {"1.5", false},
                                         {"1", true},
                                         {"05", true},
                                         {"10", true}}) {
        EXPECT_EQ(isInStock(stock), inStock) << stock;
    }
}

TEST(StoreRules, AListHoldsOnlyTheRowsThatAreThere) {
    const QByteArray file = "<gifts><total>4</total><objname><v>Kite</v><v>Drum</v><v>Bell</v></objname>"
                            "<objpath><v>a</v><v>b</v><v>c</v><v>d</v></objpath><objprice><v>1</v><v>2</v><v>3</v>"
                            "</objprice><objid><v>1</v><v>2</v><v>3</v></objid><objstock><v>5</v><v>5</v><v>5</v>"
                            "</objstock></gifts>";
    const ListTable gifts = readGifts(file);
    EXPECT_EQ(gifts.rows, 3);
    EXPECT_THAT(gifts.column("objpath").texts(), ElementsAre("a", "b", "c"));

    EXPECT_EQ(readGifts("<gifts><total>2</total>").rows, 0);
    EXPECT_EQ(readGifts("<gifts><total>2</total><objname><v>Kite").rows, 0);
    EXPECT_EQ(readGifts("<gifts><total>-1</total><objname><v>Kite</v></objname></gifts>").rows, 0);
}

TEST(StoreRules, ACategoryWhoseIdCannotNameAFileIsLeftOut) {
    const QByteArray file = "<cats><total>4</total>"
                            "<catidArr><v>1</v><v>../2</v><v>a/b</v><v>4</v></catidArr>"
                            "<catlistArr><v>Sweets</v><v>Toys</v><v>Flowers</v><v>Pets</v></catlistArr>"
                            "<catimgArr><v>s</v><v>t</v><v>f</v><v>p</v></catimgArr></cats>";
    const ListTable categories = readCategories(file);
    EXPECT_EQ(categories.rows, 2);
    EXPECT_THAT(categories.column("catidArr").texts(), ElementsAre("1", "4"));
    EXPECT_THAT(categories.column("catlistArr").texts(), ElementsAre("Sweets", "Pets"));
}

TEST(StoreRules, RecipientsHaveShortLabels) {
    for (const auto& [recipient, label] : {std::pair{"Myself", "For Myself"},
                                           {"My Mother", "For Mother"},
                                           {"My Maternal Grandfather", "Grandfather"},
                                           {"My Paternal Grandmother", "Grandmother"},
                                           {"My Teacher", "For Teacher"},
                                           {"My Cat", ""},
                                           {"", ""}}) {
        EXPECT_EQ(shortRecipientLabel(recipient), label) << recipient;
    }
}

TEST(StoreRules, PicturePathsGetTheirAmpersandsBack) {
    EXPECT_EQ(withAmpersands("pic.php?a=1velmorab=2velmorac=3"), "pic.php?a=1&b=2&c=3");
}

TEST(StoreRules, APayoutNumberHasTenDigitsOrMore) {
    EXPECT_FALSE(isPayoutNumber("987654321"));
    EXPECT_TRUE(isPayoutNumber("9876543210"));
    EXPECT_TRUE(isPayoutNumber("987654321012345"));
}

} // namespace
} // namespace velmora::store
