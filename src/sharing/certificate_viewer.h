#pragma once

#include "sharing/certificate_body.h"
#include "ui/kit.h"

namespace velmora {

/// The certificates of the belts cleared in a topic, drawn anew with today's date and the current name, to share or
/// save. It opens on state 2 with `stt`, `crrtopicid` and `studClearedbelts` set.
class view_certificates_mc_331 : public Clip {
public:
    view_certificates_mc_331();

    void showShareBtns();

private:
    void buildChooser(Layer& layer);
    void buildCertificate(Layer& layer);
    void present();

    Ref<Layer> presenting_;
    Ref<certmc_786> certmc;
    Ref<ui::Panel> waitscreen;
};

} // namespace velmora
