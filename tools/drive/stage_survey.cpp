#include "drive/stage_survey.h"

#include "platform/display/text.h"

namespace velmora::drive {
namespace {

/// Visits all that is shown, from the bottom to the top, with the part of the stage that its masks leave it.
void visitShown(Node& node, QRectF window, const std::function<void(Node&, QRectF)>& visit) {
    if (!node.isVisible() || node.opacity() <= 0)
        return;
    visit(node, window);
    if (node.flags().testFlag(Node::ItemClipsChildrenToShape))
        window &= node.mapRectToScene(node.rect());
    for (Node* child : node.childNodes())
        visitShown(*child, window, visit);
}

QString wordsOn(Node& control) {
    QStringList words;
    visitShown(control, stageRect, [&](Node& node, QRectF) { words.append(node.readableText()); });
    words.removeAll(QString());
    return words.join(' ');
}

std::optional<QPointF> spotOf(Stage& stage, const Node& control, QRectF area) {
    for (const double across : {0.5, 0.3, 0.7, 0.1, 0.9})
        for (const double down : {0.5, 0.3, 0.7, 0.1, 0.9}) {
            const QPointF spot = area.topLeft() + QPointF(area.width() * across, area.height() * down);
            if (stage.pointer().nodeAt(spot) == &control)
                return spot;
        }
    return std::nullopt;
}

} // namespace

std::vector<Sighting> controlsOn(Stage& stage) {
    std::vector<Sighting> controls;
    visitShown(stage.root(), stageRect, [&](Node& node, QRectF window) {
        if (!node.takesTaps())
            return;
        const QRectF area = node.mapRectToScene(node.rect()) & window;
        if (const auto spot = area.isEmpty() ? std::nullopt : spotOf(stage, node, area))
            controls.push_back({node, node.path(), wordsOn(node), area, *spot});
    });
    return controls;
}

std::vector<Sighting> textsOn(Stage& stage) {
    std::vector<Sighting> texts;
    visitShown(stage.root(), stageRect, [&](Node& node, QRectF window) {
        if (node.isBlocking()) {
            const QRectF cover = node.mapRectToScene(node.rect()) & window;
            std::erase_if(texts, [&](const Sighting& text) { return cover.contains(text.area.center()); });
        }
        const QString words = node.readableText();
        if (words.isEmpty())
            return;
        const auto* text = dynamic_cast<Text*>(&node);
        if (const QRectF area = node.mapRectToScene(text ? text->wordsRect() : node.rect()) & window; !area.isEmpty())
            texts.push_back({node, node.path(), words, area, area.center()});
    });
    return texts;
}

bool pathMatches(const QString& path, const QString& wanted) {
    const QStringList names = path.split('/');
    const QStringList wantedNames = wanted.split('/');
    qsizetype matched = 0;
    for (const QString& name : names)
        if (matched < wantedNames.size() && name == wantedNames[matched])
            ++matched;
    return matched == wantedNames.size() && names.last() == wantedNames.last();
}

std::vector<Node*> nodesAt(Node& root, const QString& wanted) {
    std::vector<Node*> found;
    if (!root.objectName().isEmpty() && wanted.endsWith(root.objectName()) && pathMatches(root.path(), wanted))
        found.push_back(&root);
    for (Node* child : root.childNodes())
        std::ranges::copy(nodesAt(*child, wanted), std::back_inserter(found));
    return found;
}

} // namespace velmora::drive
