#pragma once
// The draws of one stream: the game's std::mt19937_64 sequence turned into
// whole numbers 1..n exactly as the game's generator and UniformWhole do.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/game_state.h"
#include "engine/strips.h"
#include "platform/random.h"
#include "tools/sim/twister.h"

namespace tindora::sim {

// What a paid game draws, in this order: its row order 1..6, then where
// each reel's spin starts, 1..its strip's length.
inline constexpr std::array<int, 1 + kReels> kPaidRanges{
    6, kStripLengths[1], kStripLengths[2], kStripLengths[3], kStripLengths[4], kStripLengths[5]};

class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : engine_(seed) {}
  int Whole(int n) { return WholeOf(engine_(), n); }
  // The next n draws at once (n up to Twister64::kMaxTake), for WholeOf.
  const std::uint64_t* Take(std::size_t n) { return engine_.Take(n); }

  // In whole numbers: the top 53 bits times n, over 2^53. The game's double
  // product n * ToUnit(draw) equals it but for its rounding, which (below
  // 2^59, n up to 64) moves it by at most 32 units of 2^-53 and so can
  // reach the next whole number only from within 32 below it: there the
  // game's own conversion decides.
  static int WholeOf(std::uint64_t draw, int n) {
    constexpr std::uint64_t kUnit = std::uint64_t{1} << 53;
    const std::uint64_t scaled = (draw >> 11) * static_cast<std::uint64_t>(n);
    if ((scaled & (kUnit - 1)) >= kUnit - 64) [[unlikely]]
      return static_cast<int>(n * Mt19937Random::ToUnit(draw)) + 1;
    return static_cast<int>(scaled >> 53) + 1;
  }

  // WholeOf of each of draws[0..n) with its own range, the same whole
  // numbers; one test, not one a draw, tells whether any lies at the edge
  // where the game's own conversion decides.
  template <std::size_t n>
  static void WholesOf(const std::uint64_t* draws, const std::array<int, n>& ranges,
                       std::array<int, n>& out) {
    std::uint64_t nearEdge = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const std::uint64_t scaled = (draws[k] >> 11) * static_cast<std::uint64_t>(ranges[k]);
      out[k] = static_cast<int>(scaled >> 53) + 1;
      // Adding 64 reaches the next whole number from within 64 below it.
      nearEdge |= (scaled + 64) ^ scaled;
    }
    if (nearEdge >> 53 != 0) [[unlikely]]
      for (std::size_t k = 0; k < n; ++k) out[k] = WholeOf(draws[k], ranges[k]);
  }

  // The draws in the buffer, read in place (Twister64::Untaken), and those
  // used taken.
  const std::uint64_t* Untaken(std::size_t n, std::size_t& count) {
    return engine_.Untaken(n, count);
  }
  void Skip(std::size_t n) { engine_.Skip(n); }

 private:
  Twister64 engine_;
};

}  // namespace tindora::sim
