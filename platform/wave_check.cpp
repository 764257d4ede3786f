/*
 * Validates a whole wave file held in memory by walking its RIFF chunks from offset 12, each
 * opened by an eight-byte header of a four-byte id and a little-endian size. A "fmt " chunk is
 * decoded into a Format and judged by CheckFormat. The first "data" chunk ends the walk, and it
 * succeeds if at least one whole frame is there. A format must come before the data, and a later
 * "fmt " replaces an earlier one. The result is an empty string on success, otherwise one message
 * for the first problem met.
 */
#include "platform/wave_check.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace tindora {

namespace {

// Builds the value from the highest byte down, so bytes 44 AC 00 00 read as 0xAC44, which is
// 44100. There is no bounds check, so callers must keep at + bytes within b.
std::uint32_t Le(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i)
    v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xfffe;

struct Format {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint32_t byteRate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bits = 0;
};

// Rules are checked in a fixed order and the first failure is reported, so a file with a bad tag
// and a bad rate only mentions the tag.
std::string CheckFormat(const Format& f) {
  if (f.tag != kPcm && f.tag != kFloat)
    return "format " + std::to_string(f.tag) + " is not PCM or float";
  if (f.channels < 1 || f.channels > 2) return std::to_string(f.channels) + " channels, not 1 or 2";
  const bool bitsOk = f.tag == kFloat
                          ? f.bits == 32
                          : (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  if (!bitsOk) return std::to_string(f.bits) + " bits a sample is not supported";
  if (f.rate < kLowestSampleRate || f.rate > kHighestSampleRate)
    return "sample rate " + std::to_string(f.rate) + " Hz is outside " +
           std::to_string(kLowestSampleRate) + " to " + std::to_string(kHighestSampleRate) + " Hz";
  // This computes bytes per frame: 2 channels of 16 bits give 4, so 44100 Hz needs a block size of
  // 4 and a byte rate of 176400.
  const std::uint32_t frame = std::uint32_t(f.channels) * f.bits / 8;
  if (f.blockAlign != frame)
    return "block size " + std::to_string(f.blockAlign) + " does not fit " +
           std::to_string(f.channels) + " channels of " + std::to_string(f.bits) + " bits";
  if (f.byteRate != frame * f.rate)
    return "byte rate " + std::to_string(f.byteRate) + " does not fit the sample rate";
  return {};
}

}  // namespace

std::string WaveProblem(std::string_view b) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
    return "not a RIFF/WAVE file";
  std::optional<Format> format;
  std::size_t at = 12;
  // Trailing bytes too few for a chunk header are ignored.
  while (at + 8 <= b.size()) {
    const std::string_view id = b.substr(at, 4);
    const std::uint32_t size = Le(b, at + 4, 4);
    const std::size_t body = at + 8;
    // This cannot underflow, because the loop condition keeps body within the file.
    const std::size_t available = b.size() - body;
    if (id == "fmt ") {
      if (size < 16 || size > available) return "the format chunk is cut short";
      Format f;
      f.tag = static_cast<std::uint16_t>(Le(b, body, 2));
      f.channels = static_cast<std::uint16_t>(Le(b, body + 2, 2));
      f.rate = Le(b, body + 4, 4);
      f.byteRate = Le(b, body + 8, 4);
      f.blockAlign = static_cast<std::uint16_t>(Le(b, body + 12, 2));
      f.bits = static_cast<std::uint16_t>(Le(b, body + 14, 2));
      if (f.tag == kExtensible) {
        // The real format is the first two bytes of the sub-format GUID.
        if (size < 40) return "the extensible format chunk is cut short";
        // Offset 24 is past the 16 base bytes, the extension size, the valid bits and the channel
        // mask.
        f.tag = static_cast<std::uint16_t>(Le(b, body + 24, 2));
      }
      if (std::string problem = CheckFormat(f); !problem.empty()) return problem;
      format = f;
    } else if (id == "data") {
      if (!format) return "the data comes before the format";
      // A writer that never went back to fill in the size leaves it too
      // large; what is there still plays.
      if (std::min<std::size_t>(size, available) < format->blockAlign) return "no sound data";
      return {};
    }
    // A chunk at 12 with size 5 moves the walk to 12 + 8 + 5 + 1 = 26.
    at = body + std::size_t(size) + (size & 1u);  // chunks are padded to even sizes
  }
  // No "data" chunk was found; the message tells apart a file that had a valid format from one
  // that had none.
  return format ? "no sound data" : "no format chunk";
}

}  // namespace tindora
