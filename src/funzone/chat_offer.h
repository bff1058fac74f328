#pragma once

#include "ui/kit.h"

namespace velmora {

/// Offers a chat with an expert. The pop-up rests on state 2; the window, which nothing opens, checks on state 3 that
/// a chat is still on offer and rests on state 4. Both confirm on "msg".
class ChatOffer final : public Clip {
public:
    enum Kind { PopUp, Window };

    explicit ChatOffer(Kind kind);

private:
    void build(Layer& layer);
    void askForChat();

    Kind kind_;
    int offering_;
};

} // namespace velmora
