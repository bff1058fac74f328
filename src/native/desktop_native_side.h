/*
 * Brings the desktop versions of sharing, tools, social network and push together behind one
 * interface, all of them working through a single desk.
 */
#pragma once

#include "ane/AirQZShare/qz_share.h"
#include "ane/AirQZTools/qz_tools.h"
#include "native/contexts.h"
#include "native/inbox_push.h"
#include "native/local_social_network.h"

namespace velmora::native {

/// The native side on a desktop. It lies over the whole app.
class DesktopNativeSide final : public Node, public NativeSide {
public:
    DesktopNativeSide() {
        share_.serve(desk_);
        tools_.serve(desk_);
    }

    ExtensionContext* context(const QString& id) override {
        if (id == QZShare::contextId)
            return &share_;
        return id == QZTools::contextId ? &tools_ : nullptr;
    }
    SocialNetwork* socialNetwork() override { return &social_; }
    PushService& push() override { return push_; }
    bool takeBackKey() override { return desk_.takeBackKey(); }

private:
    // The order counts: members are built from the top down, the desk keeps share_ as its context,
    // and social_ and push_ are given the desk.
    ShareContext share_;
    ToolsContext tools_;
    Desk& desk_ = add<Desk>(share_);
    LocalSocialNetwork social_{desk_};
    InboxPush push_{desk_};
};

} // namespace velmora::native
