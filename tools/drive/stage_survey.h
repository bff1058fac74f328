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
/// The same, of the nodes that `may` lets through: the others are not surveyed at all.
std::vector<Sighting> controlsOn(Stage& stage, const std::function<bool(const Node&)>& may);
/// The controls that `wanted` names (see `pathMatches`), from the bottom to the top.
std::vector<Sighting> controlsAt(Stage& stage, const QString& wanted);
std::vector<Sighting> textsOn(Stage& stage);

/// Something on the stage that a person would stumble over: `what` it is, about the node at `path`.
struct Remark {
    QString what;
    QString path;
    QString text;
};

// The rules a tour checks each shot by. Each takes what the stage shows, from the bottom to the top.

/// Controls smaller than a fingertip, and text smaller than the smallest type.
std::vector<Remark> smallThings(const std::vector<Sighting>& controls, const std::vector<Sighting>& texts);
/// Two controls closer than `ui::controlGap`, one remark a pair, about the upper one.
std::vector<Remark> crowdedControls(const std::vector<Sighting>& controls);
/// A text that runs into another text, or into a control that it is not the label of nor lies on a blocking plate
/// over.
std::vector<Remark> overlappingTexts(const std::vector<Sighting>& texts, const std::vector<Sighting>& controls);
/// A control that stands partly off the stage.
std::vector<Remark> controlsOffStage(const std::vector<Sighting>& controls);
/// A dialog or certificate that lies over words or controls that no cover of the whole stage dims: a `Scrim`, a
/// `Backdrop`, or anything else painted that blocks all of it.
std::vector<Remark> undimmedDialogs(Stage& stage);

/// A plate or slab that lies over words of what is beneath it, where no cover of the whole stage dims them; or that
/// hides them whole but leaves part of the plate they stand on showing.
std::vector<Remark> platesOverWords(Stage& stage);
/// Confetti or another flourish drawn over words that no cover of the whole stage dims.
std::vector<Remark> motionOverWords(Stage& stage);
/// Words closer than `ui::plateMargin` to an edge of the plate or slab they stand on.
std::vector<Remark> wordsAtEdges(const std::vector<Sighting>& texts);
/// A row of a list that the list's window cuts while the list rests at its start.
std::vector<Remark> cutRows(Stage& stage);

/// All the remarks on what the stage shows now.
std::vector<Remark> remarksOn(Stage& stage);
/// Whether a remark is about the one node that may have it: the debug button, a tap area in a corner that is hidden
/// by design, or the debug log it opens over the stage.
bool isAllowed(const Remark& remark);

/// Whether `wanted` names the node at `path`: it may leave out any names but the last.
bool pathMatches(const QString& path, const QString& wanted);

/// All named nodes that `wanted` names, shown or not, from the bottom to the top.
std::vector<Node*> nodesAt(Node& root, const QString& wanted);

} // namespace velmora::drive
