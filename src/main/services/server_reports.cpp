/*
 * Sends student, class, ad and sharing data to the server and stores the ad that comes back. The
 * constructor registers this one component under three registry keys, through which other code can
 * reach it. Replies are used for the ad request, the class save and the calls that go through
 * sendAndLog; the other requests pass no reply handler.
 */
#include "main/services/server_reports.h"

#include "contracts/level_screens.h"
#include "contracts/shell_root.h"
#include "platform/modules/modules.h"
#include "platform/net/net.h"
#include "platform/storage/storage.h"
#include "registry/keys/navigation.h"
#include "registry/keys/shell.h"

namespace velmora {

namespace {

void updateAl(const net::Reply& reply) {
    const Fields ad = reply.fields(",");
    // ad[3] becomes part of the addresses below, so a name that isPlainName refuses turns the ad
    // off.
    const bool leavesFolder = ad[1] == "yes" && !isPlainName(ad[3]);
    key::addisplay = ad.success() && !leavesFolder ? ad[1] : "no";

    // Reads addisplay, so it must be used after the line that sets it. When the ad is off, the id,
    // name, module and image all become "none".
    const auto ifShown = [](const QString& text) { return key::addisplay() ? text : "none"; };
    key::adid = ifShown(ad[2]);
    key::adname = ifShown(ad[3]);
    key::curAd = ifShown(key::adbasepath() + ad[3] + modules::extension);
    key::addimage = ifShown(key::adbasepath() + ad[3] + ".png");

    if (key::callfromend == "yes" || key::callfromend == "score")
        key::callfromend = "no";
    // The game may be gone when the reply arrives; if it is there, it loads from the keys just
    // set.
    if (key::gameonmc)
        key::gameonmc->loadAdclip();
}

void sendstud_class() {
    net::save(net::Form("update_studentclass.php",
                        {{"stud_id", key::stud_id}, {"stud_class", key::stud_class}, {"updateclass", "yes"}}));
}

} // namespace

ServerReports::ServerReports() {
    key::sponsor_ads = this;
    key::share_counters = this;
    key::class_reports = this;
}

void ServerReports::getAdId() {
    net::ask(life(), net::Form("getadid.php", {{"stud_id", key::stud_id}}).alsoInQuery().asXml(), updateAl);
}

void ServerReports::sendAdCount(const QString& ad_type, const QString& ad_id, int numofq) {
    const net::Pairs count{{"stud_id", key::stud_id}, {"ad_id", ad_id}, {"ad_type", ad_type}, {"numofq", numofq}};
    net::send(net::Form("saveadcount.php", count).alsoInQuery().asXml());
}

void ServerReports::updatecountNotShared(const QString& type) {
    sendAndLog(net::Form("update_count_not_shared.php", {{"type", type}, {"stud_id", key::stud_id}})
                   .withQuery({{"stud_id", key::stud_id}, {"type", type}})
                   .asXml());
}

void ServerReports::sharefbgiftpurchased(const QString& shareType, const QString& gift, const QString& category,
                                         const QString& giftto) {
    const net::Pairs body{{"share_type", shareType}, {"gift", gift}, {"giftto", giftto}, {"category", category}};
    // The query repeats the body with stud_id put in front.
    net::Pairs query = body;
    query.emplace(query.begin(), "stud_id", key::stud_id);
    sendAndLog(net::Form("share_auto_img.php", body).withQuery(query).asXml());
}

void ServerReports::sendAndLog(const net::Request& request) {
    // The callback uses `this`, so guard ties it to the component's life.
    net::send(request, life().guard([this](const net::Reply& reply) { zslog(reply.text()); }));
}

void ServerReports::saveclass() {
    // The class sent here is key::class_id, while sendstud_class sends key::stud_class.
    const net::Form form("updateclass_flash.php", {{"stud_id", key::stud_id}, {"stud_class", key::class_id}});
    net::save(life(), form, [](const net::Reply& reply) {
        if (reply.ok)
            key::tarvin->vxtrack("class_saved");
    });
}

void ServerReports::sendclassid() {
    net::send(net::Form("class_track.php", {{"stud_id", key::stud_id}, {"class_id", key::class_id}}));
}

void ServerReports::sendclassidFn(const QString& classId) {
    // Set first, because sendstud_class reads the class from this key.
    key::stud_class = classId;
    sendstud_class();
}

} // namespace velmora
