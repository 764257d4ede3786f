#pragma once
// The game's one random generator.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace tindora {

class EntropySource;

class RandomGenerator {
 public:
  virtual ~RandomGenerator() = default;
  // Re-seed from the operating system (or from the fixed seed of a replay).
  virtual void SeedRandom() = 0;
  // Next value of the sequence, uniform in [0, 1), never 1.
  virtual double NextRandom() = 0;
};

// A uniform whole number 1..n from the next draw: IntegerPart(n * r) + 1.
int UniformWhole(RandomGenerator& random, int n);

// std::mt19937_64 with the top 53 bits turned into [0, 1), so a seed replays
// the same draws on every machine.
//
// Played for real, its whole state comes from the operating system at the
// start, at every SeedRandom (before each card) and after every
// kDrawsPerRenewal draws, so neither the clock nor a long run of watched
// outcomes tells what comes next. Replayed from a fixed seed, every
// SeedRandom restarts from a seed derived from the fixed one and a re-seed
// count, so a replay draws the same games and cards.
class Mt19937Random : public RandomGenerator {
 public:
  static constexpr int kDrawsPerRenewal = 64;
  using FaultHandler = std::function<void(const std::string& reason)>;

  explicit Mt19937Random(std::uint64_t fixedSeed);
  explicit Mt19937Random(EntropySource& entropy);
  void SeedRandom() override;
  double NextRandom() override;

  // Why the operating system's randomness could not be had, empty while it
  // can. The sequence then goes on from the state it had (never the clock),
  // and the handler hears of it so the game can end rather than play on.
  const std::string& Fault() const { return fault_; }
  void OnFault(FaultHandler handler) { onFault_ = std::move(handler); }

  static double ToUnit(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

 private:
  void Renew();

  EntropySource* entropy_ = nullptr;
  std::optional<std::uint64_t> fixedSeed_;
  std::uint64_t reseeds_ = 0;
  int drawsSinceRenewal_ = 0;
  std::string fault_;
  FaultHandler onFault_;
  std::mt19937_64 engine_;
};

}  // namespace tindora
