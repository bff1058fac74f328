/*
 * Calls the main module's services directly through their registry keys and checks what they leave
 * behind. Belt levels and question types are read back from keys, while ads and reports are judged
 * by the server's replies and the recorded requests. Apart from the belt table, the tests first
 * load the module, which puts the services in place.
 */
#include "contracts/belts.h"
#include "contracts/catalogue.h"
#include "contracts/level_pace.h"
#include "contracts/navigation.h"
#include "contracts/reports.h"
#include "navigation/main_module.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/topics.h"

namespace velmora {

namespace {

using Services = MainModule;

TEST(Belts, ALevelGivesItsBelt) {
    // Three levels make a belt: 3 is the last of White, 4 the first of Yellow and 27 the third of
    // Black. The levels 28 and 0, outside 1 to 27, both give a fourth Black level.
    const std::pair<int, const char*> cases[] = {{1, "White 1 yes"}, {3, "White 3 no"},   {4, "Yellow 1 yes"},
                                                 {27, "Black 3 no"}, {28, "Black 4 yes"}, {0, "Black 4 yes"}};
    for (const auto& [level, expected] : cases) {
        key::clevel = level;
        getBelt();
        EXPECT_EQ(key::curbelt() + ' ' + key::beltlevel.text() + ' ' + key::slotsrun.text(), expected) << level;
    }
}

TEST_F(Services, HarderQuestionsKeepComingWhenTheStepShortens) {
    load("scplay_complexity=50");
    const auto answer = [](int times) {
        QString types;
        while (times-- > 0) {
            key::question_types->countRightAnswer();
            key::question_types->getqtypeolympiad();
            types += key::f.text();
        }
        return types;
    };
    EXPECT_EQ(answer(6), "111111");
    set("scplay_complexity=3");
    // Six answers are already counted when the step drops to 3, so the count is past it. The very
    // next answer must still bring a 2, and after that every third one does: answers 1, 4 and 7 of
    // these.
    EXPECT_EQ(answer(7), "2112112");
    set("scplay_complexity=0");
    // A step of 0 brings no harder question.
    EXPECT_EQ(answer(3), "111");

    set("clevel=12 f=2");
    key::question_types->getqtype(25);
    EXPECT_EQ(key::f(), 1);
}

TEST_F(Services, TheAdReplyNamesTheAdOrClearsIt) {
    load();
    const std::pair<const char*, const char*> cases[] = {
        {"success,yes,7,pens", "yes 7 pens.so pens.png"},
        {"success,later,7,pens", "later none none none"},
        {"success,yes,7,../pens", "no none none none"},
        {"failed,yes,7,pens", "no none none none"},
    };
    for (const auto& [reply, expected] : cases) {
        set("callfromend=score");
        replyWith("getadid.php", reply);
        key::sponsor_ads->getAdId();
        run(10);
        QString ad = QStringList{get("addisplay"), get("adid"), get("curAd"), get("addimage")}.join(' ');
        // The base path is cut out so that the table can hold bare file names. A name with a
        // folder in it, such as "../pens", clears the ad just as a failed reply does.
        EXPECT_EQ(ad.remove(key::adbasepath()), expected);
        EXPECT_EQ(get("callfromend"), "no");
    }
}

TEST_F(Services, TheServerTakesEveryReport) {
    start();
    // Start-up requests are dropped so that index 0 below is a report made here.
    forgetRequests();
    key::sponsor_ads->sendAdCount("video", "1", 0);
    key::share_counters->updatecountNotShared("gift_not_shared");
    key::share_counters->sharefbgiftpurchased("gift_purchased", "Lollipop", "Sweets", "My Mother");
    key::class_reports->sendclassid();
    key::class_reports->sendclassidFn("6");
    key::native_entries->loadvoicespell();
    key::native_entries->profileFromane();
    run(100);

    for (const char* file : {"saveadcount.php", "update_count_not_shared.php", "share_auto_img.php", "class_track.php",
                             "update_studentclass.php", "checkchatstatus.php", "getstudentdetails.php"})
        EXPECT_TRUE(requests(file).at(0).reply.text().startsWith("success")) << file;
    // The category is passed before the recipient but sent after it, and the space in the name is
    // escaped as %20.
    EXPECT_EQ(requests("share_auto_img.php")[0].request.body,
              "share_type=gift_purchased&gift=Lollipop&giftto=My%20Mother&category=Sweets");
    EXPECT_EQ(get("stud_class"), "6");
    EXPECT_EQ(rootState(), root::ts);
}

} // namespace

} // namespace velmora
