#pragma once

#include "platform/display/clip.h"
#include "registry/key.h"
#include "topics/first/picture_addition/picture_sum.h"
#include "topics/host/option_button.h"

namespace velmora::key {
/// The picture that all rows of the question show.
inline constexpr NumberKey imagenum{"imagenum"};
} // namespace velmora::key

namespace velmora::topics::picture_addition {

/// An option that is a row of plain and recoloured pictures.
class option_mc_5 final : public OptionButton {
public:
    option_mc_5(const QString& entry, int position);

    void onOver() override;
    void onOut() override;
    void onChosen() override;
    /// Counts both groups aloud, ticking the pictures, and builds the sum beside them.
    void showRightAns();

private:
    void zoomIn(const std::function<int(int index)>& ms);
    /// Ticks `count` pictures from the index `first` on, counting from one.
    void addTics(int first, int count, Action done);
    void addTic(int index);
    void countSecondGroup();

    PictureSum sum_;
    Clip& r1strip_;
    Node& container_;
    Clip& pb_;
    std::vector<Node*> pictures_;
    std::vector<Job> zooms_;
};

} // namespace velmora::topics::picture_addition
