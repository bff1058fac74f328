#pragma once

#include "contracts/catalogue.h"
#include "platform/display/clip.h"
#include "platform/fields.h"

#include <array>

namespace velmora {

/// The day's sponsors, each named by the word the server sends in `dc_vocher`.
struct Sponsor {
    const char* word;
    const char* name;
    const char* picture;
    QColor colour;
};
extern const std::array<Sponsor, 7> sponsors;

/// The sponsor of the day, the contest's rules, and the way in. It also reports how the day's contest goes.
class contest_msgmc_305 : public Clip, public DailyContestStatus {
public:
    contest_msgmc_305();

    void savecontestinfo(const QString& status) override;
};

/// One of yesterday's winners.
class ywins : public Clip {
public:
    ywins();

    QString namevar, schoolvar, studid;
    int counter = 0;
};

/// Yesterday's winners, in a list to drag.
class ywinnersmc_326 : public Clip {
public:
    ywinnersmc_326();

private:
    Fields names_, schools_, ids_;
};

/// The end of a day's contest, which asks where the prize should go if nobody has said.
class dccompleted_mc_934 : public Clip {
public:
    dccompleted_mc_934();

    /// Thanks the child once her number is saved.
    static constexpr int thanksState = 92;

private:
    void submit(const QString& number);

    QString retryMessage_;
};

} // namespace velmora
