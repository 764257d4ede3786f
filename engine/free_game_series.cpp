/*
 * Works the free-game series through the game state alone. A freeGamesLeft of -1 means no series.
 * A count of 3 down to 1 means free games remain, and 0 means the last free game is in play. Each
 * game start goes through AdvanceSeries. An evaluation can then set up or renew a series through
 * ApplyEvaluation. SeriesOf and RestoreSeries carry a running series across a restart.
 */
#include "engine/free_game_series.h"

namespace tindora {

bool AdvanceSeries(GameState& state) {
  // A count of 0 means the last free game was just played, so this start ends the series. For
  // example, a count of 1 gives a free game and leaves 0; the next start turns 0 into -1, clears
  // the holds and returns false.
  if (state.freeGamesLeft == 0) state.freeGamesLeft = -1;
  if (state.freeGamesLeft == -1) {
    state.bestScatterCount = 0;
    ClearHolds(state);
    return false;
  }
  --state.freeGamesLeft;
  return true;
}

SeriesState SeriesOf(const GameState& state, bool waiting) {
  return {state.freeGamesLeft,
          state.freeGamesWon,
          state.prevFreeGamesLeft,
          state.bestScatterCount,
          state.holdFlags,
          state.holdRowOrders,
          waiting};
}

void RestoreSeries(GameState& state, const SeriesState& series) {
  state.freeGamesLeft = series.freeGamesLeft;
  state.freeGamesWon = series.freeGamesWon;
  state.prevFreeGamesLeft = series.prevFreeGamesLeft;
  state.bestScatterCount = series.bestScatterCount;
  state.holdFlags = series.holdFlags;
  state.holdRowOrders = series.holdRowOrders;
  // Games go on without a click only when some remain and the click was already given; otherwise
  // PollTick waits for the button.
  state.playFreeRequested = series.freeGamesLeft > 0 && !series.waiting;
}

EvaluationInput EvaluationInputFor(const GameState& state, const ReelValues& stops) {
  EvaluationInput in;
  in.stops = stops;
  in.rowOrder = state.rowOrder;
  in.holdFlags = state.holdFlags;
  in.holdRowOrders = state.holdRowOrders;
  in.bestScatterCount = state.bestScatterCount;
  // Only -1 means no series; 0 still counts as running, since the last free game is in play.
  in.seriesRunning = state.freeGamesLeft != -1;
  in.linesPlayed = state.linesPlayed;
  in.betPerLine = state.betPerLine;
  return in;
}

void ApplyEvaluation(GameState& state, const Evaluation& evaluation) {
  state.lineWins = evaluation.lineWins;
  state.lineBelowScatter = evaluation.lineBelowScatter;
  state.holdFlags = evaluation.holdFlags;
  state.holdRowOrders = evaluation.holdRowOrders;
  if (evaluation.freeGamesAwarded) {
    // An award replaces whatever count remained rather than adding to it, and takes the new best
    // scatter count.
    state.freeGamesLeft = 3;
    state.bestScatterCount = evaluation.bestScatterCount;
  }
}

std::int64_t TotalWin(const GameState& state) {
  std::int64_t total = 0;
  for (int line = 1; line <= state.linesPlayed; ++line)
    total += std::int64_t{state.lineWins[line]} * state.betPerLine;
  return total;
}

}  // namespace tindora
