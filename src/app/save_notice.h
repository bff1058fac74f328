#pragma once

#include "platform/net/net.h"
#include "ui/kit.h"

namespace velmora {

/// A short word at the top of the stage about saves that wait for the server, and about their being saved at last.
/// It takes no taps, and goes by itself.
///
/// It stands where it cuts no words and covers no control of the screen beneath: over a title banner at the top in
/// the middle where the screen has one, as that banner's message for its few seconds, covering all of it; else in its
/// slot at the top, or the nearest place along the top that is clear. Where no place along the top is clear, as over
/// a level message whose wide title stands just below the top, it waits, hidden, until one is. It looks again
/// whenever the screen beneath gains something, and moves only where a title came or went or its place is no longer
/// clear.
class SaveNotice : public Node {
public:
    static constexpr int shownMs = 5000;
    /// Its slot at the top of the stage, between a top bar's counters.
    static constexpr QRectF slot{196, 8, 352, 56};

    SaveNotice();

    void tell(const net::KeptSaves& saves);
    /// Shows other words about saving, as good news or as bad.
    void say(const QString& words, bool isGood);

    /// What the child reads.
    static QString wordsFor(const net::KeptSaves& saves);

    /// What the screen beneath shows near the top of the stage, in the stage's space.
    /// Words on the stage, and the plate that they stand on, if any.
    struct Words {
        QRectF area;
        std::optional<QRectF> plate;
    };
    struct Beneath {
        std::vector<QRectF> controls;
        std::vector<Words> words;
        /// The title banner at the top in the middle, if there is one.
        std::optional<QRectF> title;
    };
    /// Where the plate stands over what is beneath; none where every place would cut words or cover a control.
    static std::optional<QRectF> placeOver(const Beneath& beneath);
    /// What is shown beneath the notice on its stage now.
    Beneath beneath() const;

private:
    void build();
    void follow();
    /// Shows the plate where it stands clear, for its few seconds; or, with no such place, keeps it waiting.
    void appear();

    QString words_;
    bool isGood_ = false;
    Job looking_;
    Job fading_;
    Job hiding_;
    /// Told, but not shown yet, for want of a clear place.
    bool waiting_ = false;
    /// The title that the plate was placed by, if any.
    std::optional<QRectF> placedBy_;
};

} // namespace velmora
