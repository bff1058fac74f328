#pragma once

#include "ui/kit.h"

namespace velmora {

/// The wish that goes with a card: "<centre> Wishes You Happy <festival>!", without a centre that is not known.
QString greetingWish(const QString& centre, const QString& festival);

/// One card of the greetings list: its picture and its title. State 2 can be opened, state 3 cannot.
class grthumbmc : public Clip {
public:
    grthumbmc(QRectF box, int counter, const QString& grtitle, const QString& grimg, bool gravail);

    void loadgrimg();

    const int counter;
    const QString grtitle;
    const QString grimg;
    const bool gravail;

private:
    Picture& grthumbclip_;
};

/// The list of cards, which adds one tile every 100 ms and says which available card was chosen.
class festival_grtingsList_168 : public ui::ScrollList {
public:
    festival_grtingsList_168(QRectF window, std::function<void(int index)> chosen);
};

/// The festival cards that a teacher sends in the tuition centre's name. It opens on state 2, fetches the list, shows
/// it at "showgrlist", loads the chosen card at "loadgr" and shows it, ready to share, on state 10.
class greetinggal_mc_167 : public Clip {
public:
    greetinggal_mc_167();

private:
    void readList(const QByteArray& bytes);
    void buildList(Layer& layer);
    void loadCard(Layer& layer);
    void showCard();
    void toggleMenu();
    void closeList();

    Ref<Layer> fetching_;
    Ref<Layer> card_;
    Ref<Node> grcontainer;
    Ref<Node> close_btnmc;
    Ref<Node> share_grtng;
    bool menuShown_ = false;
};

} // namespace velmora
