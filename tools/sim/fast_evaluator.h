#pragma once
// The evaluation of a resting reel set by table look-ups, for long
// simulations. It fills the parts of an Evaluation that the series
// bookkeeping (ApplyEvaluation, TotalWin) reads, for the live lines only:
// lines above linesPlayed and the line symbols are left as they were. The
// tests hold it to EvaluateReels.
#include "engine/free_game_series.h"
#include "engine/game_state.h"
#include "engine/pay_line_rows.h"
#include "engine/scoring.h"
#include "tools/sim/reel_tables.h"

namespace tindora::sim {

void FastEvaluate(const GameState& state, const ReelValues& stops, Evaluation& out);

// A paid game from the whole numbers of its draws (row order 1..6, then
// where each reel's spin starts): when it shows no scatter on reel 1 or none
// on reel 2, as in 138 of 139, it counts no scatter and arms nothing, and
// this is its win per credit bet, the sum of its lines' own wins for lines
// 1..lines (1, 3, 5, 7 or 9); else -1. Inline: the simulation's innermost
// step. Its branches go the same way in nearly every game, so the processor
// works on several games at once.
inline std::int32_t QuietPaidLines(const ReelTables& t, int lines,
                                   const std::array<int, 1 + kReels>& drawn) {
  const int order = drawn[0];
  const ReelTables::QuietPair& q =
      t.quietPairs[lines][ReelTables::PairSlot(order, drawn[1], drawn[2])];
  const std::int8_t* on3 = t.lineSymbols[0][drawn[3]][order];
  const std::int8_t* on4 = t.lineSymbols[1][drawn[4]][order];
  const std::int8_t* on5 = t.lineSymbols[2][drawn[5]][order];
  const std::uint16_t* walk = t.lineWalk.data();
  const std::int16_t* win = t.lineWalkWin.data();
  auto walkLine = [&](unsigned after2, unsigned line) {
    return win[walk[walk[after2 + on3[line]] + on4[line]] + on5[line]];
  };
  if (q.open > ReelTables::kInlineOpen) [[unlikely]] {
    if (q.open == ReelTables::kScatters) return -1;
    const std::uint16_t* after2 = &t.pairWalk[ReelTables::PairIndex(
        order, t.restingStop[1][drawn[1]], t.restingStop[2][drawn[2]])];
    std::int32_t sum = 0;
    for (int line = 1; line <= lines; ++line) sum += walkLine(after2[line - 1], line);
    return sum;
  }
  // Two lines or fewer are open in six pairs of seven.
  std::int32_t sum = q.settled + walkLine(q.state[0], q.line[0]) + walkLine(q.state[1], q.line[1]);
  if (q.open > 2) sum += walkLine(q.state[2], q.line[2]) + walkLine(q.state[3], q.line[3]);
  return sum;
}

// The engine's own evaluation, in the same form.
inline void EngineEvaluate(const GameState& state, const ReelValues& stops, Evaluation& out) {
  out = EvaluateReels(EvaluationInputFor(state, stops));
}

}  // namespace tindora::sim
