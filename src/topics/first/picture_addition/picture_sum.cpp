/*
 * Makes the addition questions and names their pictures. A PictureSum travels as text such as
 * "3-2": option() writes it, and parse() reads it back when a row is built. question() offers the
 * true pair and two wrong pairs from fixed tables, so the wrong rows depend on the addends and not
 * on chance. countablePicture() turns a number from pictureNumbers into a picture name.
 */
#include "topics/first/picture_addition/picture_sum.h"

namespace velmora::topics::picture_addition {
namespace {

constexpr Range addends{1, 5};

// These two turn the addends into wrong rows, whose totals never equal the sum.
int returnnum1(int addend) {
    // Entry 0 stands for addend 1, so 1 becomes 5 and each other addend drops by one. at() throws
    // for an addend outside 1 to 5, so a wider range of addends needs longer tables.
    return std::array{5, 1, 2, 3, 4}.at(addend - 1);
}

int returnnum2(int addend) {
    return std::array{4, 3, 1, 2, 3}.at(addend - 1);
}

// Numbers index this list, so its order decides which picture a number shows. With fewer than 48
// names the array would still compile, but end in null pointers.
constexpr std::array<const char*, 48> pictures{"firecracker",
                                               "lipstick",
                                               "candle",
                                               "soft-ice-cream",
                                               "mantelpiece-clock",
                                               "soccer-ball",
                                               "pencil",
                                               "elephant",
                                               "dolphin",
                                               "cow",
                                               "snake",
                                               "rabbit",
                                               "parrot",
                                               "frog",
                                               "lion",
                                               "t-shirt",
                                               "guitar",
                                               "butterfly",
                                               "snowman",
                                               "carrot",
                                               "red-apple",
                                               "strawberry",
                                               "pineapple",
                                               "pen",
                                               "dog",
                                               "cat",
                                               "alarm-clock",
                                               "snowman-without-snow",
                                               "balloon",
                                               "maple-leaf",
                                               "teddy-bear",
                                               "kite",
                                               "eggplant",
                                               "cherries",
                                               "umbrella",
                                               "jack-o-lantern",
                                               "toothpaste",
                                               "nail-polish-bottle",
                                               "timer-clock",
                                               "bicycle",
                                               "spider",
                                               "crab",
                                               "fish",
                                               "bird",
                                               "orange-butterfly",
                                               "dove",
                                               "tropical-fish",
                                               "automobile"};

} // namespace

PictureSum PictureSum::draw(Random& random) {
    return {addends.draw(random), addends.draw(random)};
}

PictureSum PictureSum::parse(const QString& option) {
    // A part that is missing or not a number reads as 0, which is what toInt() returns on failure.
    return {option.section('-', 0, 0).toInt(), option.section('-', 1, 1).toInt()};
}

QString PictureSum::option() const {
    return QString("%1-%2").arg(num1).arg(num2);
}

Question PictureSum::question() const {
    const PictureSum firstWrong{returnnum1(num1), returnnum1(num2)};
    // The addends swap places here. For 3 + 2 the options are "3-2", "2-1" and "3-1", with totals
    // 5, 3 and 4; the tables keep the three totals apart for every pair of addends, and a change
    // to them must preserve that.
    const PictureSum secondWrong{returnnum2(num2), returnnum2(num1)};
    return {QString("%1 + %2 = %3?").arg(num1).arg(num2).arg(tot()),
            {option(), firstWrong.option(), secondWrong.option()},
            option()};
}

QString countablePicture(int imagenum) {
    // There are 50 numbers for 48 names: 0 to 47 index directly, 48 gives the first name again and
    // 49 the last.
    return imagenum == 48 ? pictures.front() : imagenum == 49 ? pictures.back() : pictures.at(imagenum);
}

} // namespace velmora::topics::picture_addition
