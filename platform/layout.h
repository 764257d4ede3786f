#pragma once
// A window's layout as a table of named places: each control, the control it
// stands in (none: the window itself) and its place there, in drawing order
// (later ones on top). A place in a container is fixed; a place on the window
// may be measured from its right or bottom edge, or centred in it, so that it
// follows the screen the window fills.
#include <span>

#include "platform/colour.h"
#include "platform/window.h"

namespace tindora {

enum class Anchor {
  TopLeft,      // left and top from the top left corner
  TopRight,     // left from the right edge (negative), top from the top
  BottomRight,  // left and top from the right and bottom edges (negative)
  Centre,       // centred; left and top are ignored
};

struct Place {
  Control& control;
  Control* container;
  Rect rect;
  Anchor anchor = Anchor::TopLeft;
};

// Adds the controls to the window in the table's order, each in its
// container, and moves them to their places.
void AddControls(Window& window, std::span<const Place> places);
// Moves every control to its place; the window's size gives its edges.
void MoveToPlaces(const Window& window, std::span<const Place> places);

}  // namespace tindora
