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

// A paid game that shows no scatter on reel 1 or none on reel 2 counts no
// scatter and arms nothing: its win per credit bet is the sum of its lines'
// own wins, lines 1..lines (1, 3, 5, 7 or 9) under row order 1..6. Inline:
// the simulation's innermost step.
inline std::int32_t QuietPaidLines(const ReelTables& t, int lines, int order,
                                   const ReelValues& stops) {
  const std::size_t pair = ReelTables::PairIndex(order, stops[1], stops[2]);
  const ReelTables::QuietPair& q = t.quietPairs[lines][pair / kLines];
  const std::int8_t* shown[kReels + 1] = {nullptr,
                                          nullptr,
                                          nullptr,
                                          t.rows[3][stops[3]][order],
                                          t.rows[4][stops[4]][order],
                                          t.rows[5][stops[5]][order]};
  const std::uint16_t* walk = t.lineWalk.data();
  const std::int16_t* win = t.lineWalkWin.data();
  std::int32_t sum = 0;
  auto walkLine = [&](std::uint16_t after2, int line) {
    const auto& rows = kPayLineRows[line];
    return win[walk[walk[after2 + shown[3][rows[3]]] + shown[4][rows[4]]] + shown[5][rows[5]]];
  };
  if (q.open == ReelTables::kTooManyOpen) {
    for (int line = 1; line <= lines; ++line) sum += walkLine(t.pairWalk[pair + line - 1], line);
    return sum;
  }
  sum = q.settled;
  for (int i = 0; i < q.open; ++i) sum += walkLine(q.state[i], q.line[i]);
  return sum;
}

// Asks the processor to fetch what QuietPaidLines will read first for a pair.
inline void PrefetchQuietPair(const ReelTables& t, int lines, int order, int stop1, int stop2) {
  __builtin_prefetch(&t.quietPairs[lines][ReelTables::PairIndex(order, stop1, stop2) / kLines]);
}

// The engine's own evaluation, in the same form.
inline void EngineEvaluate(const GameState& state, const ReelValues& stops, Evaluation& out) {
  out = EvaluateReels(EvaluationInputFor(state, stops));
}

}  // namespace tindora::sim
