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
  std::int16_t linesPlayed = 1;  // 1, 3, 5, 7 or 9
  std::int16_t betPerLine = 1;   // 1, 2, 5, 10 or 20
  std::array<std::int16_t, kLines + 1> lineWins{};
  std::array<bool, kLines + 1> lineBelowScatter{};
  std::int16_t rowOrder = 0;  // 1..6, 0 until the first game
  std::array<bool, kReels + 1> holdFlags{};
  std::array<std::int16_t, kReels + 1> holdRowOrders{};
  std::int16_t freeGamesLeft = -1;
  std::int64_t freeGamesWon = 0;
  std::int16_t bestScatterCount = 0;

  // State of the main window.
  bool autoPlayOn = false;
  std::int32_t countUpLeft = 0;
  // The gate of a game's start: refilled when it falls to the stake, raised
  // by every win as it counts up.
  std::int64_t creditValue = 0;
  std::int32_t countUpStep = 0;
  bool pollRunning = false;
  bool playFreeRequested = false;
  std::int32_t prevFreeGamesLeft = 0;
  // The window was closed while a game was in flight: no new game starts and
  // the program ends once this one is settled.
  bool endRequested = false;

  std::int32_t Stake() const { return std::int32_t{linesPlayed} * betPerLine; }
};

}  // namespace tindora
