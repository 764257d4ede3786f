#pragma once
// What the simulator looks up instead of reading reels: the rows every reel
// shows at every stop under every row order, the scatters in view, and the
// engine's own line win of every five symbols. Built once from the strips and
// the engine's LineWin, so the tables cannot pay differently from the game.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/game_state.h"
#include "engine/pay_table.h"
#include "engine/strips.h"

namespace tindora::sim {

inline constexpr int kTuples2 = kSymbols * kSymbols;
inline constexpr int kTuples3 = kTuples2 * kSymbols;
inline constexpr int kTuples5 = kTuples3 * kTuples2;

struct ReelTables {
  // rows[reel][stop][order][row]: the symbol in visible row 1..3 of a reel at
  // rest at `stop` under row order 1..6 (order 0 reads as 1).
  std::int8_t rows[kReels + 1][kStripCapacity + 1][7][4];
  // Scatters among the three stops in view.
  std::int8_t scatters[kReels + 1][kStripCapacity + 1];
  // The stops of each reel that show a scatter, in stop order.
  std::array<std::vector<int>, kReels + 1> scatterStops;
  // LineWin of symbols a..e at index (((a*15+b)*15+c)*15+d)*15+e.
  std::vector<std::int16_t> lineWin;
  // The line win once two (three) symbols settle it, else -1.
  std::array<std::int16_t, kTuples2> settled2;
  std::array<std::int16_t, kTuples3> settled3;
  // restingStop[reel][start]: where a reel spun from `start` comes to rest.
  std::int16_t restingStop[kReels + 1][kStripCapacity + 1];

  // The line win of five symbols by the settled prefixes, then the table.
  std::int16_t Win(int a, int b, int c, int d, int e) const {
    const int i2 = a * kSymbols + b;
    if (settled2[i2] >= 0) return settled2[i2];
    const int i3 = i2 * kSymbols + c;
    if (settled3[i3] >= 0) return settled3[i3];
    return lineWin[(i3 * kSymbols + d) * kSymbols + e];
  }
};

// The tables, built on first use (safe from any thread).
const ReelTables& Tables();

}  // namespace tindora::sim
