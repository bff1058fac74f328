#pragma once

#include "contracts/debug_log.h"
#include "contracts/learning.h"

namespace velmora {

/// Loads the word-puzzle, voice and worksheet modules into their slots on the main root, and answers their calls.
class AddOnSlots final : public Node, public AddOnHost {
public:
    explicit AddOnSlots(Clip& mainRoot);

    void loadstraekEng(const QString& url, const QByteArray& file);
    void loadvoice(const QString& url, const QByteArray& file);
    void loadstraekWs(const QString& url);

    void catchReturnText(const QString& text) override;
    void flipsub() override;
    void createSubFile() override;
    void opentspanel() override;
    void wsBackClicked() override;

private:
    /// Asks for the worksheet maker, first or by Retry, under the cover that says it is coming.
    void askWorksheetMaker();
    /// Says that it could not be opened, and offers Retry or the way back.
    void worksheetMakerFailed();

    Layer& puzzles_;
    Layer& voice_;
    Layer& worksheets_;
    Job wsPatience_;
    int wsAsksUnderWay_ = 0;
    DebugLog sub_log, voice_log, ws_log;
};

/// Whether a word-puzzle module is handed the task's chapter as well.
bool handsOverTask(const QString& userType, bool taskPlay);

} // namespace velmora
