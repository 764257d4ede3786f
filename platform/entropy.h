#pragma once
// Where the unseeded game's randomness comes from: the operating system.
#include <cstdint>
#include <span>
#include <string>

namespace tindora {

class EntropySource {
 public:
  virtual ~EntropySource() = default;
  // Fills every word, or says why it could not (and the words mean nothing).
  virtual bool Fill(std::span<std::uint32_t> words, std::string& error) = 0;
};

// getrandom(2): the kernel's generator, which blocks only until it has been
// seeded once after boot.
class SystemEntropy : public EntropySource {
 public:
  bool Fill(std::span<std::uint32_t> words, std::string& error) override;
};

}  // namespace tindora
