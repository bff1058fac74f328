#pragma once

#include "learning/lesson_holder.h"

namespace velmora {

/// Lists the live-topic lessons that the server offers, and plays the chosen one.
class learnvids_mc_528 final : public LessonHolderClip {
public:
    static constexpr int cats = 10;
    static constexpr int lt = 20;

    learnvids_mc_528();

    /// The same as `ranN`.
    int randomRange(int minNum, int maxNum) { return ranN(minNum, maxNum); }
    void updateLearnViewCount();

private:
    void storeList(const Fields& reply);
    /// Back to the zone chooser.
    void leaveList();
    void lessonLeft() override;
};

} // namespace velmora
