/*
 * Draws a gamble card by re-seeding, then taking the whole part of one draw times four.
 */
#include "engine/card_bet.h"

#include "platform/conversions.h"
#include "platform/random.h"

namespace tindora {

int DrawCard(RandomGenerator& random) {
  random.SeedRandom();
  return static_cast<int>(IntegerPart(random.NextRandom() * 4));
}

}  // namespace tindora
