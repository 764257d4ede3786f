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

// Twists the 312 words of `state` once and writes their 312 tempered draws
// to `out`; on processors with AVX2 in a form that uses it.
void TwistAndTemper(std::uint64_t* state, std::uint64_t* out);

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

  // The draws not taken yet, at least n of them (n up to kMaxTake): the
  // buffer is refilled first when fewer are left. `count` is how many; the
  // caller reads them in place and then takes those it used (Skip).
  const std::uint64_t* Untaken(std::size_t n, std::size_t& count) {
    if (end_ - next_ < n) Refill();
    count = end_ - next_;
    return &out_[next_];
  }
  void Skip(std::size_t n) { next_ += n; }

  static constexpr std::size_t kMaxTake = 8;

 private:
  static constexpr std::size_t kN = 312;

  // Twists the state once and appends its kN draws to those not yet taken.
  void Refill() {
    const std::size_t left = end_ - next_;
    for (std::size_t i = 0; i < left; ++i) out_[i] = out_[next_ + i];
    TwistAndTemper(state_.data(), &out_[left]);
    next_ = 0;
    end_ = left + kN;
  }

  std::array<std::uint64_t, kN> state_;
  std::array<std::uint64_t, kN + kMaxTake> out_;
  std::size_t next_, end_;  // draws out_[next_..end_) are not taken yet
};

}  // namespace tindora::sim
