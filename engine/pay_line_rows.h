#pragma once
// The nine pay lines and the six row orders in which a reel's three result
// stops come to rest. The reels draw their rows by EndMod and the scoring
// reads them back by RowOffset; both describe the same six orders.
#include <array>
#include <cstdint>

#include "engine/game_state.h"

namespace tindora {

// kPayLineRows[line][reel]: the visible row (1 top, 2 middle, 3 bottom) that
// line 1..9 takes on reel 1..5. Line 1 is the middle row.
using PayLineRowsTable = std::array<std::array<std::int16_t, kReels + 1>, kLines + 1>;

constexpr PayLineRowsTable FillPayLineRows() {
  return {{{},
           {0, 2, 2, 2, 2, 2},
           {0, 1, 1, 1, 1, 1},
           {0, 3, 3, 3, 3, 3},
           {0, 1, 2, 3, 2, 1},
           {0, 3, 2, 1, 2, 3},
           {0, 1, 1, 2, 2, 2},
           {0, 3, 3, 2, 2, 2},
           {0, 2, 3, 3, 3, 3},
           {0, 2, 1, 1, 1, 1}}};
}

inline constexpr PayLineRowsTable kPayLineRows = FillPayLineRows();

// The offset behind a reel's CurrentStop (what GetResult takes) shown in
// visible row `row` when the reel came to rest under `rowOrder`. A row
// outside 1..3 or an order outside 1..6 gives 0.
constexpr std::int16_t RowOffset(int row, int rowOrder) {
  constexpr std::int16_t kOffsets[7][4] = {{0, 0, 0, 0}, {0, 1, 2, 3}, {0, 2, 1, 3}, {0, 2, 3, 1},
                                           {0, 1, 3, 2}, {0, 3, 2, 1}, {0, 3, 1, 2}};
  if (row < 1 || row > 3 || rowOrder < 1 || rowOrder > 6) return 0;
  return kOffsets[rowOrder][row];
}

// The strip shift of the stop that enters a reel's column while
// `symbolsToGo` (1..3) stops remain, under row order `rowOrder` (1..6).
// Anything else, order 0 included, gives 0: the natural order.
constexpr std::int16_t EndMod(int symbolsToGo, int rowOrder) {
  constexpr std::int16_t kShifts[7][4] = {{0, 0, 0, 0},   {0, 0, 0, 0},  {0, -1, 1, 0},
                                          {0, -1, -1, 2}, {0, 0, -1, 1}, {0, -2, 0, 2},
                                          {0, -2, 1, 1}};
  if (symbolsToGo < 1 || symbolsToGo > 3 || rowOrder < 1 || rowOrder > 6) return 0;
  return kShifts[rowOrder][symbolsToGo];
}

}  // namespace tindora
