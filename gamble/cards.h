#pragma once
// The cards of the gamble and what a bet on them pays.
namespace tindora {

class RandomGenerator;

// Suits in the order the draw gives them.
inline constexpr int kSpades = 0;
inline constexpr int kClubs = 1;
inline constexpr int kHearts = 2;
inline constexpr int kDiamonds = 3;
inline constexpr int kBlack = 0;
inline constexpr int kRed = 1;

// What a won bet multiplies the amount by; a lost one leaves 0.
inline constexpr int kSuitPays = 4;
inline constexpr int kColourPays = 2;

// A fresh card: the generator re-seeded from the clock, then one draw.
int DrawCard(RandomGenerator& random);

inline int CardColour(int card) {
  return card == kHearts || card == kDiamonds ? kRed : kBlack;
}

}  // namespace tindora
