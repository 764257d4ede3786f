#pragma once
// The game variables shared by the engine's modules and the main window's
// own state. Arrays are indexed from 1 (lines 1..9, reels 1..5); slot 0 is
// unused so the code reads as the rules do.
#include <array>
#include <cstdint>

namespace tindora {

inline constexpr int kLines = 9;
inline constexpr int kReels = 5;
inline constexpr int kScatter = 9;      // the apple
inline constexpr int kSubstitute = 11;  // the beer glass

struct GameState {
  // Shared game variables.
  std::int16_t LinesPlayed = 1;  // 1, 3, 5, 7 or 9
  std::int16_t BetPerLine = 1;   // 1, 2, 5, 10 or 20
  std::array<std::int16_t, kLines + 1> LineWins{};
  std::array<bool, kLines + 1> LineBelowScatter{};
  std::int16_t RowOrder = 0;  // 1..6, 0 until the first game
  std::array<bool, kReels + 1> HoldFlags{};
  std::array<std::int16_t, kReels + 1> HoldRowOrders{};
  std::int16_t FreeGamesLeft = -1;
  std::int64_t FreeGamesWon = 0;
  std::int16_t BestScatterCount = 0;
  bool PercentMode = false;

  // State of the main window.
  std::int32_t DoubUpStake = 0;
  bool GameReady = false;
  bool AutoPlayOn = false;
  std::int32_t CountUpLeft = 0;
  std::int32_t CountUpStep = 0;
  bool PollRunning = false;
  bool PlayFreeRequested = false;
  std::int32_t PrevFreeGamesLeft = 0;

  std::int32_t Stake() const { return std::int32_t{LinesPlayed} * BetPerLine; }
};

}  // namespace tindora
