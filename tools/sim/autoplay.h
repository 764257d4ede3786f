#pragma once
// A session of the real game without a screen: the headless game on its
// virtual clock with the settings store on disk, played under auto play at
// the chosen lines and bet, topped up through the player menu whenever the
// balance runs short and emptied through it at the end, so the meters can be checked to balance.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "engine/auto_play_limits.h"

namespace tindora::sim {

struct AutoplayOptions {
  std::int64_t games = 1000;  // paid games; free games come on top
  int lines = 9;
  int bet = 1;
  std::uint64_t seed = 1;
  std::filesystem::path store;
  // Auto play's limits, as the player sets them (0 is off): the session
  // stops once its stakes less its wins reach maxLoss, or after a paid game
  // that won at least stopWin with its free games.
  std::int64_t maxLoss = 0;
  std::int64_t stopWin = 0;
  bool Limited() const { return maxLoss > 0 || stopWin > 0; }
  // Every booking and every game written at once, as the game writes them;
  // otherwise they are written at checkpoints (see grouped_records.h).
  bool writeThrough = false;
  // A checkpoint after this many games (paid and free) or this much wall
  // time since the last, whichever comes first, and one at the end.
  std::int64_t checkpointGames = 10'000;
  double checkpointSeconds = 1.0;
  std::function<void(std::int64_t)> progress;
  // The account's lines for standard error (faults of the store).
  std::function<void(const std::string&)> warn;
  // Called after each file a checkpoint writes: the store's, then the
  // history's (tests kill the session there).
  std::function<void()> afterWrite;
};

struct AutoplayResult {
  std::int64_t paidGames = 0;
  std::int64_t freeGames = 0;
  std::int64_t topUps = 0;
  std::int64_t credIn = 0, credOut = 0, credPlayed = 0, credWon = 0;
  std::string gamesPlayed;  // the stored game counter
  bool finished = false;    // every game settled within the clock's limit
  // What ended the session: the count of games, or a limit of auto play.
  AutoPlayStop stoppedBy = AutoPlayStop::None;
  bool stored = false;     // the files in the store hold the final values
  std::string refusal;     // why the session did not run (the folder is in use)
  std::string writeError;  // why the store could not be written
  std::int64_t checkpoints = 0;
  double seconds = 0;

  std::int64_t Balance() const { return credIn - credOut - credPlayed + credWon; }
};

AutoplayResult RunAutoplay(const AutoplayOptions& options);
void PrintAutoplay(std::ostream& out, const AutoplayOptions& options, const AutoplayResult& r);

}  // namespace tindora::sim
