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

// Between the coins and the buttons that leave play. The qualifier's clock stands in the plate's first row, at its
// right end.
constexpr QRectF practicePlate{300, 14, 200, 46};
constexpr QRectF qualifierPlate{184, 6, 356, 64};

} // namespace

PlayHud::PlayHud()
    : Node(stageRect),
      numoftotq_txt(addFigure(addPlate(*this, practicePlate), "numoftotq_txt", QRectF(10, 2, 180, 42), 24)),
      target_q(addFigure(addPlate(*this, qualifierPlate), "target_q", QRectF(8, 3, 126, 28), 16)),
      answered_q(addFigure(*target_q.parentNode(), "answered_q", QRectF(138, 3, 112, 28), 16)),
      ansbytot(addFigure(*target_q.parentNode(), "ansbytot", QRectF(8, 33, 190, 28), 16)),
      accuracy(addFigure(*target_q.parentNode(), "accuracy", QRectF(204, 33, 144, 28), 16)) {
    // The second row says the same and more ("Answered : 3 out of 5"): the first row's count would read twice, and
    // its place is the clock's.
    answered_q.setVisible(false);
}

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
