#pragma once
// Frames around the symbols that won, on the reel window: the run of each
// paying line from reel 1 in the line's colour, the paying scatters in
// black. Drawn inside the symbols' tiles, so drawing a reel at rest takes
// them away.
#include "display/line_palette.h"
#include "engine/win_showing.h"
#include "platform/pixel_canvas.h"

namespace tindora {

inline constexpr int kMarkPenWidth = 6;
inline constexpr Rgb kScatterMarkColour{0, 0, 0};

// The tile of the symbol on `reel` 1..5 in `row` 1..3, in reel-window pixels.
Rect SymbolTile(int reel, int row);

void MarkPayingSymbols(PixelCanvas& target, const PayingLine& line, LinePalette palette);
void MarkPayingScatters(PixelCanvas& target, const WinShowing& shown);

}  // namespace tindora
