#include "platform/entropy.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

namespace tindora {

bool SystemEntropy::Fill(std::span<std::uint32_t> words, std::string& error) {
  auto* bytes = reinterpret_cast<unsigned char*>(words.data());
  std::size_t left = words.size_bytes();
  while (left > 0) {
    // A large request can come back short when a signal arrives: ask again
    // for the rest.
    const ssize_t got = getrandom(bytes, left, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = std::string("the operating system's random source cannot be read (getrandom: ") +
              std::strerror(errno) + ")";
      return false;
    }
    bytes += got;
    left -= static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace tindora
