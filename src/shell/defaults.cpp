/*
 * Puts the registry into its state before sign-in: whole groups of keys get the same starting
 * word, then single keys get values from settings, small files or constants. It overwrites
 * whatever these keys hold, so it has to run before links and native events write to them;
 * showteacher, for one, is set by all three.
 */
#include "shell/defaults.h"

#include "platform/settings.h"
#include "platform/storage/storage.h"
#include "registry/keys/navigation.h"
#include "registry/keys/sharing.h"
#include "shell/app_files.h"
#include "shell/shell_keys.h"
#include "shell/user_record.h"

namespace velmora::shell {
namespace {

// Test these against the word "none", not against an empty text. parenttype, for example, stays
// "none" until a link makes it "mother" or "father".
constexpr Key startAsNone[] = {key::paytmphone,
                               key::cert_name,
                               key::cert_gender,
                               key::cert_school,
                               key::cert_state,
                               key::cert_city,
                               key::cert_class,
                               key::parenttype,
                               key::fb_referstr,
                               key::gprefmobilenum,
                               key::gprefteacherid,
                               key::gprefstudentid,
                               key::backkeypos,
                               key::curstatusofloading,
                               key::cer_id,
                               key::cer_name,
                               key::sname,
                               key::rname,
                               key::simage,
                               key::rimage,
                               key::s_id,
                               key::r_id,
                               key::congratulatemsg,
                               key::congratsvar,
                               key::showlist,
                               key::congratulatedimglist,
                               key::congratulatednamelist};

// Text flags, not booleans: they hold the word "no". callpermissionsfrombase later takes "level"
// or "belt" rather than a yes.
constexpr Key startAsNo[] = {
    key::maintenance, key::version_update, key::isexpert,         key::tarvinvarsloaded,        key::tokenidloaded,
    key::fromsu,      key::voiceloaded,    key::socialnetCreated, key::callpermissionsfrombase, key::updatephonetofb,
    key::ratethisapp, key::fromfb,         key::fromfbisteacher,  key::fromfbisstudent,         key::fromfbisexpert,
    key::fblogincomp, key::fbgetmecomp,    key::fbtokencomp};

// callfrom starts empty, so the "student_panel" test in updateTSD fails until a practice event has
// set it.
constexpr Key startEmpty[] = {
    key::teacher_stud_id, key::cur_user_type, key::callfrom,   key::ws_chapter_id, key::fbphotopermissionsgiven,
    key::fb_userid,       key::email,         key::first_name, key::last_name,     key::gender,
    key::access_token};

void setAll(std::span<const Key> keys, const char* text) {
    for (const Key& key : keys)
        key.set(text);
}

} // namespace

void writeDefaults() {
    setAll(startAsNone, "none");
    setAll(startAsNo, "no");
    setAll(startEmpty, "");
    clearAccountLists();

    key::versionvar = "v_2.3.2";
    // A file that cannot be read gives an empty id, not "none".
    key::vxfb_userid = QString::fromUtf8(storage::read(Folder::App, socialIdFile).value_or(QByteArray()));
    // Only the file's existence counts; its content is not read.
    key::subinvoke = storage::exists(Folder::App, subjectsSeenFile) ? "old" : "new";
    key::showstudent = "student_panel";
    key::showteacher = "teacher_panel";
    // Switched later by the native events begin_locking_mode and end_locking_mode.
    key::pinning = false;
    key::displayparentinfo = true;
    key::rateitwithlater = true;
    key::userimg = settings().defaultProfilePicture();
    key::APP_ID = settings().socialAppId;

    key::bm_target = 50;
    key::sm_target = 100;
    key::gm_target = 200;
    key::bm_complexity = 50;
    key::sm_complexity = 4;
    key::gm_complexity = 3;
}

} // namespace velmora::shell
