#pragma once
// The 64-bit Mersenne Twister, word for word the sequence of std::mt19937_64
// (the game's generator), refilled a block at a time without branches.
// libstdc++ picks the twist constant by a branch on a random bit, which the
// processor mispredicts half the time; in a simulation that draws six numbers
// a game, that refill was a third of the run.
#include <array>
#include <cstddef>
#include <cstdint>

namespace tindora::sim {

class Twister64 {
 public:
  explicit Twister64(std::uint64_t seed) {
    state_[0] = seed;
    for (std::size_t i = 1; i < kN; ++i)
      state_[i] = 6364136223846793005ull * (state_[i - 1] ^ (state_[i - 1] >> 62)) + i;
    next_ = end_ = 0;
  }

  std::uint64_t operator()() { return *Take(1); }

  // The next n draws (n up to kMaxTake) in a row, for a caller that reads
  // them from one pointer rather than through the buffer's index each time.
  const std::uint64_t* Take(std::size_t n) {
    if (end_ - next_ < n) Refill();
    const std::uint64_t* draws = &out_[next_];
    next_ += n;
    return draws;
  }

  static constexpr std::size_t kMaxTake = 8;

 private:
  static constexpr std::size_t kN = 312, kM = 156;
  static constexpr std::uint64_t kMatrix = 0xb5026f5aa96619e9ull;
  static constexpr std::uint64_t kUpper = ~std::uint64_t{0} << 31, kLower = ~kUpper;

  static std::uint64_t Twist(std::uint64_t a, std::uint64_t b, std::uint64_t far) {
    const std::uint64_t y = (a & kUpper) | (b & kLower);
    return far ^ (y >> 1) ^ (-(y & 1) & kMatrix);
  }

  static std::uint64_t Temper(std::uint64_t y) {
    y ^= (y >> 29) & 0x5555555555555555ull;
    y ^= (y << 17) & 0x71d67fffeda60000ull;
    y ^= (y << 37) & 0xfff7eee000000000ull;
    return y ^ (y >> 43);
  }

  // Twists the state once and appends its kN draws to those not yet taken.
  void Refill() {
    const std::size_t left = end_ - next_;
    for (std::size_t i = 0; i < left; ++i) out_[i] = out_[next_ + i];
    std::size_t k = 0;
    for (; k < kN - kM; ++k) state_[k] = Twist(state_[k], state_[k + 1], state_[k + kM]);
    for (; k < kN - 1; ++k) state_[k] = Twist(state_[k], state_[k + 1], state_[k + kM - kN]);
    state_[kN - 1] = Twist(state_[kN - 1], state_[0], state_[kM - 1]);
    for (std::size_t i = 0; i < kN; ++i) out_[left + i] = Temper(state_[i]);
    next_ = 0;
    end_ = left + kN;
  }

  std::array<std::uint64_t, kN> state_;
  std::array<std::uint64_t, kN + kMaxTake> out_;
  std::size_t next_, end_;  // draws out_[next_..end_) are not taken yet
};

}  // namespace tindora::sim
