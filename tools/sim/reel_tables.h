#pragma once
// What the simulator looks up instead of reading reels: the rows every reel
// shows at every stop under every row order, the scatters in view, and the
// engine's own line win of every five symbols. Built once from the strips and
// the engine's LineWin, so the tables cannot pay differently from the game.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/game_state.h"
#include "engine/pay_line_rows.h"
#include "engine/pay_table.h"
#include "engine/strips.h"

namespace tindora::sim {

inline constexpr int kTuples2 = kSymbols * kSymbols;
inline constexpr int kTuples3 = kTuples2 * kSymbols;
inline constexpr int kTuples5 = kTuples3 * kTuples2;

inline constexpr int kWalkStride = 16;  // the symbols 0..14, then the win
static_assert(kSymbols < kWalkStride);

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
  std::vector<std::int16_t> settled4;  // kTuples3 * kSymbols prefixes of four
  // The line win as a walk over the five symbols, with no branch to
  // mispredict: from state s (a multiple of 16, the root 0) a symbol leads to
  // lineWalk[s + symbol], and after five symbols lineWalk[s + 15] is the win.
  // A state stands for every prefix whose continuations pay alike; a prefix
  // that settles the win leads to itself.
  std::vector<std::uint16_t> lineWalk;
  // lineWalkWin[s + symbol]: the win where the last symbol leads from a
  // state s of four symbols read, one look-up short of the walk's end.
  std::vector<std::int16_t> lineWalkWin;
  // The state of every line once reels 1 and 2 are read, both at rest under
  // one row order as in every paid game: lines 1..9 at
  // pairWalk[PairIndex(order, stop1, stop2) + line - 1].
  std::vector<std::uint16_t> pairWalk;
  std::int16_t Walk(int a, int b, int c, int d, int e) const {
    const std::uint16_t* w = lineWalk.data();
    return lineWalkWin[w[w[w[w[a] + b] + c] + d] + e];
  }
  static std::size_t PairIndex(int order, int stop1, int stop2) {
    return PairSlot(order, stop1, stop2) * kLines;
  }
  // A row order with a place on reel 1 and one on reel 2 (stops, or starts
  // of a spin), as one number.
  static std::size_t PairSlot(int order, int first, int second) {
    return static_cast<std::size_t>(((order - 1) * kStripCapacity + first - 1) * kStripCapacity +
                                    second - 1);
  }
  // A paid game as its first three draws leave it: its row order and where
  // reels 1 and 2 start their spins, at PairSlot(order, start1, start2).
  // Most lines are settled once reels 1 and 2 are read (every one of nine in
  // nearly half the pairs, all but four in 98%). Per line count L: the sum
  // of the settled lines' wins and the lines still open with their walk
  // states. `open` is kScatters when both reels show a scatter (the game
  // counts scatters and arms a series, one in 139), and kTooManyOpen for
  // more than four (the lines are then walked from pairWalk). Slots beyond
  // `open` hold a state settled on no win, so two (or four) can be walked
  // without a branch on how many are open.
  static constexpr int kInlineOpen = 4;
  static constexpr std::uint8_t kTooManyOpen = 0xfe;
  static constexpr std::uint8_t kScatters = 0xff;
  struct QuietPair {
    std::int16_t settled = 0;
    std::uint8_t open = 0;
    std::array<std::uint8_t, kInlineOpen> line{};
    std::array<std::uint16_t, kInlineOpen> state{};
  };
  std::array<std::vector<QuietPair>, kLines + 1> quietPairs;
  // lineSymbols[reel - 3][start][order][line]: the symbol line 1..9 shows
  // on reel 3, 4 or 5 when it rests where a spin from `start` ends, under
  // row order 1..6: what a paid game's open lines read there. (Room for 8
  // orders and 16 lines: its places are found by shifts, not products.)
  std::int8_t lineSymbols[3][kStripCapacity + 1][8][16];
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
