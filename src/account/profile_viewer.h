#pragma once

#include "ui/kit.h"

namespace velmora {

/// The card of the student shown: photo, name, school, place, coins and views.
class profilemc_244 : public ui::Panel {
public:
    explicit profilemc_244(QRectF box);

    /// Where the photo goes, fitted into a square.
    Picture& imgclip;
};

/// One student's public profile: the card, the belts earned and the gifts bought. It opens on state 2, fetches the
/// record while it waits on state 3, and then shows the page that `viewpro` asks for.
class studprofilemc_242 : public Clip {
public:
    studprofilemc_242();

    void getprofiledata();

private:
    void profileUpdated(const QString& reply);
    void buildCard(Layer& layer);
    void buildBelts(Layer& layer);
    void buildGifts(Layer& layer);
    void buildNotice(Layer& layer, const QString& picture, const QString& words, const QString& backName);
    void back();
    void close();
    /// Gives the user back to the native panel, when that is where the viewer was opened from.
    bool returnToPanel();

    Ref<Layer> waiting_;
};

} // namespace velmora
