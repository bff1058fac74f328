#include "play/play_hud.h"

#include "ui/kit.h"

namespace velmora {

namespace {

/// A line of white words on a dark plate, which is there only while the line has words.
Text& addFigure(Node& parent, const QString& name, QRectF box, int size) {
    auto& plate = parent.add<ui::Panel>(box, ui::shade, box.height() / 2);
    plate.setVisible(false);
    auto& text = plate.addNamed<Text>(name, "", plate.rect().adjusted(10, 2, -10, -2), ui::title(size, ui::white));
    return text;
}

} // namespace

PlayHud::PlayHud()
    : Node(stageRect), numoftotq_txt(addFigure(*this, "numoftotq_txt", {300, 14, 200, 46}, 24)),
      target_q(addFigure(*this, "target_q", {262, 14, 276, 46}, 20)),
      answered_q(addFigure(*this, "answered_q", {12, 78, 190, 34}, 16)),
      ansbytot(addFigure(*this, "ansbytot", {12, 116, 240, 34}, 16)),
      accuracy(addFigure(*this, "accuracy", {12, 154, 190, 34}, 16)) {}

void PlayHud::write(Text& figure, const QString& words) {
    figure.setText(words);
    figure.parentNode()->setVisible(!words.isEmpty());
}

void PlayHud::clearQualifierTexts() {
    for (Text* figure : {&answered_q, &ansbytot, &accuracy})
        write(*figure, "");
}

} // namespace velmora
