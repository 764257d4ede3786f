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

  // The draws in the buffer, read in place (Twister64::Untaken), and those
  // used taken.
  const std::uint64_t* Untaken(std::size_t n, std::size_t& count) {
    return engine_.Untaken(n, count);
  }
  void Skip(std::size_t n) { engine_.Skip(n); }

 private:
  Twister64 engine_;
};

// The whole numbers a paid game makes of its draws (kPaidRanges), looked up
// by each draw's top bits: a few loads in place of six products. Most runs
// of draws with the same top bits make one whole number; the few that
// straddle two are marked, and a game with a draw among them takes
// WholeOf's way for all six (about one game in eleven).
class PaidWholes {
 public:
  static const PaidWholes& Table();  // built on first use (safe from any thread)

  // The whole numbers of draws[0..6), the same as WholeOf's.
  void Of(const std::uint64_t* draws, std::array<int, 1 + kReels>& out) const {
    unsigned straddles = 0;
    for (std::size_t k = 0; k < out.size(); ++k) {
      const unsigned entry = byTop_[kRangeOf[k]][draws[k] >> (64 - kTopBits)];
      straddles |= entry;
      out[k] = static_cast<int>(entry);
    }
    if ((straddles & kStraddles) != 0) [[unlikely]]
      for (std::size_t k = 0; k < out.size(); ++k)
        out[k] = RandomStream::WholeOf(draws[k], kPaidRanges[k]);
  }

  // Draw k of a paid game's as a whole number, or one less where its top
  // bits straddle two: near enough to fetch the tables it will read.
  int Roughly(std::uint64_t draw, std::size_t k) const {
    return byTop_[kRangeOf[k]][draw >> (64 - kTopBits)] & ~kStraddles;
  }

 private:
  static constexpr int kTopBits = 11;
  static constexpr unsigned kStraddles = 0x80;  // set on an entry whose draws make two
  // The distinct ranges of a paid game's draws, and which is each draw's.
  static constexpr std::array<int, 3> kRanges{kPaidRanges[0], kPaidRanges[1], kPaidRanges[3]};
  static constexpr std::array<std::size_t, 1 + kReels> kRangeOf{0, 1, 1, 2, 2, 2};
  static_assert([] {
    for (std::size_t k = 0; k < kPaidRanges.size(); ++k)
      if (kRanges[kRangeOf[k]] != kPaidRanges[k] || kPaidRanges[k] >= int{kStraddles}) return false;
    return true;
  }());

  PaidWholes();

  std::array<std::array<std::uint8_t, std::size_t{1} << kTopBits>, kRanges.size()> byTop_;
};

}  // namespace tindora::sim
