#include "addons/worksheet_maker.h"

#include "platform/random.h"

namespace velmora::addons {

namespace {

constexpr int editing = 2;
constexpr int sumsOnASheet = 5;

} // namespace

QStringList WorksheetMaker::makeSums() {
    QStringList sums;
    for (int index = 0; index < sumsOnASheet; ++index)
        sums << QString("%1 + %2 = ____").arg(chance().between(10, 89)).arg(chance().between(1, 9));
    return sums;
}

WorksheetMaker::WorksheetMaker() : Clip(stageRect) {
    during(editing, editing, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Day);
        layer.add<ui::Ribbon>("Worksheet maker", ui::green);
        layer.add<ui::RoundButton>("back_btn", ui::Glyph::Back).onTap([this] { setbacks(); });
        sheet_ = layer.addNamed("sheet", QRectF(40, 76, 500, 398));
        layer.add<ui::Button>("write_btn", "Write lines", QRectF(560, 110, 220, 64), ui::blue, "memo").onTap([this] {
            if (tarvin_)
                tarvin_->editWsText(notes_);
        });
        layer.add<ui::Button>("sums_btn", "New sums", QRectF(560, 190, 220, 64), ui::orange, "abacus").onTap([this] {
            sums_ = makeSums();
            showSheet();
        });
    });
    stopAt(editing, [this] { showSheet(); });
}

void WorksheetMaker::setvars(ShellRoot* tarvin, QuestionHost*, const QString&, const QString&, const QString&) {
    tarvin_ = tarvin;
    sums_ = makeSums();
    jumpTo(editing);
}

void WorksheetMaker::catchReturnText(const QString& text) {
    notes_ = text;
    showSheet();
}

void WorksheetMaker::showSheet() {
    if (!sheet_)
        return;
    sheet_->clear();
    auto& paper = sheet_->add<ui::Panel>(sheet_->rect(), ui::paper, 16, 5);
    paper.addNamed<Text>("title_txt", "My worksheet", QRectF(20, 12, 460, 40), ui::title(26));
    paper.addNamed<Text>("sums_txt", sums_.join("\n"), QRectF(30, 60, 440, 170), ui::body(22).left());
    const QString notes = notes_.isEmpty() ? "Tap “Write lines” to add your own." : notes_;
    paper.addNamed<Text>("notes_txt", notes, QRectF(30, 240, 440, 140),
                         ui::body(20, notes_.isEmpty() ? ui::muted : ui::ink).left());
}

void WorksheetMaker::setbacks() {
    key::addon_host->wsBackClicked();
}

} // namespace velmora::addons
