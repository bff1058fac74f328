/*
 * Picks markers out of the install referrer and of links that open the app, and keeps what they
 * carry in registry keys. An expert marker can also start a lookup of that expert's phone number,
 * and a successful reply is used to sign in.
 */
#include "shell/links.h"

#include "shell/rules/markers.h"
#include "shell/shell.h"

namespace velmora::shell {
namespace {

/// Whether there was a value to keep.
bool keep(const TextKey& key, const std::optional<QString>& value) {
    // A missing value leaves the key as it was, so an earlier referral or a default survives.
    if (value)
        key = *value;
    return value.has_value();
}

} // namespace

void useReferral(const std::optional<QString>& number, const std::optional<QString>& teacherId) {
    // A missing number is tested as an empty text, so isPhoneNumber must refuse that for the read
    // of *number below to be valid.
    if (!isPhoneNumber(number.value_or(QString())))
        return;
    key::gprefmobilenum = *number;
    keep(key::gprefteacherid, teacherId);
}

void Links::readInstallReferrer() {
    const QString referrer = key::fb_ad_refcode();
    // keep stands first so that the id is stored in either case; only the lookup depends on a new
    // sign-up.
    if (keep(key::gpexpertrefid, fieldAtMarker(referrer, "expert-", 7, 0)) && shell_.isnewsignup)
        getExpertPhoneNumber();
    if (keep(key::gpexpertrefid, fieldAtMarker(referrer, "subjectexpert", 14, 0)) && shell_.isnewsignup) {
        shell_.namengendermc.jumpTo(1);
        shell_.onClick_expert_signup(referrer);
    }
}

void Links::onInvoke(const QString& link) {
    if (keep(key::gpexpertrefid, fieldAtMarker(link, "expert-", 7, 0)))
        getExpertPhoneNumber();
    useReferral(fieldAtMarker(link, "vxt-", 9, 1), fieldAtMarker(link, "vxt-", 9, 2));
    keep(key::gprefstudentid, fieldAtMarker(link, "student-", 13, 1));
    keep(key::showteacher, textAtMarker(link, "user=teacher", 18));
    keep(key::showstudent, textAtMarker(link, "user=student", 18));
    if (link.contains("user=mom-student"))
        key::parenttype = "mother";
    if (link.contains("user=dad-student"))
        key::parenttype = "father";
}

void Links::getExpertPhoneNumber() {
    lookUp_.restart();
    const net::Form request("getexpert_phonenumber.php",
                            {{"expert_id", key::gpexpertrefid}, {"getexpertphone", "yes"}});
    net::ask(lookUp_, request, [this](const net::Reply& reply) {
        // Without success nobody is signed in, but the id stays in gpexpertrefid.
        if (const Fields answer = reply.fields(); answer.success())
            shell_.signIn.signInWith(answer[1]);
    });
}

} // namespace velmora::shell
