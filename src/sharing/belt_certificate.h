#pragma once

#include "contracts/sharing.h"
#include "sharing/certificate_body.h"
#include "sharing/certificate_delivery.h"

namespace velmora {

/// Presents the certificate of the belt just won, uploads it and offers it for saving.
class certificate_mc_785 : public Clip, public BeltCertificate {
public:
    certificate_mc_785();

    void getStudInfo() override;
    void checkvars() override;
    void leaveDetails() override;
    void showname();

    /// Whether the edit button leaves with the other buttons.
    bool showedit = false;

private:
    void celebrate(Layer& layer);
    void present(Layer& layer);
    void prepare(Layer& layer);
    void captureAndOffer(Layer& layer);
    void close();
    void clearAway();
    void checkTask();
    void finish();
    void openDetails();
    void closeDetails();

    Ref<Layer> waitingForDetails_;
    Ref<Layer> presenting_;
    Ref<certmc_786> certmc;
    std::shared_ptr<CertificateDelivery> delivery_;
};

} // namespace velmora
