#pragma once
// One game from the request to the settlement, the free-game series and the
// count-up of wins: the main window's game logic, without any toolkit.
#include <cstdint>
#include <string>

#include "engine/game_controls.h"
#include "engine/game_history.h"
#include "engine/game_host.h"
#include "engine/game_state.h"
#include "engine/reel_set.h"
#include "platform/services.h"

namespace tindora {

class Game {
 public:
  Game(Services& services, GameHost& host);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState state;
  GameControls controls;
  ReelSet reels;
  // The games played; in memory until the program points it at its file.
  MemoryRecordLog historyInMemory;
  GameHistory history{historyInMemory};

  // Asks for a game; starts one only when the start test passes.
  void PlayGame();
  // The animation found every reel at rest.
  void OnReelsStopped();
  // Settles the stopped game (the end-of-game timer's tick).
  void DoOnEndOfGameAfterDelay();

  // Counts a win into the credits over ticks of 100 ms.
  void CountUpWins(std::int64_t credits);
  void UpdateReturnPercent();

  // The free-game series' display: "set", "show" or "reset".
  void SetFreeGamesDisplay(const std::string& operation);
  void ShowFreeGamesInfo();
  // The player asks for the free games ("Click Here To Play Free Games").
  void GoPlayFreeClick();

  // The values kept in captions, read back as whole numbers.
  std::int64_t CreditValue() const;
  std::int64_t PlayedMeter() const;
  std::int64_t ScoredMeter() const;
  std::int64_t LastWin() const;
  void SetPlayedMeter(std::int64_t value);
  void SetScoredMeter(std::int64_t value);
  void SetLastWin(std::int64_t value);

  // The stake that PlayGame charges: lines played times bet per line.
  std::int64_t Stake() const { return state.Stake(); }
  // Every reel at rest, the game settled and nothing counting up.
  bool AtRest() const;

 private:
  void OfferDoubleUp();
  void CountUpTick();
  void FreeGamesTick();
  std::int64_t CountGamePlayed();

  Services& services_;
  GameHost& host_;
  // The game in flight, recorded when it is settled.
  PlayedGame playing_;
};

}  // namespace tindora
