#pragma once

#include "platform/display/node.h"
#include "topics/second/circle_parts/circle_part.h"

namespace velmora::topics::circle_parts {

/// The lettered circle, around the origin.
class diagram1 final : public Node {
public:
    diagram1();

    /// Picks a part out in gold.
    void highlight(const CirclePart& part);

private:
    Node& marks_;
};

} // namespace velmora::topics::circle_parts
