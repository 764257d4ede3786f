#pragma once
// What a line and the scatters pay, in credits per credit bet on a line.
#include <array>
#include <cstdint>

namespace tindora {

inline constexpr int kSymbols = 15;

// kPayTable[symbol][count]: the line win for `count` (1..5) equal symbols
// from reel 1 onward. The scatter's row is all zeros.
using PayTableRows = std::array<std::array<std::int16_t, 6>, kSymbols>;

constexpr PayTableRows FillPayTable() {
  return {{{0, 0, 0, 5, 20, 100},        // 0 red seven
           {0, 0, 0, 10, 50, 200},       // 1 king
           {0, 1, 5, 120, 500, 2500},    // 2 cocktails
           {0, 0, 0, 10, 40, 150},       // 3 ten
           {0, 0, 2, 5, 20, 120},        // 4 nine
           {0, 0, 5, 100, 250, 1000},    // 5 rose
           {0, 0, 0, 40, 75, 500},       // 6 ace
           {0, 0, 0, 10, 50, 200},       // 7 queen
           {0, 0, 0, 5, 20, 100},        // 8 eight
           {0, 0, 0, 0, 0, 0},           // 9 apple, the scatter
           {0, 0, 0, 10, 40, 150},       // 10 jack
           {0, 2, 25, 300, 2000, 5000},  // 11 beer glass, the substitute
           {0, 0, 5, 100, 250, 1000},    // 12 mango
           {0, 0, 0, 40, 75, 500},       // 13 passion fruit
           {0, 1, 5, 120, 500, 2500}}};  // 14 cappuccino
}

inline constexpr PayTableRows kPayTable = FillPayTable();

// The scatter award by counted scatters: paid on every line.
constexpr std::int16_t ScatterAward(int count) {
  if (count < 2) return 0;
  constexpr std::int16_t kAwards[6] = {0, 0, 2, 5, 20, 50};
  return kAwards[count > 5 ? 5 : count];
}

}  // namespace tindora
