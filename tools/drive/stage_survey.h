#pragma once

#include "platform/display/stage.h"

// What a person in front of the stage could tap and read.
namespace velmora::drive {

struct Sighting {
    Ref<Node> node;
    QString path;
    QString text;
    /// On the stage, and cut to the masks it lies in.
    QRectF area;
    /// For a control: a point at which a tap reaches it.
    QPointF spot;
};

std::vector<Sighting> controlsOn(Stage& stage);
std::vector<Sighting> textsOn(Stage& stage);

/// Whether `wanted` names the node at `path`: it may leave out any names but the last.
bool pathMatches(const QString& path, const QString& wanted);

/// All named nodes that `wanted` names, shown or not, from the bottom to the top.
std::vector<Node*> nodesAt(Node& root, const QString& wanted);

} // namespace velmora::drive
