#pragma once

#include "addons/quick_sums/sum.h"
#include "contracts/fun_zone.h"
#include "platform/display/text.h"

namespace velmora::quick_sums {

/// A fun-zone game: as many sums as the student can answer, each against its own clock.
class QuickSumsGame final : public Clip, public FunZoneGame {
public:
    static constexpr int secondsPerSum = 10;

    QuickSumsGame();

    void setvars(Clip& funzonebase, const QString& game, const QString& todaysTarget) override;

private:
    void ask();
    void answer(int index, const QString& given);
    void timeUp();
    void next(int delay);

    Node& board_;
    Node* question_ = nullptr;
    Text* score_ = nullptr;
    Owner sumLife_;
    Sum sum_;
    qint64 askedAt_ = 0;
    int right_ = 0;
    bool answered_ = false;
};

} // namespace velmora::quick_sums
