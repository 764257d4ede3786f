#pragma once
// The five reel strips, built into the game. Stop 1 first; slot 0 unused.
// Every strip carries the beer glass once, at stop 1.
#include <array>
#include <cstdint>

#include "engine/game_state.h"

namespace tindora {

inline constexpr int kStripCapacity = 50;

inline constexpr std::array<std::int16_t, kReels + 1> kStripLengths{0, 50, 50, 28, 28, 28};

using Strip = std::array<std::int16_t, kStripCapacity + 1>;

// clang-format off
inline constexpr std::array<Strip, kReels + 1> kStrips{{
    {},
    {0,  // reel 1
     11, 10,  3, 13,  4,  8, 12,  3,  7, 13,
      4, 10, 14,  8,  7,  6,  3,  0,  9, 10,
      8, 12,  4,  7,  2,  8,  3, 13, 10,  8,
      5,  7,  3, 12, 10,  3, 13,  8,  3, 14,
      0,  4,  7,  8,  4, 10,  8,  1, 10,  3},
    {0,  // reel 2
     11,  1,  7, 13,  3,  4,  9,  0,  8,  5,
     10,  4, 14,  6,  3,  5,  6,  7,  2, 10,
      4, 13,  0,  3,  5,  1,  6, 12,  7, 10,
      9,  8,  1,  6, 12, 10,  2,  8,  7, 13,
      1,  4,  6,  0, 10,  5,  8,  4,  6,  3},
    {0,  // reel 3
     11,  4,  1, 12,  0,  1,  2, 10,  1, 13,
      0,  3,  2,  8,  1,  9,  4,  8,  5,  0,
      1, 14,  4, 10,  6,  1,  0,  7},
    {0,  // reel 4
     11,  1,  5,  3,  2,  7, 13,  8, 10, 12,
      1,  0,  9,  4,  5,  7,  6, 14,  3,  5,
      7, 12,  6, 14,  1, 12,  4,  5},
    {0,  // reel 5
     11,  0,  1, 12,  8, 13,  4, 12,  8,  2,
      3, 10, 13,  8,  4, 14,  4,  7,  9,  8,
      5,  3, 13,  1, 12,  6, 13,  8},
}};
// clang-format on

// A stop index at most one strip length outside 1..length, brought back in.
constexpr int WrapStop(int stop, int length) {
  if (stop < 1) return stop + length;
  if (stop > length) return stop - length;
  return stop;
}

// Stops each reel scrolls in a spin, reels 1..5: they come to rest left to
// right, eight stops apart.
inline constexpr std::array<std::int16_t, kReels + 1> kSpinStops{0, 18, 26, 34, 42, 50};

// Where a reel started at `start` rests after its spin.
constexpr int RestingStop(int reel, int start) {
  return (start - 1 + kSpinStops[reel]) % kStripLengths[reel] + 1;
}

}  // namespace tindora
