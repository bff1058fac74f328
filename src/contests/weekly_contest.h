#pragma once

#include "contracts/question_host.h"
#include "platform/display/clip.h"
#include "platform/display/picture.h"
#include "platform/display/text.h"

namespace velmora {

/// The weekly contest: the week's topic, asked until the first slip, on a score kept from attempt to attempt. It is
/// the question host while it is played, and gives that back to the main root whenever it is left.
class w_contest_mc_435 : public Clip, public QuestionHost {
public:
    w_contest_mc_435();

    /// Asks the first question of an attempt, once the count-in has ended.
    void startgame();
    /// Asks the next question.
    void askNext();
    /// Back to the zone chooser, the main root hosting the questions again.
    void leave();

    QString getStyleFn(const QString& kind) override;
    void updateCoins(const QString& result) override;
    void playPositiveSound(int) override {}
    void playNegativeSound(int) override {}
    // The contest shows no worked answer, so the module never waits on either of these.
    void checkforlivesafterans() override {}
    void showsrpbtns() override {}
    void sltlog(const QString&) override {}
    void nslog(const QString&) override {}
    void setslotcentre() override {}

protected:
    void retire() override;

private:
    /// A back button over a wait, to the zone chooser.
    void addWayBack(Node& waiting);
    void getInfo();
    void storeInfo(const QString& reply);
    void fetchTopic(Layer& layer);
    void saveScore(const QString& type);
    void showTargetLine();

    Node& night_;
    Picture& topicbgmc;
    Node& topicmc;
    Node& bar_;
    Text& scoretxt;
    Text& targettxt;
    Text& tb;
    Text& nametxt;
    Layer& waitingForInfo_;
    Ref<Node> loading_;
    Owner saves_;
    int lastSave_ = 0;
    /// From an attempt's first question until a slip or the Finish has saved it.
    bool attemptOpen_ = false;
};

} // namespace velmora
