#pragma once
// What a resting reel shows, worked out at compile time for every reel, stop
// and row order, so an evaluation only looks rows up.
#include <cstdint>

#include "engine/game_state.h"
#include "engine/pay_line_rows.h"
#include "engine/strips.h"

namespace tindora {

struct ReelWindowTables {
  // rows[reel][stop][order][row]: the symbol shown in row 1..3; order 0 is
  // the natural order, as the reels draw it.
  std::int8_t rows[kReels + 1][kStripCapacity + 1][7][4];
  // scatters[reel][stop]: scatters among the three stops in view.
  std::int8_t scatters[kReels + 1][kStripCapacity + 1];
};

constexpr ReelWindowTables MakeReelWindowTables() {
  ReelWindowTables t{};
  for (int reel = 1; reel <= kReels; ++reel) {
    const int length = kStripLengths[reel];
    for (int stop = 1; stop <= length; ++stop) {
      // The stop `offset` places behind the reel's CurrentStop.
      auto behind = [&](int offset) { return kStrips[reel][WrapStop(stop - offset, length)]; };
      for (int order = 0; order <= 6; ++order)
        for (int row = 1; row <= 3; ++row)
          t.rows[reel][stop][order][row] =
              static_cast<std::int8_t>(behind(RowOffset(row, order == 0 ? 1 : order)));
      for (int offset = 1; offset <= 3; ++offset)
        if (behind(offset) == kScatter) ++t.scatters[reel][stop];
    }
  }
  return t;
}

inline constexpr ReelWindowTables kReelWindows = MakeReelWindowTables();

}  // namespace tindora
