#pragma once

#include "sharing/certificate_body.h"
#include "ui/kit.h"

namespace velmora {

/// The certificate of a student's enrolment, with the student's name, to share or save. It opens on state 2, and
/// asks for the name first when there is none.
class enrollcert_mc_351 : public Clip {
public:
    enrollcert_mc_351();

    void showShareBtns();

private:
    void build(Layer& layer);
    void present();
    void close();

    Ref<Layer> shown_;
    Ref<certmc_786> certmc;
    Ref<Node> buttons_;
};

} // namespace velmora
