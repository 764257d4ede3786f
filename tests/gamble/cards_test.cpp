// The card of a bet comes from the operating system's randomness, never from
// the moment of the click.
#include "engine/card_bet.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/random.h"
#include "tests/platform/stream_entropy.h"

namespace tindora {
namespace {

TEST(DrawCard, CardsDrawnAtOneInstantAreSpreadOverTheFourSuits) {
  // Nothing in the generator reads a clock, so a program pressing its keys
  // at chosen moments chooses nothing: 100,000 cards in a frozen instant.
  StreamEntropy entropy(20261217);
  Mt19937Random random(entropy);
  constexpr int kCards = 100000;
  std::array<int, 4> suits{};
  for (int i = 0; i < kCards; ++i) ++suits.at(static_cast<std::size_t>(DrawCard(random)));
  double chiSquare = 0;
  for (int n : suits) chiSquare += (n - kCards / 4.0) * (n - kCards / 4.0) / (kCards / 4.0);
  EXPECT_LT(chiSquare, 11.345);  // the 99% bound at three degrees of freedom
  EXPECT_EQ(entropy.fills, kCards + 1);
}

}  // namespace
}  // namespace tindora
