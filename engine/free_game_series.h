#pragma once
// The bookkeeping of a game and its free-game series on the game state alone:
// shared by the game on screen and by the simulator, so both play by one set
// of rules.
#include <cstdint>

#include "engine/game_state.h"
#include "engine/scoring.h"

namespace tindora {

// A free-game series as it stands between games: what a restart needs to go
// on with it.
struct SeriesState {
  std::int16_t freeGamesLeft = -1;
  std::int64_t freeGamesWon = 0;
  std::int32_t prevFreeGamesLeft = 0;
  std::int16_t bestScatterCount = 0;
  ReelFlags holdFlags{};
  ReelValues holdRowOrders{};
  bool waiting = false;  // the free-games button waits for the player's click
  friend bool operator==(const SeriesState&, const SeriesState&) = default;
};

SeriesState SeriesOf(const GameState& state, bool waiting);
// Puts the series back into the state; the player's click is asked for
// again only when it was waited for.
void RestoreSeries(GameState& state, const SeriesState& series);

// A game started now is free: the series has games left.
inline bool StartsFreeGame(const GameState& state) {
  return state.freeGamesLeft >= 1;
}

// The series at the start of a game: a finished series ends; a paid game
// clears the holds and the best scatter count; a free game uses up one of
// the series' games. Returns whether the game is free.
bool AdvanceSeries(GameState& state);

// Held reels do not spin in a free game.
inline bool ReelSpins(const GameState& state, int reel) {
  return !state.holdFlags[reel];
}

// The evaluation's view of a set of resting reels in this state.
EvaluationInput EvaluationInputFor(const GameState& state, const ReelValues& stops);

// Writes an evaluation into the state: line wins, holds, the double-up
// amount and, when free games were won or renewed, three games to go.
void ApplyEvaluation(GameState& state, const Evaluation& evaluation);

// The game's total win: lines 1..linesPlayed at the bet per line.
std::int64_t TotalWin(const GameState& state);

}  // namespace tindora
