#pragma once
// A stand-in for the operating system's randomness in tests: a fixed stream
// of words from a start value, or a failure on demand.
#include <cstdint>
#include <span>
#include <string>

#include "platform/entropy.h"

namespace tindora {

class StreamEntropy : public EntropySource {
 public:
  explicit StreamEntropy(std::uint64_t start) : next_(start) {}
  bool Fill(std::span<std::uint32_t> words, std::string& error) override {
    ++fills;
    if (failing) {
      error = "no entropy here";
      return false;
    }
    for (std::uint32_t& w : words) w = static_cast<std::uint32_t>(SplitMix(next_) >> 32);
    return true;
  }
  static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  bool failing = false;
  int fills = 0;

 private:
  std::uint64_t next_;
};

}  // namespace tindora
