#include "tools/sim/random_stream.h"

namespace tindora::sim {

PaidWholes::PaidWholes() {
  // WholeOf rises with the draw: the first and the last draw with the same
  // top bits tell whether they all make one whole number.
  constexpr std::uint64_t kRest = ~std::uint64_t{0} >> kTopBits;
  for (std::size_t r = 0; r < kRanges.size(); ++r)
    for (std::uint64_t top = 0; top < byTop_[r].size(); ++top) {
      const std::uint64_t first = top << (64 - kTopBits);
      const int low = RandomStream::WholeOf(first, kRanges[r]);
      const bool straddles = RandomStream::WholeOf(first | kRest, kRanges[r]) != low;
      byTop_[r][top] = static_cast<std::uint8_t>(low | (straddles ? kStraddles : 0));
    }
}

const PaidWholes& PaidWholes::Table() {
  static const PaidWholes table;
  return table;
}

}  // namespace tindora::sim
