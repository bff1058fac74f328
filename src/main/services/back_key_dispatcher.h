#pragma once

#include "contracts/back_key.h"
#include "main/services/panel_router.h"

namespace velmora {

/// One row for each position of the back key. A position without a row ignores the key.
class BackKeyDispatcher final : public Node, public BackKey {
public:
    explicit BackKeyDispatcher(PanelRouter& panels);

    void phoneBackClicked() override;

private:
    void addListRows();
    void addPanelRows();
    void addPlayRows();
    void addLearningRows();
    void addPromptRows();

    /// During a teacher's task the way out is the native panel, whatever `otherwise` would do.
    Action leavesTaskOr(Action otherwise);
    void returnToPanel(int neutralState);
    void returnToTeacherPanel();
    void leaveNameForm();
    void leaveVoiceScreen();

    PanelRouter& panels_;
    QHash<QString, Action> rows_;
};

} // namespace velmora
