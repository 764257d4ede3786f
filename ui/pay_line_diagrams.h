#pragma once
// The nine pay lines drawn for the rules screen: each on a small grid of the
// five reels' three rows, in its own colour, through the row it takes on
// each reel.
#include "platform/colour.h"

namespace tindora {

class PixelCanvas;

inline constexpr int kDiagramsWidth = 728;
inline constexpr int kDiagramsHeight = 396;
inline constexpr int kDiagramPen = 6;

// The part of the canvas that shows a line (1..9): three rows of three.
Rect DiagramSlot(int line);
// Where a line's marker goes, in canvas coordinates (35 by 42).
Rect DiagramMarker(int line);
// The centre of the cell the line takes on a reel (1..5).
struct DiagramPoint {
  int x = 0, y = 0;
};
DiagramPoint DiagramCell(int line, int reel);
// The centre of a cell of a grid, by reel (1..5) and row (1..3).
DiagramPoint DiagramCellAt(int line, int reel, int row);

// Fills the canvas with the background and draws the nine grids and lines.
void DrawPayLineDiagrams(PixelCanvas& canvas, Rgb background);

}  // namespace tindora
