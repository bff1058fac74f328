#pragma once

#include "contracts/learning.h"
#include "ui/kit.h"

namespace velmora::addons {

/// A sample worksheet maker: a title, sums to add and the teacher's own lines, written in the native editor.
class WorksheetMaker final : public Clip, public WorksheetModule {
public:
    WorksheetMaker();

    void setvars(ShellRoot* tarvin, QuestionHost* base, const QString& stud_id, const QString& basepath,
                 const QString& ws_chapter_id) override;
    void catchReturnText(const QString& text) override;
    void setbacks() override;

    /// Five sums of two numbers below a hundred, one a line.
    static QStringList makeSums();

private:
    void showSheet();

    ShellRoot* tarvin_ = nullptr;
    QString notes_;
    QStringList sums_;
    Ref<Node> sheet_;
};

} // namespace velmora::addons
