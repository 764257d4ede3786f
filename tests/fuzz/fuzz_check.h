#pragma once
// A broken property stops the run with the input that broke it, under
// libFuzzer and the corpus driver alike.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tindora::fuzz {

inline void Check(bool holds, const char* what, std::string_view input) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\ninput (%zu bytes):", what, input.size());
  for (unsigned char c : input) std::fprintf(stderr, " %02x", c);
  std::fprintf(stderr, "\n");
  std::abort();
}

}  // namespace tindora::fuzz
