#include "contracts/main_screens.h"

#include "contracts/main_root.h"
#include "registry/keys/account.h"

namespace velmora {

void ScreenHandle::playFrom(const Clip::State& state) const {
    if (clip_)
        clip_->playFrom(state);
}

void ScreenHandle::jumpTo(const Clip::State& state) const {
    if (clip_)
        clip_->jumpTo(state);
}

ScreenHandle mainScreen(MainScreen screen) {
    return ScreenHandle(key::main_base.node()).child(screen.name);
}

void stackAt(Node& node, int depth) {
    // Well above the depths that children get by the order in which they were added.
    constexpr double lowestScreen = 1e6;
    node.setZValue(lowestScreen + depth);
}

void openProfileOf(const QString& studentId) {
    key::profilestud_id = studentId;
    mainScreen(Screen::studprofilemc).open();
}

void openGiftStore() {
    mainScreen(Screen::storemc).child(Screen::giftStore).open();
}

} // namespace velmora
