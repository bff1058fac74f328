#pragma once

#include "ui/kit.h"

namespace velmora {

/// The message after a wrong answer on a practice level, which then hands over to the worked answer.
class lose_messages_mcg_868 : public Clip {
public:
    lose_messages_mcg_868();

private:
    void handOver();
};

/// The broken heart of the message, which says that a life was lost.
class lose_onelifeg_869 : public Clip {
public:
    lose_onelifeg_869();
};

/// A panel about lives, with close and share buttons.
class livesmsg_823 : public Clip {
public:
    livesmsg_823();
};

} // namespace velmora
