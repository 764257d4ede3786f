#pragma once
// A fresh card for the gamble; the rules of a bet on it are the engine's.
#include "engine/card_bet.h"

namespace tindora {

class RandomGenerator;

// A fresh card: the generator re-seeded (from the operating system, or from
// the seed of a replay), then one draw.
int DrawCard(RandomGenerator& random);

}  // namespace tindora
