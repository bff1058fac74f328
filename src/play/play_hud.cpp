#include "play/play_hud.h"

#include "ui/kit.h"

namespace velmora {

namespace {

/// A dark plate for white figures, which is there only while one of them has words.
ui::Panel& addPlate(Node& parent, QRectF box) {
    auto& plate = parent.add<ui::Panel>(box, ui::shade, 22);
    plate.setVisible(false);
    return plate;
}

Text& addFigure(Node& plate, const QString& name, QRectF box, int size) {
    return plate.addNamed<Text>(name, "", box, ui::title(size, ui::white));
}

constexpr QRectF practicePlate{300, 14, 200, 46};
constexpr QRectF qualifierPlate{196, 6, 288, 64};

} // namespace

PlayHud::PlayHud()
    : Node(stageRect),
      numoftotq_txt(addFigure(addPlate(*this, practicePlate), "numoftotq_txt", QRectF(10, 2, 180, 42), 24)),
      target_q(addFigure(addPlate(*this, qualifierPlate), "target_q", QRectF(8, 4, 140, 28), 16)),
      answered_q(addFigure(*target_q.parentNode(), "answered_q", QRectF(150, 4, 134, 28), 16)),
      ansbytot(addFigure(*target_q.parentNode(), "ansbytot", QRectF(8, 32, 156, 28), 14)),
      accuracy(addFigure(*target_q.parentNode(), "accuracy", QRectF(166, 32, 118, 28), 14)) {}

void PlayHud::write(Text& figure, const QString& words) {
    figure.setText(words);
    Node& plate = *figure.parentNode();
    const std::vector<Node*> figures = plate.childNodes();
    plate.setVisible(std::ranges::any_of(figures, [](Node* each) {
        const auto* text = dynamic_cast<Text*>(each);
        return text && !text->text().isEmpty();
    }));
}

void PlayHud::clearQualifierTexts() {
    for (Text* figure : {&answered_q, &ansbytot, &accuracy})
        write(*figure, "");
}

} // namespace velmora
