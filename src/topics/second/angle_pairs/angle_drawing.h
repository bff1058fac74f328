#pragma once

#include "platform/display/clip.h"
#include "topics/second/angle_pairs/angle_pair.h"

namespace velmora::topics::angle_pairs {

/// The colours of the first and the second angle, in the drawing and in the worked answer.
inline constexpr std::array angleColours{QColor(0x9F, 0xDC, 0xFF), QColor(0xFF, 0xB3, 0xD1)};

/// The question above its two angles, whose arms turn up to their sizes. The origin is in the middle at the top.
class question_mc_1 final : public Clip {
public:
    /// With `atOnce` the finished angles are there from the start.
    question_mc_1(const QString& question, const AnglePair& pair, bool atOnce);

private:
    void addQuestion(const QString& question);
    void turnArm(int angle);
    void finishAngle(int angle);
    Node& addDegrees(int angle);

    AnglePair pair_;
    Node& c1_;
    std::array<Node*, 2> arms_{};
    std::array<Job, 2> turns_;
};

} // namespace velmora::topics::angle_pairs
