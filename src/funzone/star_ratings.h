#pragma once

#include "ui/kit.h"

namespace velmora {

/// Five stars in a row; a tap on star n lights the first n.
class StarRow final : public Node {
public:
    explicit StarRow(QRectF box);

    int rating() const { return rating_; }
    void setRating(int rating);

private:
    int rating_ = 1;
    std::vector<Ref<Clip>> stars_;
};

/// Asks the student to rate the app in the app store. It rests on state 10.
class ratethisappmc_43 final : public Clip {
public:
    ratethisappmc_43();

private:
    void build(Layer& layer);
    void rateClicked();
    void laterClicked();
};

/// Lets the student give a trick one to five stars and a message. It rests on state 10, sends on "l" and thanks on
/// "c"; from sending on, its close button hands back to the trick player.
class rateitmc_568 final : public Clip {
public:
    rateitmc_568();

private:
    void build(Layer& layer);
    void submit();
    void showOutcome(const QString& words, QColor colour);

    Ref<StarRow> stars_;
    Ref<ui::TextField> fb_txt;
    Ref<Layer> sending_;
};

} // namespace velmora
