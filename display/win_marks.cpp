/*
 * Frames winning symbols on the reel window. SymbolTile maps a reel and row to a 128-pixel square,
 * with reels 150 pixels apart. FrameTile outlines such a square within its bounds, once for each
 * reel of a paying line's run and once for each scatter flagged in the win shown.
 */
#include "display/win_marks.h"

#include "engine/pay_line_rows.h"

namespace tindora {

namespace {

constexpr int kTileSide = 128;
constexpr int kReelPitch = 150;

void FrameTile(PixelCanvas& target, int reel, int row, Rgb colour) {
  const Rect tile = SymbolTile(reel, row);
  // The pen's band lies wholly inside the tile.
  const int inset = kMarkPenWidth / 2;
  target.SetPenWidth(kMarkPenWidth);
  target.DrawRectOutline(tile.x + inset, tile.y + inset, tile.x + tile.w - inset - 1,
                         tile.y + tile.h - inset - 1, colour);
}

}  // namespace

Rect SymbolTile(int reel, int row) {
  return {(reel - 1) * kReelPitch, (row - 1) * kTileSide, kTileSide, kTileSide};
}

void MarkPayingSymbols(PixelCanvas& target, const PayingLine& line, LinePalette palette) {
  const Rgb colour = PaletteColour(palette, line.line);
  // The run covers reels 1 up to pay.count, capped at kReels, and each reel's row comes from the
  // line's entry in kPayLineRows.
  for (int reel = 1; reel <= line.pay.count && reel <= kReels; ++reel)
    FrameTile(target, reel, kPayLineRows[line.line][reel], colour);
}

void MarkPayingScatters(PixelCanvas& target, const WinShowing& shown) {
  for (int reel = 1; reel <= kReels; ++reel)
    for (int row = 1; row <= 3; ++row)
      if (shown.scatterAt[reel][row]) FrameTile(target, reel, row, kScatterMarkColour);
}

}  // namespace tindora
