#include "engine/free_game_series.h"

namespace tindora {

bool AdvanceSeries(GameState& state) {
  if (state.FreeGamesLeft == 0) state.FreeGamesLeft = -1;
  if (state.FreeGamesLeft == -1) {
    state.BestScatterCount = 0;
    ClearHolds(state);
    return false;
  }
  --state.FreeGamesLeft;
  return true;
}

EvaluationInput EvaluationInputFor(const GameState& state, const ReelValues& stops) {
  EvaluationInput in;
  in.stops = stops;
  in.rowOrder = state.RowOrder;
  in.holdFlags = state.HoldFlags;
  in.holdRowOrders = state.HoldRowOrders;
  in.bestScatterCount = state.BestScatterCount;
  in.seriesRunning = state.FreeGamesLeft != -1;
  in.linesPlayed = state.LinesPlayed;
  in.betPerLine = state.BetPerLine;
  return in;
}

void ApplyEvaluation(GameState& state, const Evaluation& evaluation) {
  state.LineWins = evaluation.lineWins;
  state.LineBelowScatter = evaluation.lineBelowScatter;
  state.HoldFlags = evaluation.holdFlags;
  state.HoldRowOrders = evaluation.holdRowOrders;
  if (evaluation.freeGamesAwarded) {
    state.FreeGamesLeft = 3;
    state.BestScatterCount = evaluation.bestScatterCount;
  }
  state.DoubUpStake = evaluation.doubUpStake;
}

std::int64_t TotalWin(const GameState& state) {
  std::int64_t total = 0;
  for (int line = 1; line <= state.LinesPlayed; ++line)
    total += std::int64_t{state.LineWins[line]} * state.BetPerLine;
  return total;
}

}  // namespace tindora
