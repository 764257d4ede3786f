/*
 * Lays out the rules screen's nine pay-line diagrams in a three-by-three set of slots and draws
 * them. Each slot holds a marker place and a grid of five reels by three rows of tiles. The line
 * runs through the centre of the cell that kPayLineRows gives for each reel. DiagramSlot places a
 * slot, DiagramMarker and DiagramCellAt place things inside it, and DrawPayLineDiagrams draws
 * every grid and line over a filled background.
 */
#include "ui/pay_line_diagrams.h"

#include "display/win_lines.h"
#include "engine/pay_line_rows.h"
#include "platform/pixel_canvas.h"

namespace tindora {

namespace {

constexpr Rgb kTile{247, 242, 229};  // the symbols' own tile
// 728 / 3 gives slots 242 wide; 396 / 3 gives slots 132 high.
constexpr int kSlotWidth = kDiagramsWidth / 3;
constexpr int kSlotHeight = kDiagramsHeight / 3;
constexpr int kCellWidth = 36;
constexpr int kCellHeight = 34;
constexpr int kGap = 2;
constexpr int kGridLeft = 48;  // after the marker
// (132 - (3 * 34 + 2 * 2)) / 2 = 13, which centres the grid's height of 106 in its slot.
constexpr int kGridTop = (kSlotHeight - (3 * kCellHeight + 2 * kGap)) / 2;

}  // namespace

Rect DiagramSlot(int line) {
  const int i = line - 1;
  return {i % 3 * kSlotWidth, i / 3 * kSlotHeight, kSlotWidth, kSlotHeight};
}

Rect DiagramMarker(int line) {
  const Rect slot = DiagramSlot(line);
  return {slot.x + 6, slot.y + (kSlotHeight - 42) / 2, 35, 42};
}

DiagramPoint DiagramCellAt(int line, int reel, int row) {
  const Rect slot = DiagramSlot(line);
  return {slot.x + kGridLeft + (reel - 1) * (kCellWidth + kGap) + kCellWidth / 2,
          slot.y + kGridTop + (row - 1) * (kCellHeight + kGap) + kCellHeight / 2};
}

DiagramPoint DiagramCell(int line, int reel) {
  return DiagramCellAt(line, reel, kPayLineRows[line][reel]);
}

void DrawPayLineDiagrams(PixelCanvas& canvas, Rgb background) {
  canvas.Fill(background);
  const PixelCanvas cell(kCellWidth, kCellHeight, kTile);
  canvas.SetPenWidth(kDiagramPen);
  for (int line = 1; line <= kLines; ++line) {
    for (int reel = 1; reel <= kReels; ++reel)
      for (int row = 1; row <= 3; ++row) {
        const DiagramPoint c = DiagramCellAt(line, reel, row);
        canvas.CopyFrom(cell, {0, 0, kCellWidth, kCellHeight}, c.x - kCellWidth / 2,
                        c.y - kCellHeight / 2);
      }
    // From the first reel's left edge to the last reel's right edge, through
    // the middle of each cell the line takes.
    const DiagramPoint first = DiagramCell(line, 1);
    const DiagramPoint last = DiagramCell(line, kReels);
    // The line starts at the left edge of the first reel's cell, at the height of that cell's
    // centre.
    float x = float(first.x - kCellWidth / 2), y = float(first.y);
    for (int reel = 1; reel <= kReels; ++reel) {
      const DiagramPoint c = DiagramCell(line, reel);
      canvas.DrawLine(x, y, float(c.x), float(c.y), LineColour(line));
      x = float(c.x);
      y = float(c.y);
    }
    // The last piece runs level from the last cell's centre to its right edge.
    canvas.DrawLine(x, y, float(last.x + kCellWidth / 2), y, LineColour(line));
  }
}

}  // namespace tindora
