#pragma once

#include <QDate>
#include <QLocale>

namespace velmora::server {

/// A topic in which a belt was won rests until the next day; these are that day's two spellings.
struct DayLock {
    explicit DayLock(QDate today)
        : longDate(QLocale::c().toString(today.addDays(1), "d MMMM yyyy")),
          shortDate(QLocale::c().toString(today.addDays(1), "d MMM")) {}

    QString longDate;
    QString shortDate;
};

} // namespace velmora::server
