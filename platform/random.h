#pragma once
// The game's one random generator.
#include <cstdint>
#include <deque>
#include <optional>
#include <random>

namespace tindora {

class Clock;

class RandomGenerator {
 public:
  virtual ~RandomGenerator() = default;
  // Re-seed from the time of day (or from the fixed seed of a replay).
  virtual void SeedRandom() = 0;
  // Next value of the sequence, uniform in [0, 1), never 1.
  virtual double NextRandom() = 0;
};

// A uniform whole number 1..n from the next draw: IntegerPart(n * r) + 1.
int UniformWhole(RandomGenerator& random, int n);

// std::mt19937_64 with the top 53 bits turned into [0, 1), so a seed replays
// the same draws on every machine.
class Mt19937Random : public RandomGenerator {
 public:
  // With a fixed seed the generator ignores the clock: every SeedRandom
  // restarts from a seed derived from the fixed one and a re-seed count, so
  // a replay draws the same cards.
  Mt19937Random(Clock& clock, std::optional<std::uint64_t> fixedSeed = std::nullopt);
  void SeedRandom() override;
  double NextRandom() override;
  void Seed(std::uint64_t seed);

  static double ToUnit(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
  }

 private:
  Clock& clock_;
  std::optional<std::uint64_t> fixedSeed_;
  std::uint64_t reseeds_ = 0;
  std::mt19937_64 engine_;
};

// Test double: hands out scripted draws first, then a seeded sequence.
class ScriptedRandom : public RandomGenerator {
 public:
  explicit ScriptedRandom(std::uint64_t seed = 1) : engine_(seed) {}
  void Script(double draw) { draws_.push_back(draw); }
  // Script the draw that makes UniformWhole(n) give value (1..n).
  void ScriptWhole(int value, int n) { Script((value - 0.5) / n); }
  void SeedRandom() override { ++seeds_; }
  double NextRandom() override;
  int Seeds() const { return seeds_; }
  std::size_t Pending() const { return draws_.size(); }

 private:
  std::deque<double> draws_;
  std::mt19937_64 engine_;
  int seeds_ = 0;
};

}  // namespace tindora
