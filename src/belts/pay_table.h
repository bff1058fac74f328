#pragma once

#include "platform/display/clip.h"
#include "platform/net/request.h"

namespace velmora {

/// The pay table: a scrolling column of pictures from the server.
class ptmc_713 : public Clip {
public:
    /// The pictures are made to this shape.
    static constexpr QSizeF rowSize{680, 340};

    ptmc_713();

private:
    void loadPayTable(Layer& waiting);
    void getPtList(const net::Reply& reply);
    void showRows(Layer& layer);
};

} // namespace velmora
