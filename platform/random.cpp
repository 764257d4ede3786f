#include "platform/random.h"

#include <bit>
#include <cmath>

#include "platform/clock.h"
#include "platform/conversions.h"

namespace tindora {

namespace {

// Spreads nearby inputs (consecutive re-seed counts, close times of day)
// over the whole seed space.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

}  // namespace

int UniformWhole(RandomGenerator& random, int n) {
  return static_cast<int>(IntegerPart(n * random.NextRandom())) + 1;
}

Mt19937Random::Mt19937Random(Clock& clock, std::optional<std::uint64_t> fixedSeed)
    : clock_(clock), fixedSeed_(fixedSeed) {
  if (fixedSeed_) engine_.seed(*fixedSeed_);
}

void Mt19937Random::SeedRandom() {
  if (fixedSeed_) {
    // The first seeding uses the replay seed itself; later ones (the gamble
    // re-seeds before each card) derive theirs from it and the count.
    std::uint64_t n = reseeds_++;
    Seed(n == 0 ? *fixedSeed_ : Mix(*fixedSeed_ ^ Mix(n)));
    return;
  }
  float seconds = clock_.SecondsSinceMidnight();
  Seed(Mix(std::bit_cast<std::uint32_t>(seconds)));
}

double Mt19937Random::NextRandom() {
  return ToUnit(engine_());
}

void Mt19937Random::Seed(std::uint64_t seed) {
  engine_.seed(seed);
}

double ScriptedRandom::NextRandom() {
  if (!draws_.empty()) {
    double d = draws_.front();
    draws_.pop_front();
    return d;
  }
  return Mt19937Random::ToUnit(engine_());
}

}  // namespace tindora
