/*
 * Uploads a captured certificate and, when asked, has the server send it on. The path from the
 * upload's answer and the wish set by broadcast() can come in either order: both ends call
 * sendIfDue(), which acts once the two are there.
 */
#include "sharing/certificate_delivery.h"

#include "platform/settings.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "sharing/capture.h"

namespace velmora {

std::shared_ptr<CertificateDelivery> CertificateDelivery::savecertificatemain(const QString& filename) {
    const auto delivery = std::make_shared<CertificateDelivery>();
    // Kept from the start, because the registry may name another student or topic by the time an
    // answer comes.
    delivery->student_ = key::stud_id();
    delivery->topic_ = key::curtopicid();
    const net::Pairs query{{"filename", filename}, {"share_type", "certificate"}, {"stud_id", key::stud_id},
                           {"belt", key::curbelt}, {"topic_id", key::curtopicid}, {"app_source", "mobile"}};
    uploadCapture(settings().secondBasePath() + "save_img_cert_medal.php", query, [delivery](const net::Reply& reply) {
        if (const Fields fields = reply.fields(); fields.success())
            delivery->certpath = fields[1];
        delivery->sendIfDue();
    });
    return delivery;
}

void CertificateDelivery::broadcast() {
    wanted_ = true;
    sendIfDue();
}

void CertificateDelivery::sendIfDue() {
    // The path is tested first, so a wish made before the upload's answer stays set; the exchange
    // then clears it, so that one wish sends once.
    if (certpath.isEmpty() || !std::exchange(wanted_, false))
        return;
    net::save(net::Form("send_cert_whatsapp.php", {{"stud_id", student_}, {"cert_path", certpath}}),
              [student = student_, topic = topic_](const net::Reply& reply) {
                  const Fields fields = reply.fields();
                  if (fields.success() && key::stud_id() == student && key::curtopicid() == topic)
                      key::show_whats_broadcast = fields[1];
              });
}

} // namespace velmora
