/*
 * Tests the contest and score screens one by one, mostly by setting keys and sending a clip
 * straight to the state in question. What is then read is the shown text, the state the clip rests
 * at and the requests it sent. Server answers are scripted, held back or made to fail before the
 * step that asks for them. A closed screen rests at state 1, so tests of leaving run some time
 * first and then look for that state.
 */
#include "contests/achiever_walls.h"
#include "contests/daily_contest.h"
#include "contests/score_run.h"
#include "contests/score_screens.h"
#include "navigation/main_module.h"
#include "platform/settings.h"
#include "registry/keys/contests.h"
#include "registry/keys/navigation.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "sharing/medal_certificate.h"

namespace velmora {
namespace {

class ContestScreens : public MainModule {
protected:
    // Looks the clip up by path on each call, so a test always gets the one now under the main
    // root. The app must be started and the path must lead to a clip, since the result is used at
    // once.
    Clip& screen(const char* path) { return *dynamic_cast<Clip*>(key::main_base.clip()->find(path)); }
};

TEST_F(ContestScreens, MedalCertificatesLeaveOutWhatIsNotKnown) {
    start();
    practise();
    set("selectedChapter=Even_and_Odd stt=Dice class_id=2 medal=Gold cert_name=none cert_school=none cert_city=Pune "
        "cert_state=none");
    // A line given to set is split at spaces, so a value with a space in it is assigned to the key
    // itself. It replaces the underscored form before the certificate is drawn.
    key::selectedChapter = "Even and Odd";
    // The medal clip lies inside the scoreboard, so the scoreboard is played first.
    screen("spscores").playFrom(2);
    screen("spscores/achieved_medalsmc").playFrom("gm");
    run(200);
    EXPECT_EQ(textAt("achieved_medalsmc/certmc/stname"), "Add your name in My profile");
    EXPECT_EQ(textAt("achieved_medalsmc/certmc/belt_txt"), "Gold Medal");
    const QString message = textAt("achieved_medalsmc/certmc/msg_txt");
    // The line ends right after the city: the unknown school and state leave no word and no stray
    // comma.
    EXPECT_TRUE(message.startsWith("Studying in Pune\n")) << message.toStdString();
    EXPECT_FALSE(message.contains("none"));
    EXPECT_TRUE(message.contains("National Olympiad Gold Medal in Even and Odd")) << message.toStdString();

    set("medal=City_Toper cert_city=none cert_name=Asha");
    key::medal = "City Toper";
    screen("spscores/achieved_medalsmc").playFrom("ct");
    run(200);
    EXPECT_EQ(textAt("achieved_medalsmc/certmc/stname"), "Asha");
    // With school, city and state all unknown the "Studying in" line goes as a whole, and the text
    // opens with the achievement.
    EXPECT_TRUE(textAt("achieved_medalsmc/certmc/msg_txt").startsWith("has achieved National Olympiad City Toper in"));
}

TEST_F(ContestScreens, TheStudentsRowClimbsPastLowerScoresOnly) {
    start();
    auto& run = dynamic_cast<ScoreRunner&>(*key::score_run());
    // Me starts last with 80. Over 90,70,50 it passes 50 and 70 and stops under 90, at place 2.
    // Over 90,80,50 it passes 50 only, since an equal 80 is not lower, and stays at place 3 with
    // nexttargetrank still at its starting 0.
    for (const auto& [scores, names, counter, rank] :
         {std::tuple{"90,70,50,80", "A,Me,B,C", "2", "2"}, {"90,80,50,80", "A,B,Me,C", "3", "0"}}) {
        set(QString("sptNameArr=A,B,C,Me sptRankArr=1,2,3,4 sptIdArr=1,2,3,4 scoreplayusercounter=3 nexttargetrank=0"));
        // The keys were set as plain text, so each is split into a list before editranks works on
        // it.
        key::sptNameArr = Fields::split(key::sptNameArr.text(), ",");
        key::sptRankArr = Fields::split(key::sptRankArr.text(), ",");
        key::sptIdArr = Fields::split(key::sptIdArr.text(), ",");
        key::sptScoreArr = Fields::split(scores, ",");
        run.editranks();
        EXPECT_EQ(key::sptNameArr().texts().join(','), names) << scores;
        EXPECT_EQ(get("scoreplayusercounter"), counter) << scores;
        EXPECT_EQ(get("nexttargetrank"), rank) << scores;
        // Ranks belong to the places and not to the students, so they stay put while the names
        // move.
        EXPECT_EQ(key::sptRankArr().texts().join(','), "1,2,3,4");
    }
    // An index outside the list leaves it as it was, which matters at the top row, where there is
    // no row above.
    ScoreRunner::swapItems(key::sptNameArr, -1, 2);
    EXPECT_EQ(key::sptNameArr().texts().join(','), "A,B,Me,C");
}

TEST_F(ContestScreens, AnotherStudentsCertificateShowsOnceItsPictureHasCome) {
    start();
    practise();
    set("cer_path=none cer_name=Ravi cer_id=77");
    screen("showcertmc").jumpTo(3);
    // With no picture path the screen must still be waiting after two seconds, offering nothing to
    // tap.
    run(2000);
    EXPECT_EQ(screen("showcertmc").state(), 3);
    EXPECT_FALSE(canTap("congratulate_btnmc"));

    // Now the path names a picture on disk. The jump to state 3 below is made again so that the
    // screen starts over with it.
    key::cer_path = settings().basePath() + "classes_app_anim/class2/2_even_and_odd/2_1_even_and_odd/bg.jpg";
    QStringList calls;
    // Stands in for the browser's side and writes down each call with the certificate's id. The
    // list is captured by reference, so it has to outlive the taps below.
    dynamic_cast<showcertmc_378&>(screen("showcertmc")).browserHost = [&calls](const QString& call, const QString&,
                                                                               const QString& certificate) {
        calls << call + " " + certificate;
    };
    screen("showcertmc").jumpTo(3);
    waitFor("congratulate_btnmc");
    run(1500);
    EXPECT_TRUE(shows("Share Ravi's"));
    EXPECT_TRUE(shows("Congratulate"));
    tap("congratulate_btnmc");
    EXPECT_EQ(calls, QStringList{"congratulate_lovedones 77"});
    tap("showcertmc/close_btnmc");
    EXPECT_EQ(screen("showcertmc").state(), 1);
}

TEST_F(ContestScreens, TheBeltCountShowsAnyNumber) {
    start();
    auto& badge = key::main_base.clip()->add<awmc_252>();
    // Covers zero and numbers of one, two and three digits, so a badge that drops or pads a digit
    // fails.
    for (const int count : {0, 7, 42, 100, 123}) {
        badge.setNum(count);
        EXPECT_EQ(badge.find("sn")->readableText(), QString::number(count));
    }
}

TEST_F(ContestScreens, AToppersRowShowsItsRankAndLightsOnlyTheStudentsOwn) {
    start();
    Clip& root = *key::main_base.clip();
    const struct {
        const char* name;
        int rank;
        const char* me;
        // The student's own row comes to rest one state further on, at 4 in place of 3.
        int restsAt;
        const char* shown;
    } rows[] = {{"Ravi", 11, "no", 3, "11th"}, {"Asha Rao", 2, "yes", 4, "2nd"}};
    for (const auto& [name, rank, me, restsAt, shown] : rows) {
        auto& row = root.addNamed<sptmc>(QString("sptmc%1").arg(rank));
        row.setPos(120, rank == 2 ? 200 : 270);
        // The fields are filled before playFrom, so the row has its data when its states begin to
        // run.
        row.stud_name = name;
        row.stud_score = 420 - rank;
        row.stud_rank = rank;
        row.stud_me = me;
        row.playFrom(2);
        run(500);
        EXPECT_EQ(row.state(), restsAt) << name;
        // The number and its ending are two separate texts, joined here to read as "11th" or
        // "2nd".
        EXPECT_EQ(row.find("rank_txt")->readableText() + row.find("tail_txt")->readableText(), shown);
        EXPECT_EQ(row.find("name_txt")->readableText(), name);
        EXPECT_EQ(row.find("score_txt")->readableText(), QString::number(420 - rank));
    }
    shot("toppers rows");
}

// Builds the server's answer: "success" and then six comma lists, joined by "-$-" in the order
// names, topics, belts, ids, schools, times. The last achiever carries `ownId` and the others 9000
// plus their index. With 25 achievers the student is therefore at index 24, past the wall's
// twenty, and with 7 at index 6, on the wall.
QString achievers(int count, const QString& ownId) {
    QStringList names, topics, belts, ids, schools, times;
    for (int index = 0; index < count; ++index) {
        names << QString("Kid %1").arg(index);
        topics << "Addition";
        belts << "green";
        ids << (index == count - 1 ? ownId : QString::number(9000 + index));
        schools << "Hill Top";
        times << "just now";
    }
    return QStringList{"success",     names.join(','),   topics.join(','), belts.join(','),
                       ids.join(','), schools.join(','), times.join(',')}
        .join("-$-");
}

TEST_F(ContestScreens, TheTopicWallShowsEveryAchieverOnceAndLeadsToProfiles) {
    for (const int count : {25, 7}) {
        openTopicList();
        // The answer is put in place before the move to the chapters, since that move is what
        // brings the list in.
        replyWith("getclasslevelbelts_fb.php", achievers(count, get("stud_id")));
        moveMainRoot(root::showchapters);
        run(1000);
        tap("chapterbtnmc0");
        waitFor("chlbthumbsmc/container/row0/btn");

        QStringList shown;
        Node* container = key::main_base.clip()->find("chlbthumbsmc/btmask/container");
        // The container may hold other nodes as well, so only those that cast to a thumb are
        // counted.
        for (Node* row : container->childNodes())
            if (auto* thumb = dynamic_cast<clchtbrltthumb*>(row))
                shown << thumb->cstudid;
        shown.sort();
        EXPECT_EQ(shown.size(), std::min(count, 20)) << count;
        // removeDuplicates returns how many it took out, so 0 means that each achiever is there
        // once.
        EXPECT_EQ(shown.removeDuplicates(), 0);
        // 9020 is the id at index 20, the first one past the limit.
        EXPECT_FALSE(shown.contains("9020")) << "only the first twenty show";
        if (count == 7) {
            EXPECT_TRUE(shown.contains(get("stud_id")));
            for (Node* row : container->childNodes()) {
                if (auto* thumb = dynamic_cast<clchtbrltthumb*>(row)) {
                    // Only the student's own thumb has its youmc at state 2.
                    const int marked = thumb->cstudid == get("stud_id") ? 2 : 1;
                    EXPECT_EQ(dynamic_cast<Clip*>(thumb->find("youmc"))->state(), marked);
                }
            }
        }
        // The long wall's app is closed so that the next pass begins afresh. After the short wall
        // it stays open, because the taps below still need it.
        if (count == 25)
            quit();
    }
    set("viewpro=pro");
    tap("chlbthumbsmc/container/row0/btn");
    EXPECT_EQ(get("viewpro"), "normal");
    EXPECT_FALSE(get("profilestud_id").isEmpty());
    EXPECT_THAT(events(), testing::Contains("topic_wall_achieves_clicked"));
}

TEST_F(ContestScreens, TheTickerComesOnTheChaptersWithTheAchieversAndShowsEachInTurn) {
    openTopicList();
    // Holding the answer leaves a stretch in which the chapters are open without a list, so the
    // ticker's absence can be checked before the release.
    hold("getclasslevelbelts_fb.php");
    replyWith("getclasslevelbelts_fb.php", achievers(3, "1"));
    moveMainRoot(root::showchapters);
    run(1000);
    EXPECT_FALSE(key::main_base.clip()->find("recentclevelbeltslist_mc")) << "nothing to show before the list";
    release("getclasslevelbelts_fb.php");
    // One achiever a pass of 170 states, from the first, and the first again after the last.
    for (const char* name : {"Kid 0", "Kid 1", "Kid 2", "Kid 0"}) {
        waitForText(name, 6000);
        EXPECT_TRUE(shows("Has achieved green Belt just now")) << name;
        // Lets the current name go by; without it the next wait could still be looking at the same
        // pass.
        run(2500);
    }
    tap("chapterbtnmc0");
    waitFor("topicbtnmc0");
    // As long as the wait allowed for a name above, so a ticker still running would have shown
    // itself.
    run(6000);
    EXPECT_FALSE(shows("Has achieved green Belt just now")) << "the ticker stays with the chapters";
}

TEST_F(ContestScreens, AShortWallRests) {
    openTopicList();
    replyWith("getclasslevelbelts_fb.php", achievers(4, "1"));
    moveMainRoot(root::showchapters);
    run(1000);
    tap("chapterbtnmc0");
    waitFor("chlbthumbsmc/container/row3/btn");
    run(6000);
    // Four rows give no steps to scroll, as stepsBeforeReturn(4) is 0, so after six seconds the
    // container must still be at 0.
    EXPECT_EQ(key::main_base.clip()->find("chlbthumbsmc/btmask/container")->x(), 0);

    // A list that fails to come leads to the same wall with a message in place of rows.
    replyWith("getclasslevelbelts_fb.php", "failed");
    moveMainRoot(root::showchapters);
    run(1000);
    tap("chapterbtnmc0");
    waitForText("No new belts yet");
    EXPECT_EQ(get("beltswallinvoke"), "old");
}

TEST_F(ContestScreens, TheServersSponsorOfTheDayHasItsArtwork) {
    start();
    practise();
    // The class is saved on the server first, so that the contest asked for next is that of a
    // student in class 2.
    askServer(net::Form("update_studentclass.php", {{"stud_id", key::stud_id}, {"stud_class", "2"}}));
    const Fields today = askServer(net::Form("getcontestdetails.php", {{"stud_id", key::stud_id}})).fields();
    // Field 1 says whether there is a contest today and field 6 holds the sponsor's word, which
    // the sponsors table is searched by.
    ASSERT_EQ(today[1], "yes");
    const auto sponsor =
        std::ranges::find(sponsors, today[6], [](const Sponsor& listed) { return QString(listed.word); });
    // Has to be an ASSERT: the search result is dereferenced below, and an end iterator must not
    // be.
    ASSERT_NE(sponsor, sponsors.end()) << today[6].toStdString();
    key::dc_vocher = today[6];
    screen("contestmc").playFrom(2);
    waitFor("par_btn");
    EXPECT_TRUE(shows(sponsor->name));

    // With no sponsor the screen is played again from state 2, and none of the listed names may
    // show, today's included.
    key::dc_vocher = "none";
    screen("contestmc").playFrom(2);
    waitFor("par_btn");
    for (const Sponsor& listed : sponsors)
        EXPECT_FALSE(shows(listed.name));
}

TEST_F(ContestScreens, TheWinnersListClosesWhileItWaits) {
    start();
    practise();
    // The answer is never released, so the close button has to work while the request is still
    // open.
    hold("getyesterdaywinners.php");
    screen("contestmc/ywinnersmc").playFrom(2);
    run(500);
    tap("ywinnersmc/close_btn");
    EXPECT_EQ(screen("contestmc/ywinnersmc").state(), 1);
}

TEST_F(ContestScreens, TheDaysContestReportsHowItGoes) {
    start();
    set("curlevelScore=3");
    forgetRequests();
    key::daily_contest_status->savecontestinfo("playing");
    run(500);
    const auto saved = requests("saveconteststatus.php");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["statusvar"], "playing");
    EXPECT_EQ(saved[0]["score"], "3");
    // The reply is checked too, so the form sent must be one the server accepts and not merely one
    // that looks right.
    EXPECT_EQ(saved[0].reply.fields()[0], "success");
}

TEST_F(ContestScreens, TheCompletedContestAsksForAFullNumberOnce) {
    start("paytmphone=none dc_play=yes");
    practise();
    screen("dccompleted_mc").playFrom(2);
    tap("proceed_btnmc");
    EXPECT_EQ(get("dc_play"), "no");
    // Nine digits are turned down on the spot, with a message and without a request; the tenth
    // digit below makes the difference.
    fill("ppnum", "987654321");
    forgetRequests();
    tap("submit_btn");
    EXPECT_TRUE(shows("Please Enter Mobile Number!"));
    EXPECT_TRUE(requests("update_paytmphone.php").empty());

    fill("ppnum", "9876543210");
    tap("submit_btn");
    // Ends on either sign, the root's move or the stored number; the checks after it then settle
    // that the number was saved, and with one request.
    waitUntil([] { return rootState() == root::chc || get("paytmphone") != "none"; }, "the number to be saved");
    ASSERT_EQ(requests("update_paytmphone.php").size(), 1u);
    EXPECT_EQ(requests("update_paytmphone.php")[0]["phonevar"], "9876543210");
    EXPECT_EQ(get("paytmphone"), "9876543210");
    waitForText("Your voucher will be sent to 9876543210.");
    EXPECT_FALSE(shows("Where shall we send your voucher?"));
    tap("ok_btn");
    run(1500);
    EXPECT_EQ(screen("dccompleted_mc").state(), 1);
}

TEST_F(ContestScreens, AVoucherNumberSavedLateIsThankedForAsWell) {
    start("paytmphone=none dc_play=yes");
    practise();
    screen("dccompleted_mc").playFrom(2);
    tap("proceed_btnmc");
    fill("ppnum", "9876543210");
    hold("update_paytmphone.php");
    tap("submit_btn");
    // The button goes away while the app waits and comes back when it gives up, so its return
    // within 11 seconds marks the timeout.
    waitFor("submit_btn", 11'000);
    EXPECT_TRUE(shows("Please try again!"));
    release("update_paytmphone.php");
    // The late answer still counts: the number is stored, the thanks take the form's place and the
    // button is gone, so it can't be sent twice.
    run(500);
    EXPECT_EQ(get("paytmphone"), "9876543210");
    EXPECT_TRUE(shows("Your voucher will be sent to 9876543210."));
    EXPECT_FALSE(canTap("submit_btn"));
    tap("ok_btn");
    run(1500);
    EXPECT_EQ(screen("dccompleted_mc").state(), 1);
    EXPECT_FALSE(shows("Thank you!"));
}

TEST_F(ContestScreens, AVoucherNumberRefusedOrNeverAnsweredCanBeSentAgainOrLeftForLater) {
    start("paytmphone=none dc_play=yes");
    practise();
    screen("dccompleted_mc").playFrom(2);
    tap("proceed_btnmc");
    fill("ppnum", "9876543210");
    // First a plain refusal, which brings the retry message at once; the held request below covers
    // an answer that never comes.
    failRequest("update_paytmphone.php");
    tap("submit_btn");
    waitForText("Please try again!");

    hold("update_paytmphone.php");
    tap("submit_btn");
    run(500);
    EXPECT_FALSE(canTap("submit_btn")) << "waiting";
    waitFor("submit_btn", 10'000);
    EXPECT_TRUE(shows("Please try again!"));
    tap("later_btn");
    run(1500);
    EXPECT_EQ(screen("dccompleted_mc").state(), 1);
    // Neither try was confirmed, so the number typed in must not be kept as if it had been saved.
    EXPECT_EQ(get("paytmphone"), "none");
}

TEST_F(ContestScreens, TheFinishedContestGoesWhenTheAppMovesOn) {
    start();
    practise();
    // Both ways out are tried. The keys are set anew on each pass, because the proceed button
    // turns dc_play to "no". The number is known already, so no form comes between the tap and the
    // close.
    for (const bool byKey : {false, true}) {
        set("paytmphone=9876543210 dc_play=yes");
        screen("dccompleted_mc").playFrom(2);
        waitFor("proceed_btnmc");
        EXPECT_EQ(get("backkeypos"), "contest_complete");
        byKey ? pressBack() : tap("proceed_btnmc");
        run(1500);
        EXPECT_EQ(screen("dccompleted_mc").state(), 1) << byKey;
        EXPECT_FALSE(shows("You cleared today's contest!")) << byKey;
    }
}

TEST_F(ContestScreens, PlayNowLeavesTheSponsorBehind) {
    start();
    practise();
    // A named sponsor is put up so that there is something that could be left behind once the
    // contest closes.
    key::dc_vocher = "mango_juice";
    screen("contestmc").playFrom(2);
    waitFor("par_btn");
    tap("par_btn");
    waitFor("pro_btn");
    tap("pro_btn");
    // The way in takes two buttons, and the check waits until the screen has had time to close
    // after the second.
    run(1500);
    EXPECT_EQ(screen("contestmc").state(), 1);
    EXPECT_FALSE(shows("Mango Juice Co."));
    EXPECT_FALSE(shows("How to win"));
}

} // namespace
} // namespace velmora
