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

// The engine's own evaluation, in the same form.
inline void EngineEvaluate(const GameState& state, const ReelValues& stops, Evaluation& out) {
  out = EvaluateReels(EvaluationInputFor(state, stops));
}

}  // namespace tindora::sim
