#pragma once

#include "registry/key.h"

namespace velmora {

/// Other sources for the chapter screen's lists. They work while that screen is open.
class ChapterSources {
public:
    virtual ~ChapterSources() = default;

    /// Reads the chapters of `curclass` from the package's list file.
    virtual void loadChapterTitles() = 0;
    /// Asks for the student's level and the top level in each chapter.
    virtual void getclassTopers() = 0;
};

/// Other sources for the topic screen's lists. They work while that screen is open.
class TopicSources {
public:
    virtual ~TopicSources() = default;

    /// Reads the topics of `curchapter` from the list file in its folder on the server.
    virtual void loadTopicTitles() = 0;
    /// Shows the topics with no progress.
    virtual void getDefaultArrays() = 0;
};

/// Tells the server which class the student is in.
class ClassReports {
public:
    virtual ~ClassReports() = default;

    virtual void saveclass() = 0;
    virtual void sendclassid() = 0;
    virtual void sendclassidFn(const QString& classId) = 0;
};

/// The way into the daily contest.
class DailyContest {
public:
    virtual ~DailyContest() = default;

    /// Opens the sponsor screen when the server has a contest to play, and otherwise routes the user.
    virtual void getContestInfo() = 0;
};

/// How the day's contest goes, as level play reports it.
class DailyContestStatus {
public:
    virtual ~DailyContestStatus() = default;

    /// "playing" when a level is cleared, "completed" or "failed" at the end of a qualifier.
    virtual void savecontestinfo(const QString& status) = 0;
};

namespace key {
inline constexpr ServiceKey<ChapterSources> chapter_sources{"chapter_sources"};
inline constexpr ServiceKey<TopicSources> topic_sources{"topic_sources"};
inline constexpr ServiceKey<ClassReports> class_reports{"class_reports"};
inline constexpr ServiceKey<DailyContest> daily_contest{"daily_contest"};
inline constexpr ServiceKey<DailyContestStatus> daily_contest_status{"daily_contest_status"};
} // namespace key

} // namespace velmora
