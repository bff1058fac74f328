// Where the plate about waiting saves stands over what the screen beneath shows at the top of the stage.
#include "app/save_notice.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr QRectF slot = SaveNotice::slot;
constexpr QRectF backButton{12, 12, 56, 56};
constexpr QRectF pencil{548, 12, 48, 48};

TEST(SaveNoticePlace, StandsWhereItCutsNoWordsAndCoversNoControl) {
    const struct {
        const char* name;
        SaveNotice::Beneath beneath;
        QRectF place;
    } cases[] = {
        {"nothing at the top", {}, slot},
        {"a top bar: its counter hidden whole, the pencil beside it",
         {{backButton, pencil}, {{372, 20, 56, 30}}, std::nullopt},
         slot},
        {"a wide title: taken over whole",
         {{backButton}, {{330, 20, 140, 34}}, QRectF(200, 10, 400, 56)},
         QRectF(200, 10, 400, 56)},
        {"a narrow title with room beside it: widened about its middle",
         {{backButton}, {{350, 20, 100, 34}}, QRectF(270, 10, 260, 56)},
         QRectF(224, 10, 352, 56)},
        {"a narrow title beside a control: a place along the top that holds all of it",
         {{backButton, pencil}, {{350, 20, 100, 34}}, QRectF(270, 10, 260, 56)},
         QRectF(196, 10, 352, 56)},
        {"a narrow title boxed in by controls: its own box",
         {{backButton, {200, 12, 56, 56}, {540, 12, 56, 56}}, {{350, 20, 100, 34}}, QRectF(270, 10, 260, 56)},
         QRectF(270, 10, 260, 56)},
        {"words that the slot would cut: the nearest place along the top that is clear",
         {{backButton}, {{520, 20, 120, 30}}, std::nullopt},
         QRectF(164, 8, 352, 56)},
        {"a control in the slot: moved clear of it",
         {{backButton, {200, 12, 56, 56}}, {}, std::nullopt},
         QRectF(260, 8, 352, 56)},
    };
    for (const auto& [name, beneath, place] : cases)
        EXPECT_EQ(SaveNotice::placeOver(beneath), place) << name;
}

} // namespace
} // namespace velmora
