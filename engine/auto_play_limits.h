#pragma once
// The limits a player sets each time auto play starts, and one run of auto
// play kept against them. A game counts once it has settled: its free games
// and its double-up belong to it, so a single win is the game's whole win.
// The same rules stop the game's auto play and the simulator's runs.
#include <cstdint>
#include <string>

namespace tindora {

struct AutoPlayLimits {
  std::int64_t games = 0;      // paid games to play; 0 plays until stopped
  std::int64_t loss = 0;       // stop once stakes minus wins reach it; 0 is off
  std::int64_t singleWin = 0;  // stop after a game that wins at least this; 0 is off
};

// Why a run stopped. When one game reaches several limits at once, the
// single win is named before the loss and the loss before the count.
enum class AutoPlayStop { None, SingleWin, Loss, Games };

class AutoPlayRun {
 public:
  explicit AutoPlayRun(AutoPlayLimits limits = {}) : limits_(limits) {}

  // A paid game settled: what it staked and all it won.
  void GameSettled(std::int64_t staked, std::int64_t won);

  // The limit reached, or None while auto play may go on.
  AutoPlayStop Stop() const { return stop_; }
  // Paid games still to play; -1 when the run plays until stopped.
  std::int64_t GamesLeft() const;
  std::int64_t GamesPlayed() const { return played_; }
  // Stakes minus wins: positive is a loss.
  std::int64_t NetLoss() const { return staked_ - won_; }
  const AutoPlayLimits& Limits() const { return limits_; }

 private:
  AutoPlayLimits limits_;
  AutoPlayStop stop_ = AutoPlayStop::None;
  std::int64_t played_ = 0;
  std::int64_t staked_ = 0;
  std::int64_t won_ = 0;
};

// What the player is told when a limit stops auto play.
std::string AutoPlayStopText(AutoPlayStop stop, const AutoPlayLimits& limits);
// The same in one word for the simulator's outputs: "games", "loss",
// "single_win", or "" for none.
const char* AutoPlayStopName(AutoPlayStop stop);

}  // namespace tindora
