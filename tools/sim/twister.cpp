#include "tools/sim/twister.h"

#include <cstddef>

namespace tindora::sim {

namespace {

constexpr std::size_t kN = 312, kM = 156;
constexpr std::uint64_t kMatrix = 0xb5026f5aa96619e9ull;
constexpr std::uint64_t kUpper = ~std::uint64_t{0} << 31, kLower = ~kUpper;

inline std::uint64_t Twist(std::uint64_t a, std::uint64_t b, std::uint64_t far) {
  const std::uint64_t y = (a & kUpper) | (b & kLower);
  return far ^ (y >> 1) ^ (-(y & 1) & kMatrix);
}

inline std::uint64_t Temper(std::uint64_t y) {
  y ^= (y >> 29) & 0x5555555555555555ull;
  y ^= (y << 17) & 0x71d67fffeda60000ull;
  y ^= (y << 37) & 0xfff7eee000000000ull;
  return y ^ (y >> 43);
}

}  // namespace

// The loops have no branches and vectorise; on x86-64 an AVX-512 form
// (x86-64-v4) or an AVX2 form, taken where the processor has it, does eight
// or four words a step where the baseline form does two. The choice is made
// by the loader before the thread sanitizer's runtime is up, which crashes
// it: its builds take the baseline.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define TINDORA_WIDEST_VECTORS __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define TINDORA_WIDEST_VECTORS
#endif

TINDORA_WIDEST_VECTORS void TwistAndTemper(std::uint64_t* state, std::uint64_t* out) {
  std::size_t k = 0;
  for (; k < kN - kM; ++k) state[k] = Twist(state[k], state[k + 1], state[k + kM]);
  for (; k < kN - 1; ++k) state[k] = Twist(state[k], state[k + 1], state[k + kM - kN]);
  state[kN - 1] = Twist(state[kN - 1], state[0], state[kM - 1]);
  for (std::size_t i = 0; i < kN; ++i) out[i] = Temper(state[i]);
}

}  // namespace tindora::sim
