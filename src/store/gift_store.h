#pragma once

// The gift store: its container, its screen, the category grid and the carousel of gifts.
#include "platform/display/clip.h"
#include "ui/kit.h"

namespace velmora {

class confirmbuymsg_234;
class notenoughcoinsmsg_239;
class buysuccessmsg_240;

/// Holds the gift store and the profile viewer, and stands in the registry so that any screen can open them.
class storeclip_210 : public Clip {
public:
    storeclip_210();
};

/// The store: categories, then the gifts of one of them, and the purchase of one.
class storemc_211 : public Clip {
public:
    storemc_211();

    void loadStoreCats();
    void loadStoreObjects();
    /// Sends the purchase that the confirm dialog has set up.
    void buystoreobj();
    /// Asks for the latest purchases across the store, for the store-front strip.
    void loadrecentbuys();
    void closeClicked();
    void back1Clicked() { playFrom("lc"); }
    /// The buy button of the gift at this position in the open category.
    void btn_click(int position);

    confirmbuymsg_234& confirmbuymsg;
    notenoughcoinsmsg_239& notenoughcoinsmsg;
    buysuccessmsg_240& buysuccessmsg;

private:
    void addCategoryView(Layer& layer, bool aboveBuyers);
    void addItemView(Layer& layer);
    void addWaiting(Layer& layer, const QString& words);

    int recentTries_ = 0;
    Ref<Text> coinsText_;
};

/// One gift of the carousel: its picture, name, price and stock, a buy button, and who bought it lately.
class storebtnmc : public Clip {
public:
    storebtnmc(int counter, QRectF box);

    /// Writes the texts and fetches the picture; the buyers are asked for once it has come.
    void loadobjclip();
    void loadoobjrecentbuys();

    QString objname, objpath, objcat, objcatid, objstock;
    double objprice = 0;
    QString objid;
    const int counter;

    Node& btn;
    ui::Button& bnbtn;

private:
    Picture& imgclip_;
    Text& name_;
    ui::Pill& price_;
    ui::Pill& stock_;
    Clip& outofstockmc_;
    Clip& recentbuyers_;
};

/// The gifts of a category side by side, one a page, moved by the arrows or a sideways swipe.
class storethumbsmc_222 : public Node {
public:
    static constexpr double objW = 800;

    storethumbsmc_222(storemc_211& store, Text& counterText);

    void leftClicked();
    void rightClicked();
    void setbuttonsvisible();
    int doc() const { return doc_; }

private:
    void moveTo(int page);

    storemc_211& store_;
    Text& counterText_;
    Node& container_;
    ui::RoundButton& forward_;
    ui::RoundButton& backward_;
    int total_ = 0;
    int doc_ = 0;
    double pressX_ = 0;
    Owner motion_;
};

} // namespace velmora
