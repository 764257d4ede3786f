#pragma once
// Winning pay lines drawn over the reels as thick coloured polylines, erased
// at the next game and drawn again after the reel window was repainted.
#include <array>

#include "display/line_palette.h"
#include "platform/colour.h"

namespace tindora {

class PixelCanvas;

struct LineSegment {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool isLast = false;
};

struct LineShape {
  std::array<LineSegment, 10> segments{};  // 1..9 used
  bool shown = false;
};

// The colour of a line number; numbers without a colour are black.
Rgb LineColour(int line);

class WinLines {
 public:
  // target: the reel window; background: the main window's background colour,
  // read each time a line is erased.
  WinLines(PixelCanvas& target, const Rgb& background);

  void DrawWinLine(int line);
  void EraseWinLine(int line);
  void EraseWinLines();
  void RedrawWinLines();
  bool Shown(int line) const { return lineShapes[line].shown; }
  // The colours lines are drawn in from now on (the standard ones at first).
  void SetPalette(LinePalette palette) { palette_ = palette; }
  LinePalette Palette() const { return palette_; }

  static constexpr int kPenWidth = 7;
  std::array<LineShape, 10> lineShapes{};  // 1..9 used

 private:
  void InitLineShapes();
  void Trace(int line, Rgb colour);
  // The accessible set's dash groups along a drawn line.
  void DrawMarkers(int line);

  PixelCanvas& target_;
  const Rgb& background_;
  bool filled_ = false;
  LinePalette palette_ = LinePalette::Standard;
};

}  // namespace tindora
