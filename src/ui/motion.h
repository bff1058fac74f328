#pragma once

#include "platform/display/text.h"

// The shared motions. They are for the eye alone and end with their node; none goes on for ever, so that a resting
// screen costs nothing. Delays and lengths are in milliseconds.
namespace velmora::ui {

/// Grows into place with a little bounce.
void popIn(Node& node, int delay = 0);
void fadeIn(Node& node, int ms = 300, int delay = 0);
void fadeOut(Node& node, int ms = 300, int delay = 0);
/// Comes to where it stands from `offset` away.
void slideIn(Node& node, QPointF offset, int ms = 500, int delay = 0);
/// Swells and shrinks a few times, to ask for a tap.
void pulse(Node& node, int times = 3, int delay = 0);
/// Hops on the spot a few times.
void bob(Node& node, int times = 3, double height = 10);
/// Wobbles, to say no.
void shake(Node& node);
/// Counts the text from one number to another, after a prefix such as "+".
void countUp(Text& text, int from, int to, int ms = 800, const QString& prefix = {});
/// Lets coloured paper fall over the whole stage.
void confetti(Node& parent, int pieces = 70);

/// Throws copies of a picture outwards from a point, where they fade.
void burst(Node& parent, const QString& picture, QPointF from, int copies = 10, double reach = 170);

/// A fresh layer just behind a card, in the space of the card's parent, for confetti or a burst that should pass
/// behind the card's words. It goes after the longest of them has ended.
Node& behind(Node& card);

/// Whether the node is confetti or a thrown copy: motion for the eye alone, which belongs behind words.
bool isFlourish(const Node& node);

} // namespace velmora::ui
