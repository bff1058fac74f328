#include "platform/storage/storage.h"
#include "shell/shell.h"
#include "support/signing_in.h"

#include <QUrlQuery>

namespace velmora {
namespace {

class Tracking : public Journey {
protected:
    shell::Shell& theShell() { return dynamic_cast<shell::Shell&>(*key::tarvin.node()); }

    /// The requests of one family of endpoints, in the order they were sent.
    std::vector<drive::Exchange> sentTo(const QString& stem) {
        std::vector<drive::Exchange> sent;
        for (const drive::Exchange& exchange : requests())
            if (exchange.file() == stem + ".php" || exchange.file().startsWith(stem + '_'))
                sent.push_back(exchange);
        return sent;
    }

    /// 0 for the plain endpoint, 1 to 10 for the numbered ones.
    static int turnOf(const drive::Exchange& exchange) {
        const QString number = exchange.file().section('_', -1).chopped(4);
        bool isNumber = false;
        const int turn = number.toInt(&isNumber);
        return isNumber ? turn : 0;
    }

    static QString inQuery(const drive::Exchange& exchange, const QString& name) {
        return QUrlQuery(QUrl(exchange.request.url)).queryItemValue(name, QUrl::FullyDecoded);
    }
    static QString inBody(const drive::Exchange& exchange, const QString& name) {
        return QUrlQuery(QString::fromUtf8(exchange.request.body)).queryItemValue(name, QUrl::FullyDecoded);
    }
};

TEST_F(Tracking, EventsTakeElevenEndpointsInTurnAndArriveWhole) {
    returnAsStudent(*this);
    const std::vector<drive::Exchange> atStart = sentTo("save_vxuserevents");
    ASSERT_FALSE(atStart.empty());
    EXPECT_EQ(atStart.front().file(), "save_vxuserevents.php");
    run(2000);
    forgetRequests();

    const QString event = "chapter_title : Shapes & Sizes + 100% = fun";
    for (int count = 0; count < 12; ++count)
        theShell().attrack(event);
    theShell().vxtrack(event);
    run(500);

    const std::vector<drive::Exchange> events = sentTo("save_vxuserevents");
    ASSERT_EQ(events.size(), 12U);
    const int first = turnOf(events.front());
    for (int index = 0; const drive::Exchange& sent : events) {
        SCOPED_TRACE(sent.file().toStdString());
        EXPECT_EQ(turnOf(sent), (first + index++) % 11);
        EXPECT_EQ(sent.request.contentType, "text/xml");
        for (const char* name : {"stud_id", "eventvar"})
            EXPECT_EQ(inQuery(sent, name), inBody(sent, name));
        EXPECT_EQ(inBody(sent, "eventvar"), event);
        EXPECT_EQ(inBody(sent, "stud_id"), key::stud_id());
    }
    EXPECT_EQ(events[0].file(), events[11].file());

    const std::vector<drive::Exchange> milestones = sentTo("velmora_track");
    ASSERT_EQ(milestones.size(), 1U);
    EXPECT_EQ(inQuery(milestones.front(), "eventvar"), event);
    EXPECT_TRUE(sentTo("fb_userevents").empty()) << "no social id is known on this phone";
}

TEST_F(Tracking, ACounterSendsItsCodeInTheBodyAlone) {
    returnAsStudent(*this);
    forgetRequests();
    theShell().updateEventCounts("certificateshare");
    run(500);

    const std::vector<drive::Exchange> counts = requests("update_studenttracking.php");
    ASSERT_EQ(counts.size(), 1U);
    EXPECT_FALSE(counts.front().request.url.contains('?'));
    EXPECT_EQ(counts.front().request.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(inBody(counts.front(), "trackcode"), "certificateshare");
    EXPECT_EQ(inBody(counts.front(), "stud_id"), key::stud_id());
}

TEST_F(Tracking, SocialEventsWaitForTheSocialIdAndKeepTheirOwnTurn) {
    returnAsStudent(*this);
    quit();
    storage::writeFile(dataPath("app/vxfbuid.txt"), "FB 42");
    launch();
    waitFor("student_panel/practice_btn");

    const std::vector<drive::Exchange> social = sentTo("fb_userevents");
    ASSERT_GE(social.size(), 2U);
    EXPECT_EQ(social[0].file(), "fb_userevents.php");
    EXPECT_EQ(inBody(social[0], "eventvar"), "wifi_net");
    EXPECT_EQ(social[1].file(), "fb_userevents_1.php");
    for (const drive::Exchange& sent : social) {
        EXPECT_EQ(inBody(sent, "fb_userid"), "FB 42");
        EXPECT_EQ(inQuery(sent, "fb_userid"), "FB 42");
    }
    EXPECT_EQ(sentTo("save_vxuserevents").front().file(), "save_vxuserevents.php");
}

TEST(Stopwatch, ReadsMinutesAndSecondsWithoutTheHours) {
    const struct {
        int tenths;
        const char* reading;
    } cases[] = {{0, "00:00"}, {9, "00:00"}, {10, "00:01"}, {5990, "09:59"}, {36000, "00:00"}, {39030, "05:03"}};
    for (const auto& each : cases)
        EXPECT_EQ(shell::Stopwatch::reading(each.tenths), each.reading) << each.tenths;
}

} // namespace
} // namespace velmora
