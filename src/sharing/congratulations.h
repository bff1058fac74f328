#pragma once

#include "platform/fields.h"
#include "ui/kit.h"

namespace velmora {

/// The first entry of the achievers list that the grid shows, after `levelclearedcount` levels.
int firstAchieverShown(const QString& levelsCleared);

/// "From a, b, c and others." for the drawn number 1 to 5, with only the names that are there.
QString congratulatorsLine(const Fields& names, int drawn);

/// Lets the student pick which of ten recent belt achievers to congratulate. It opens on state 2.
class congscreenmc_299 : public Clip {
public:
    congscreenmc_299();

private:
    void build(Layer& layer);
    void setAllTicked(bool ticked);
    void offerCongratulate();

    Ref<Layer> waiting_;
    Ref<ui::TickBox> checkmc;
    Ref<ui::Button> proceedmc;
    std::vector<Ref<ui::TickBox>> tiles_;
};

/// A photo of the card, fitted into its square. A photo that is missing or does not load shows the drawn face.
class CardPhoto : public ui::Panel {
public:
    CardPhoto(QRectF box, const QString& fromServer, bool signedIn, std::function<void()> loaded = {});
};

/// The card itself, 700 x 540: both students' photos and names, the message and those who congratulated before.
class congscreen_371 : public ui::Panel {
public:
    congscreen_371();
};

/// The congratulation card between two students, captured once both photos are on it and uploaded. It opens on
/// state 2 and rests on state 50.
class congratulatemc_370 : public Clip {
public:
    static constexpr QSize cardSize{700, 540};

    congratulatemc_370();

    QString filename;

private:
    void sendWhenReady(Layer& layer);

    Ref<Node> congmc;
};

/// How many congratulated the student, and some of their names.
class ucongrs_panel_mcz_891 : public ui::Dialog {
public:
    explicit ucongrs_panel_mcz_891(Action accepted);
};

/// Tells the student how many others congratulated them, and reports that count once it is seen.
class congrats_screen_mcz_890 : public Clip {
public:
    congrats_screen_mcz_890();
};

/// A friend from the social network to pick.
class flobj : public Clip {
public:
    flobj(QRectF box, int counter, const QString& fbid, const QString& fbname, const QString& fbimg);

    const int counter;
    const QString fbid, fbname, fbimg;
    bool fbselect = false;
};

} // namespace velmora
