#include "platform/clock/clock.h"
#include "platform/random.h"
#include "registry/keys/account.h"
#include "registry/keys/navigation.h"
#include "registry/keys/shell.h"
#include "support/signing_in.h"
#include "ui/kit.h"

#include <QElapsedTimer>
#include <QUrlQuery>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <set>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

// A seeded monkey: it taps, drags, types and presses back at random, and watches for what no child should meet.
// VELMORA_MONKEY_SEED and VELMORA_MONKEY_ACTIONS change the run; the same seed plays the same run again.
namespace velmora {
namespace {

constexpr int deadEndMs = 20'000;
/// A screen that offers nothing to tap for this many actions is a dead end, even when back leads on.
constexpr int bareActions = 60;
/// About one reply in this many comes back bad, when a run plays with bad replies.
constexpr int badReplyOdds = 15;
/// This many actions that change nothing on the screen, with every control tried and back pressed, is stuck.
constexpr int stuckActions = 120;

quint64 numberFromEnvironment(const char* name, quint64 otherwise) {
    bool ok = false;
    const quint64 number = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? number : otherwise;
}

// What the monkey is doing, where a crash can still write it.
char currentAction[512] = "";

void tellCurrentAction() {
    if (currentAction[0] == '\0')
        return;
    const char prefix[] = "\nthe monkey was at: ";
    [[maybe_unused]] auto written = write(STDERR_FILENO, prefix, sizeof prefix - 1);
    written = write(STDERR_FILENO, currentAction, strnlen(currentAction, sizeof currentAction));
    written = write(STDERR_FILENO, "\n", 1);
}

void onCrash(int signal) {
    tellCurrentAction();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void tellCurrentActionOnCrash() {
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, onCrash);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(tellCurrentAction);
#endif
}

bool has(const net::Request& request, const QString& name) {
    return QUrlQuery(QString::fromUtf8(request.body)).hasQueryItem(name) ||
           QUrlQuery(QUrl(request.url)).hasQueryItem(name);
}

QString signature(const std::vector<drive::Sighting>& sightings) {
    QStringList parts;
    for (const drive::Sighting& each : sightings)
        parts << each.path + '=' + each.text;
    return parts.join('|');
}

enum class Role { NewStudent, ReturningStudent, Teacher };

/// Whether the local server's replies come through as they are, or now and then empty, refused, cut short or never.
enum class Replies { good, someBad };

/// What a broken network or server makes of a reply.
enum class BadReply { empty, refused, cutShort, never };

const char* nameOf(BadReply bad) {
    switch (bad) {
    case BadReply::empty:
        return "empty";
    case BadReply::refused:
        return "refused";
    case BadReply::cutShort:
        return "cut short";
    case BadReply::never:
        break;
    }
    return "never";
}

struct Finding {
    int action;
    QString what;
};

class Monkey : public Journey {
protected:
    void SetUp() override {
        tellCurrentActionOnCrash();
        setup.startTime = QDateTime({2026, 6, 1}, {9, 0});
    }

    /// Starts as the role and plays until the actions are spent; gives what went wrong.
    std::vector<Finding> play(Role role, int actions, Replies replies = Replies::good) {
        // Each role plays a run of its own from the same seed, and spoils replies by a chance of its own.
        random_ = Random(seed_ * 3 + int(role));
        spoiling_ = Random(seed_ * 7 + int(role));
        setup.seed = seed_;
        start(role);
        badReplies_ = replies == Replies::someBad;
        return wander(actions);
    }

    /// Plays on from where the app is.
    std::vector<Finding> wander(int actions) {
        QElapsedTimer playing;
        playing.start();
        for (action_ = 1; action_ <= actions && playing.elapsed() < budgetMs_; ++action_) {
            act();
            if (action_ == shotAt_)
                shot(QString("monkey-%1-%2").arg(seed_).arg(action_));
            look();
            if (action_ % 5000 == 0)
                std::cerr << "seed " << seed_ << ": " << action_ << " actions played\n";
        }
        std::cerr << "seed " << seed_ << ": played " << action_ - 1 << " actions in " << playing.elapsed() / 1000
                  << " s";
        if (badReplies_)
            std::cerr << ", with " << spoiled_ << " of " << replies_ << " replies bad";
        std::cerr << ", " << findings_.size() << " findings\n";
        currentAction[0] = '\0';
        return std::move(findings_);
    }

    /// An empty stage, for a test to put a screen of its own on.
    Node& launchWatchedBare() {
        Node& stage = launchBare();
        watchRequests();
        return stage;
    }

    /// A long run may stop early, at a time of the wall clock's, and say how far it came.
    const qint64 budgetMs_ = qint64(numberFromEnvironment("VELMORA_MONKEY_SECONDS", 1'000'000)) * 1000;
    /// Replaying, a picture of the stage after this action goes to the gallery's journeys.
    const int shotAt_ = int(numberFromEnvironment("VELMORA_MONKEY_SHOT", 0));
    const bool verbose_ = qEnvironmentVariableIsSet("VELMORA_MONKEY_VERBOSE");
    const quint64 seed_ = numberFromEnvironment("VELMORA_MONKEY_SEED", 1);
    const int actions_ = int(numberFromEnvironment("VELMORA_MONKEY_ACTIONS", 2000));
    /// Whether replies are spoiled now and then, and how many were sent and spoiled.
    bool badReplies_ = false;
    int replies_ = 0;
    int spoiled_ = 0;

private:
    void start(Role role) {
        switch (role) {
        case Role::NewStudent:
            launch();
            break;
        case Role::ReturningStudent:
            returnAsStudent(*this);
            break;
        case Role::Teacher:
            returnAsTeacher(*this);
            addStudent(*this, "Asha Rao", 2);
            break;
        }
        watchRequests();
    }

    void relaunch(const QString& why) {
        note("relaunch: " + why);
        controls_.reset();
        launch();
        watchRequests();
        quietSince_ = now_;
        bareSince_ = action_;
        sameSince_ = action_;
        sameScreen_.clear();
    }

    void watchRequests() {
        driver().network().watch([this](const net::Request& request) {
            judge(request);
            if (badReplies_)
                spoil(request);
        });
    }

    // About one reply in fifteen comes back bad; the rest come from the local server.
    void spoil(const net::Request& request) {
        ++replies_;
        if (spoiling_.between(1, badReplyOdds) != 1)
            return;
        ++spoiled_;
        const QString file = QUrl(request.url).fileName();
        const auto bad = BadReply(spoiling_.between(0, 3));
        if (verbose_)
            std::cerr << "bad reply: " << file.toStdString() << ' ' << nameOf(bad) << '\n';
        drive::SteeredTransport& network = driver().network();
        switch (bad) {
        case BadReply::empty:
            return network.replace(file, {true, {}});
        case BadReply::refused:
            return network.replace(file, {true, "failed-$-no"});
        case BadReply::cutShort:
            return network.cutShort(file);
        case BadReply::never:
            return network.hold(file);
        }
    }

    // A request names the student in use as it leaves, and a save of play names the topic in play.
    void judge(const net::Request& sent) {
        const drive::Exchange exchange{sent, {}};
        const QString file = exchange.file();
        if (verbose_)
            std::cerr << "sent " << file.toStdString() << " stud_id=" << exchange["stud_id"].toStdString() << "/"
                      << key::stud_id().toStdString() << " topic_id=" << exchange["topic_id"].toStdString() << "/"
                      << key::curtopicid().toStdString() << '\n';
        if (file == "update_topicopens.php")
            topicInPlay_ = exchange["topic_id"];
        // A kept save names whom and what it was made for, and is judged as it first goes: sent again after a restart
        // or a change of account, or sent at last after waiting behind others, it may name an account left since.
        if (!sent.saveId.isEmpty() && !judgedSaves_.insert(sent.saveId).second)
            return;
        if (sent.madeAt > 0 && sent.madeAt + 1 < appClock().dateTime().toSecsSinceEpoch())
            return;
        const bool namesStudentInUse = !teacherNamesStudent.contains(file);
        // A profile is read for the student whose profile is shown, who may be anyone.
        const QString named = file == "getstudentprofile_new.php" ? key::profilestud_id() : key::stud_id();
        if (has(sent, "stud_id") && namesStudentInUse && exchange["stud_id"] != named)
            report(file + " names student " + exchange["stud_id"] + " while the app is at " + named);
        if (playSaves.contains(file) && (exchange["stud_id"].isEmpty() || exchange["stud_id"] == "none"))
            report(file + " saves under no student");
        // A level's save names its topic as the content played.
        const QString topic = has(sent, "topic_id") ? exchange["topic_id"] : exchange["content_id"];
        if (playSaves.contains(file) && (topic != key::curtopicid() || topic != topicInPlay_))
            report(file + " saves topic " + topic + " while the app is at " + key::curtopicid() +
                   " and the topic opened last is " + topicInPlay_);
    }

    // What a teacher does to one of her students names that student, not herself.
    inline static const QSet<QString> teacherNamesStudent{"class_listing", "assign_task", "getteacherstudent_data.php"};
    // What play saves about the topic being played.
    inline static const QSet<QString> playSaves{"save_beltlevelinfo.php",  "save_beltleveltarget.php",
                                                "save_levelfailcount.php", "update_beltcomplete.php",
                                                "update_diamonds.php",     "update_streaks.php"};

    void act() {
        if (!controls_)
            controls_ = fingerSizedControls();
        const std::vector<drive::Sighting> controls = *std::exchange(controls_, std::nullopt);
        const int roll = random_.between(1, 100);
        if (roll <= 70 && !controls.empty()) {
            const drive::Sighting& chosen = random_.pick(controls);
            tried_.insert(chosen.path);
            note("tap " + chosen.path);
            lastTapped_ = lastNote_;
            driver().tap(chosen.spot);
        } else if (roll <= 75) {
            const QPointF point(random_.between(0, int(stageRect.width()) - 1),
                                random_.between(0, int(stageRect.height()) - 1));
            note(QString("tap %1 %2").arg(point.x()).arg(point.y()));
            driver().tap(point);
        } else if (roll <= 85) {
            const QPointF from = controls.empty() || random_.between(0, 1)
                                     ? QPointF(random_.between(0, 799), random_.between(0, 479))
                                     : random_.pick(controls).spot;
            const QPointF by(random_.between(-400, 400), random_.between(-300, 300));
            note(QString("drag %1 %2 %3 %4").arg(from.x()).arg(from.y()).arg(by.x()).arg(by.y()));
            driver().drag(from, by);
        } else if (roll <= 93) {
            typeSomething();
        } else {
            note("key back");
            driver().pressKey(Qt::Key_Escape);
            backPressed_ = true;
        }
        const int wait = waitAfterwards();
        driver().run(wait);
        now_ += wait;
    }

    void typeSomething() {
        static const QStringList words{"Asha Rao",  "Meera",          "Bright Star", "Pune", "x",  "Ω≈ç√∫", "🙂🙂",
                                       "'; --",     "%s%n",           "  ",          "0",    "-1", "1e99",  "NaN",
                                       "<b>hi</b>", QString(300, 'w')};
        QString text;
        switch (random_.between(1, 4)) {
        case 1: // a phone number, or nearly one
            for (int digit = random_.between(8, 11); digit > 0; --digit)
                text += QChar('0' + random_.between(0, 9));
            break;
        case 2: // an answer
            text = QString::number(random_.between(-20, 2000));
            break;
        default:
            text = random_.pick(words);
        }
        if (random_.between(1, 5) == 1) {
            note("key backspace");
            driver().pressKey(Qt::Key_Backspace);
            return;
        }
        note("type " + text);
        try {
            driver().type(text);
        } catch (const drive::Refusal&) {
            // No field has the keyboard: the letters go nowhere, as on a phone.
        }
        if (random_.between(1, 3) == 1)
            driver().pressKey(Qt::Key_Return, "\r");
    }

    int waitAfterwards() {
        const int roll = random_.between(1, 100);
        return roll <= 80   ? random_.between(30, 800)
               : roll <= 96 ? random_.between(800, 4000)
                            : random_.between(4000, 30000);
    }

    void look() {
        // What was carried is judged as it is sent; kept, it would only grow.
        driver().network().takeExchanges();
        for (const QString& fault : drive::Driver::takeFaults())
            report("fault: " + fault);
        if (driver().device().exited)
            return relaunch("the app ended");

        const std::vector<drive::Sighting>& controls = controls_.emplace(fingerSizedControls());
        if (!controls.empty()) {
            quietSince_ = now_;
            bareSince_ = action_;
        } else if (action_ - bareSince_ >= bareActions) {
            report(QString("dead end: nothing took a tap for %1 actions").arg(bareActions) + describe());
            return relaunch("dead end");
        } else if (now_ - quietSince_ >= deadEndMs) {
            return checkDeadEnd();
        }

        const QString screen = signature(controls) + "#" + signature(driver().texts());
        if (screen != sameScreen_) {
            sameScreen_ = screen;
            sameSince_ = action_;
            tried_.clear();
            backPressed_ = false;
            return;
        }
        const bool allTried =
            std::ranges::all_of(controls, [&](const auto& each) { return tried_.contains(each.path); });
        if (action_ - sameSince_ >= stuckActions && allTried && backPressed_) {
            report("stuck: nothing that was tapped or pressed changed the screen" + describe());
            relaunch("stuck");
        }
    }

    void checkDeadEnd() {
        controls_.reset();
        const QString before = signature(driver().texts());
        driver().pressKey(Qt::Key_Escape);
        driver().run(2000);
        now_ += 2000;
        if (driver().device().exited)
            return relaunch("the app ended");
        if (fingerSizedControls().empty() && signature(driver().texts()) == before) {
            const QString what =
                QString("dead end: nothing took a tap for %1 s and back changed nothing").arg(deadEndMs / 1000) +
                describe();
            report(what);
            return relaunch("dead end");
        }
        quietSince_ = now_;
    }

    QString describe() {
        QString description = "\n    the last control tapped: " + lastTapped_;
        description += "\n    controls:";
        for (const drive::Sighting& control : driver().controls())
            description += ' ' + control.path;
        description += "\n    texts:";
        for (const drive::Sighting& text : driver().texts())
            description += " [" + text.text.left(60) + ']';
        return description;
    }

    void note(const QString& what) {
        const QString line = QString("seed %1 action %2: %3").arg(seed_).arg(action_).arg(what);
        std::snprintf(currentAction, sizeof currentAction, "%s", line.toUtf8().constData());
        lastNote_ = line;
        if (verbose_)
            std::cerr << line.toStdString() << '\n';
    }

    /// Controls whose screens are not yet on the main root: the dead ends behind them are written out, not failed.
    void report(const QString& what) { findings_.push_back({action_, what}); }

    Random random_{seed_};
    Random spoiling_{seed_};
    QString topicInPlay_;
    /// The kept saves judged already, across restarts of the app.
    std::set<QByteArray> judgedSaves_;
    QString lastNote_;
    QString lastTapped_;
    /// What takes a tap, as the last look saw it.
    std::optional<std::vector<drive::Sighting>> controls_;
    int action_ = 0;
    qint64 now_ = 0;
    qint64 quietSince_ = 0;
    int bareSince_ = 0;
    QString sameScreen_;
    int sameSince_ = 0;
    QSet<QString> tried_;
    bool backPressed_ = false;
    std::vector<Finding> findings_;
};

void expectNone(const std::vector<Finding>& findings, quint64 seed) {
    QString all;
    for (const auto& finding : findings)
        all += QString("\nseed %1 action %2: %3").arg(seed).arg(finding.action).arg(finding.what);
    EXPECT_EQ(all, "");
}

bool has(const std::vector<Finding>& findings, const QString& start, int byAction) {
    return std::ranges::any_of(
        findings, [&](const Finding& finding) { return finding.what.startsWith(start) && finding.action <= byAction; });
}

TEST_F(Monkey, FindsAScreenWithNoWayOn) {
    launchWatchedBare();
    EXPECT_TRUE(has(wander(100), "dead end", 60));
}

TEST_F(Monkey, FindsAScreenWhoseOnlyWayOnIsTheBackKey) {
    Node& stage = launchWatchedBare();
    auto& words = stage.add<Text>("Page 1", QRectF(300, 200, 200, 80), ui::body(30));
    int page = 1;
    device().keyPressed.listen(stage.life(), [&](DeviceKey) { words.setText(QString("Page %1").arg(++page)); });
    EXPECT_TRUE(has(wander(100), "dead end: nothing took a tap for 60 actions", 61));
}

TEST_F(Monkey, FindsAScreenThatWaitsForEverForItsReply) {
    Node& stage = launchWatchedBare();
    badReplies_ = true;
    auto& ask = stage.add<ui::Button>("ask_btn", "Ask", QRectF(300, 200, 200, 80));
    auto& answers = stage.add<Text>("", QRectF(300, 300, 200, 40), ui::body(20));
    int answered = 0;
    ask.onTap([&] {
        ask.hide();
        net::ask(stage.life(), net::Form("checkversion.php", {{"stud_id", key::stud_id}}), [&](const net::Reply&) {
            answers.setText(QString("%1 answers").arg(++answered));
            ask.show();
        });
    });
    // Only a reply that never comes hides the button for good; after the finding, the app starts in its place.
    const std::vector<Finding> findings = wander(1000);
    ASSERT_FALSE(findings.empty());
    EXPECT_THAT(findings.front().what.toStdString(), testing::StartsWith("dead end"));
}

TEST_F(Monkey, FindsAScreenWhoseOnlyButtonDoesNothing) {
    launchWatchedBare().add<ui::Button>("idle_btn", "Go", QRectF(300, 200, 200, 80)).onTap([] {});
    EXPECT_TRUE(has(wander(300), "stuck", 250));
}

TEST_F(Monkey, FindsARequestForAnotherStudent) {
    launchWatchedBare();
    key::stud_id = "5";
    net::send(net::Form("save_request_topic.php", {{"stud_id", "6"}, {"topic_id", "747"}}));
    EXPECT_TRUE(has(wander(1), "save_request_topic.php names student 6 while the app is at 5", 1));
}

TEST_F(Monkey, NewStudent) {
    expectNone(play(Role::NewStudent, actions_), seed_);
}

TEST_F(Monkey, ReturningStudent) {
    expectNone(play(Role::ReturningStudent, actions_), seed_);
}

TEST_F(Monkey, Teacher) {
    expectNone(play(Role::Teacher, actions_), seed_);
}

TEST_F(Monkey, NewStudentWithBadReplies) {
    expectNone(play(Role::NewStudent, actions_, Replies::someBad), seed_);
}

TEST_F(Monkey, ReturningStudentWithBadReplies) {
    expectNone(play(Role::ReturningStudent, actions_, Replies::someBad), seed_);
}

TEST_F(Monkey, TeacherWithBadReplies) {
    expectNone(play(Role::Teacher, actions_, Replies::someBad), seed_);
}

} // namespace
} // namespace velmora
