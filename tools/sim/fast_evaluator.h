#pragma once
// The evaluation of a resting reel set by table look-ups, for long
// simulations. It fills the parts of an Evaluation that the series
// bookkeeping (ApplyEvaluation, TotalWin) reads, for the live lines only:
// lines above linesPlayed and the line symbols are left as they were. The
// tests hold it to EvaluateReels.
#include "engine/free_game_series.h"
#include "engine/game_state.h"
#include "engine/scoring.h"

namespace tindora::sim {

void FastEvaluate(const GameState& state, const ReelValues& stops, Evaluation& out);

// A paid game that shows no scatter on reel 1 or none on reel 2 counts no
// scatter and arms nothing: its win per credit bet is the sum of its lines'
// own wins, lines 1..lines (1, 3, 5, 7 or 9) under row order 1..6.
std::int32_t QuietPaidLines(int lines, int order, const ReelValues& stops);

// The engine's own evaluation, in the same form.
inline void EngineEvaluate(const GameState& state, const ReelValues& stops, Evaluation& out) {
  out = EvaluateReels(EvaluationInputFor(state, stops));
}

}  // namespace tindora::sim
