#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// The levels of any one belt along a trail. It plays in, and then stars as many as are `cleared`.
class whitebelt_levels_647 : public Clip {
public:
    whitebelt_levels_647(QRectF box, int belt, std::optional<int> cleared, std::function<void(int belt)> showMap);

private:
    void addTrail(int belt, int marks);
    void addStars(int count);

    std::vector<QPointF> places_;
};

} // namespace velmora
