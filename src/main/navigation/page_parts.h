#pragma once

#include "ui/kit.h"

namespace velmora {

/// A range of states whose layer is built anew each time `first` is entered, also from within the range.
Layer& rebuiltFrom(Clip& clip, int first, int last, Layer::Builder build);

/// A page that shows the tiger at work while the server answers.
void addWaitingPage(Node& parent, const QString& heading, const QString& words, const QString& backName, Action onBack);

/// Says why a list has no tiles.
void addEmptyNote(Node& parent, const QString& words);

/// The round buttons for the tricks and for the methodology video, and the title's entrance.
/// `list` is "chapter" or "topic", as in the usage events.
void finishListPage(Node& parent, ui::Ribbon& title, const QString& list);

/// Lets a tile swell a little under the mouse.
void swellOnHover(Node& tile);

/// Brings tile `index` of a grid up from `startY`, each one slower than the one before.
void flyIn(Node& tile, int index, double startY);

} // namespace velmora
