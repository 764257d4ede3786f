#pragma once
// The cards of the gamble and what a bet on them pays: a bet on the suit of
// the next card pays four times the amount, one on its colour twice; a wrong
// guess leaves nothing.
namespace tindora {

class RandomGenerator;

// Suits in the order the draw gives them; hearts and diamonds are red.
inline constexpr int kSpades = 0;
inline constexpr int kClubs = 1;
inline constexpr int kHearts = 2;
inline constexpr int kDiamonds = 3;
inline constexpr int kBlack = 0;
inline constexpr int kRed = 1;

inline constexpr int kSuitPays = 4;
inline constexpr int kColourPays = 2;
// A win may be bet at most this many times before the gamble ends.
inline constexpr int kMostCardBets = 5;

inline int CardColour(int card) {
  return card == kHearts || card == kDiamonds ? kRed : kBlack;
}

struct CardBet {
  enum class On { Suit, Colour };
  On on = On::Suit;
  int choice = 0;  // a suit 0..3 or a colour 0..1
  friend bool operator==(const CardBet&, const CardBet&) = default;
};

// What the bet makes of the amount with this card: 4, 2 or 0 times.
inline int CardBetMultiplier(const CardBet& bet, int card) {
  if (bet.on == CardBet::On::Suit) return bet.choice == card ? kSuitPays : 0;
  return bet.choice == CardColour(card) ? kColourPays : 0;
}

// A fresh card: the generator re-seeded (from the operating system, or from
// the seed of a replay), then one draw.
int DrawCard(RandomGenerator& random);

}  // namespace tindora
