#pragma once

#include "platform/display/clip.h"
#include "platform/net/request.h"

namespace velmora::shell {

/// The student's share card. It is drawn off the stage, on state 2, only to be kept as a bitmap.
class dynamic_wapp_share_img_mc_74 final : public Clip {
public:
    dynamic_wapp_share_img_mc_74();

    /// Fetches the student's details, and then draws the card.
    void getpropic(Owner& owner);
    /// Leaves a blank bitmap in the card's place.
    void forgetPicture();

private:
    void updateppData(const net::Reply& reply);
    void setprop(Layer& layer);
};

} // namespace velmora::shell
