#include "platform/random.h"

#include <array>

#include "platform/conversions.h"
#include "platform/entropy.h"

namespace tindora {

namespace {

// Spreads consecutive re-seed counts over the whole seed space.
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

Mt19937Random::Mt19937Random(std::uint64_t fixedSeed) : fixedSeed_(fixedSeed) {
  engine_.seed(fixedSeed);
}

Mt19937Random::Mt19937Random(EntropySource& entropy) : entropy_(&entropy) {
  Renew();
}

void Mt19937Random::SeedRandom() {
  if (fixedSeed_) {
    // The first seeding uses the replay seed itself; later ones (the gamble
    // re-seeds before each card) derive theirs from it and the count.
    std::uint64_t n = reseeds_++;
    engine_.seed(n == 0 ? *fixedSeed_ : Mix(*fixedSeed_ ^ Mix(n)));
    return;
  }
  Renew();
}

double Mt19937Random::NextRandom() {
  // Each draw shows a few bits of the state through a reel stop or a card;
  // renewing it long before they could add up to the whole state keeps the
  // next draw unknowable.
  if (entropy_ && drawsSinceRenewal_ == kDrawsPerRenewal) Renew();
  ++drawsSinceRenewal_;
  return ToUnit(engine_());
}

void Mt19937Random::Renew() {
  // The generator's whole state (312 words of 64 bits) from as many bits of
  // the operating system's, spread through the standard seed sequence.
  std::array<std::uint32_t, std::mt19937_64::state_size * 2> words{};
  std::string error;
  drawsSinceRenewal_ = 0;
  if (!entropy_->Fill(words, error)) {
    fault_ = error;
    if (onFault_) onFault_(fault_);
    return;
  }
  fault_.clear();
  std::seed_seq sequence(words.begin(), words.end());
  engine_.seed(sequence);
}

}  // namespace tindora
