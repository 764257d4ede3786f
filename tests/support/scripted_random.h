#pragma once
// Draws a test decides: the scripted ones first, then a seeded sequence, so
// a test forces the outcome it needs and everything after stays repeatable.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>

#include "platform/random.h"

namespace tindora {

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
