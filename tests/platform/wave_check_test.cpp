// Wave headers that must never reach the audio output, and the ones that may.
#include "platform/wave_check.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tindora {
namespace {

using namespace std::string_literals;

// The defaults are 16-bit mono PCM at 44100 Hz with 8 data bytes, which is four 2-byte frames.
struct Header {
  std::uint16_t tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 44100;
  std::uint16_t bits = 16;
  // -1 lets Wave derive the field from the format; any other value is written as given, so a test
  // can build a header that does not match.
  std::int64_t blockAlign = -1;  // -1: what the format gives
  std::int64_t byteRate = -1;
  std::uint32_t dataBytes = 8;
};

// Writes the low `bytes` bytes of v, least significant first, which is the little-endian order of
// RIFF.
void Put(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// The result is "RIFF", the size of the rest, "WAVE", a 16-byte fmt chunk, then a data chunk of
// zero bytes; the defaults give a block size of 1×16/8 = 2, a byte rate of 2×44100 = 88200, a
// 44-byte header and a 52-byte file.
std::string Wave(const Header& h) {
  const std::uint16_t align =
      h.blockAlign >= 0 ? std::uint16_t(h.blockAlign) : std::uint16_t(h.channels * h.bits / 8);
  const std::uint32_t rate = h.byteRate >= 0 ? std::uint32_t(h.byteRate) : align * h.rate;
  std::string fmt;
  Put(fmt, h.tag, 2);
  Put(fmt, h.channels, 2);
  Put(fmt, h.rate, 4);
  Put(fmt, rate, 4);
  Put(fmt, align, 2);
  Put(fmt, h.bits, 2);
  std::string body = "WAVEfmt ";
  Put(body, std::uint32_t(fmt.size()), 4);
  body += fmt + "data";
  Put(body, h.dataBytes, 4);
  body += std::string(h.dataBytes, '\0');
  std::string file = "RIFF";
  Put(file, std::uint32_t(body.size()), 4);
  return file + body;
}

TEST(WaveCheck, HeadersTheOutputCannotPlayAreRefused) {
  struct Case {
    const char* what;
    Header header;
    const char* problem;
  } cases[] = {
      {"1 Hz", {.rate = 1}, "sample rate 1 Hz is outside 8000 to 192000 Hz"},
      {"10 Hz", {.rate = 10}, "sample rate 10 Hz is outside 8000 to 192000 Hz"},
      {"0 Hz", {.rate = 0}, "sample rate 0 Hz is outside 8000 to 192000 Hz"},
      {"just below", {.rate = 7999}, "sample rate 7999 Hz is outside 8000 to 192000 Hz"},
      {"just above", {.rate = 192001}, "sample rate 192001 Hz is outside 8000 to 192000 Hz"},
      {"no channels", {.channels = 0}, "0 channels, not 1 or 2"},
      {"six channels", {.channels = 6}, "6 channels, not 1 or 2"},
      {"12 bits", {.bits = 12}, "12 bits a sample is not supported"},
      {"0 bits", {.bits = 0}, "0 bits a sample is not supported"},
      {"16-bit float", {.tag = 3, .bits = 16}, "16 bits a sample is not supported"},
      {"ADPCM", {.tag = 2}, "format 2 is not PCM or float"},
      {"zero block size", {.blockAlign = 0}, "block size 0 does not fit 1 channels of 16 bits"},
      {"byte rate off", {.byteRate = 1}, "byte rate 1 does not fit the sample rate"},
      {"no frames", {.dataBytes = 1}, "no sound data"},
  };
  // Each case changes one field from the defaults, so the message has to name exactly that field.
  for (const Case& c : cases) EXPECT_EQ(WaveProblem(Wave(c.header)), c.problem) << c.what;
}

TEST(WaveCheck, BrokenFilesAreRefused) {
  const std::string good = Wave({});
  EXPECT_EQ(WaveProblem(""), "not a RIFF/WAVE file");
  EXPECT_EQ(WaveProblem("RIFF\0\0\0\0WAVX"s), "not a RIFF/WAVE file");
  // 12 bytes hold only "RIFF", the size and "WAVE".
  EXPECT_EQ(WaveProblem(good.substr(0, 12)), "no format chunk");
  // The fmt body covers bytes 20 to 36, so 30 bytes stop inside it.
  EXPECT_EQ(WaveProblem(good.substr(0, 30)), "the format chunk is cut short");
  // 36 bytes end right after the format chunk.
  EXPECT_EQ(WaveProblem(good.substr(0, 36)), "no sound data");  // format, no data chunk
  // Data before the format.
  const std::string swapped = "RIFF\0\0\0\0WAVEdata\2\0\0\0\0\0"s + good.substr(12, 24);
  // A 2-byte data chunk sits at offset 12, ahead of the fmt chunk copied from bytes 12 to 36 of
  // the good file.
  EXPECT_EQ(WaveProblem(swapped), "the data comes before the format");
  // Cut anywhere short of one whole frame of data: refused, never read beyond the end.
  for (std::size_t n = 0; n < 46; ++n) EXPECT_FALSE(WaveProblem(good.substr(0, n)).empty()) << n;
}

TEST(WaveCheck, PlayableFilesPass) {
  for (const Header& h : {Header{}, Header{.channels = 2, .rate = 8000, .bits = 8},
                          Header{.rate = 192000, .bits = 24}, Header{.tag = 3, .bits = 32},
                          Header{.channels = 2, .rate = 48000, .bits = 32}})
    EXPECT_EQ(WaveProblem(Wave(h)), "") << h.rate << " Hz " << h.bits << " bits";
  // A data size never filled in (larger than the file) still plays what is there.
  std::string unfinished = Wave({});
  // Bytes 40 to 43 hold the data chunk's size; 0xffffffff is far beyond the 52-byte file.
  unfinished[40] = unfinished[41] = unfinished[42] = unfinished[43] = '\xff';
  EXPECT_EQ(WaveProblem(unfinished), "");
  // Other chunks before the data are skipped, odd sizes padded.
  std::string listed = Wave({});
  // Inserted at 36, just before "data": a LIST chunk of size 3 holding "abc" plus one pad byte
  // that keeps the next chunk on an even offset.
  listed.insert(36, "LIST\3\0\0\0abc\0"s);
  EXPECT_EQ(WaveProblem(listed), "");
}

}  // namespace
}  // namespace tindora
