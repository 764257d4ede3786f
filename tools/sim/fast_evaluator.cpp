#include "tools/sim/fast_evaluator.h"

#include "engine/pay_line_rows.h"
#include "engine/pay_table.h"
#include "tools/sim/reel_tables.h"

namespace tindora::sim {

namespace {

// Lines 1..kLinesPlayed when reels 1 and 2 rest under the game's row order,
// as in every paid game: their part of each line's walk is one row of the
// pair table. A constant line count lets the loop unroll on known rows.
template <int kLinesPlayed>
void PairLineWins(const ReelTables& t, const std::uint16_t* after2, const std::int8_t* const* shown,
                  Evaluation& out) {
  const std::uint16_t* walk = t.lineWalk.data();
  const std::int16_t* win = t.lineWalkWin.data();
  for (int line = 1; line <= kLinesPlayed; ++line) {
    const auto& rows = kPayLineRows[line];
    out.lineWins[line] = win[walk[walk[after2[line - 1] + shown[3][rows[3]]] + shown[4][rows[4]]] +
                             shown[5][rows[5]]];
  }
}

// The pair table serves when reels 1 and 2 rest under one row order: both
// spun, as in every paid game, or both held under the order they stopped
// with, as in every free game (the game that armed the series held them
// together). False when it does not, or for a line count the game does not
// offer.
bool PairLineWins(const ReelTables& t, const GameState& state, const ReelValues& stops,
                  const std::int8_t* const* shown, Evaluation& out) {
  int order = state.rowOrder;
  if (state.holdFlags[1] || state.holdFlags[2]) {
    if (!state.holdFlags[1] || !state.holdFlags[2] ||
        state.holdRowOrders[1] != state.holdRowOrders[2])
      return false;
    order = state.holdRowOrders[1];
  }
  order = order >= 1 && order <= 6 ? order : 1;
  const std::uint16_t* after2 = &t.pairWalk[ReelTables::PairIndex(order, stops[1], stops[2])];
  switch (state.linesPlayed) {
    case 1:
      PairLineWins<1>(t, after2, shown, out);
      return true;
    case 3:
      PairLineWins<3>(t, after2, shown, out);
      return true;
    case 5:
      PairLineWins<5>(t, after2, shown, out);
      return true;
    case 7:
      PairLineWins<7>(t, after2, shown, out);
      return true;
    case 9:
      PairLineWins<9>(t, after2, shown, out);
      return true;
    default:
      return false;
  }
}

}  // namespace

void FastEvaluate(const GameState& state, const ReelValues& stops, Evaluation& out) {
  static const ReelTables& t = Tables();
  const std::int8_t* shown[kReels + 1];
  for (int reel = 1; reel <= kReels; ++reel) {
    const int order = state.holdFlags[reel] ? state.holdRowOrders[reel] : state.rowOrder;
    shown[reel] = t.rows[reel][stops[reel]][order >= 1 && order <= 6 ? order : 0];
  }
  const int lines = state.linesPlayed;
  if (!PairLineWins(t, state, stops, shown, out)) {
    for (int line = 1; line <= lines; ++line) {
      const auto& rows = kPayLineRows[line];
      out.lineWins[line] = t.Walk(shown[1][rows[1]], shown[2][rows[2]], shown[3][rows[3]],
                                  shown[4][rows[4]], shown[5][rows[5]]);
    }
  }

  out.holdFlags = state.holdFlags;
  out.holdRowOrders = state.holdRowOrders;
  std::int16_t count = 0;
  // Outside a series the scatters count from reel 1 on: most paid games show
  // none there, and nothing counts.
  if (state.freeGamesLeft != -1 || t.scatters[1][stops[1]] != 0) {
    count = CountScatters(stops, state.rowOrder, state.freeGamesLeft != -1, out.holdFlags,
                          out.holdRowOrders);
    if (!out.holdFlags[1] || !out.holdFlags[2]) count = 0;
  }
  const std::int16_t award = ScatterAward(count);
  out.scatterCount = count;
  out.scatterAward = award;
  std::int32_t total = 0;
  for (int line = 1; line <= lines; ++line) {
    out.lineBelowScatter[line] = out.lineWins[line] < award;
    out.lineWins[line] = static_cast<std::int16_t>(out.lineWins[line] + award);
    total += out.lineWins[line];
  }
  out.gameWin = total * state.betPerLine;
  out.freeGamesAwarded = count >= 2 && count > state.bestScatterCount;
  out.bestScatterCount = out.freeGamesAwarded ? count : state.bestScatterCount;
}

}  // namespace tindora::sim
