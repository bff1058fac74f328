#pragma once

#include "platform/display/clip.h"
#include "ui/scrolling.h"

namespace velmora::shell {

/// Lets the user pick one of the phone's accounts. Its rows slide in one after another.
class userlist_mc_45 final : public Clip {
public:
    explicit userlist_mc_45(std::function<void(int index)> userselected);

private:
    void addUser(ui::ScrollList& list);

    std::function<void(int)> userselected_;
    int rows_ = 0;
    Job adding_;
};

} // namespace velmora::shell
