// Runs a fuzz target without libFuzzer: over the files named on the command
// line, or over a fixed corpus of generated inputs (a count may be given), so
// every test run puts the target through the sanitizers the same way.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Supplied by whichever fuzz target is linked in, and called just as libFuzzer would call it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Pieces that reach deep into number and INI grammar quickly.
const char* const kPieces[] = {"0",
                               "1",
                               "9",
                               "17",
                               "-",
                               "+",
                               ".",
                               "e",
                               "E",
                               "e-",
                               "E+",
                               " ",
                               "\t",
                               "\n",
                               "\r",
                               "\r\n",
                               "[",
                               "]",
                               "=",
                               "\"",
                               "\\",
                               "\\\"",
                               "\\x",
                               "\\n",
                               ";",
                               "#",
                               "a",
                               "Porvanel",
                               "GamesPlayed",
                               "meters",
                               "308",
                               "400",
                               "999999999999999",
                               "0.000001",
                               "\xc3\xa9",
                               "\xef\xbb\xbf",
                               "\xff",
                               "\xed\xa0\x80",
                               "\xf4\x90\x80\x80",
                               ""};

// Mode 0 draws raw bytes, mode 1 joins pieces, and mode 2 joins pieces with a random byte after
// one piece in four. One input in eight may grow to 511 bytes, the rest stay under 40, and the
// last piece may overshoot the length.
std::string Generate(std::mt19937_64& rng) {
  std::string input;
  const int mode = static_cast<int>(rng() % 3);
  const std::size_t length = rng() % 8 == 0 ? rng() % 512 : rng() % 40;
  while (input.size() < length) {
    if (mode == 0) {
      input.push_back(static_cast<char>(rng()));  // raw bytes
    } else {
      const std::size_t n = sizeof kPieces / sizeof kPieces[0];
      std::string piece = kPieces[rng() % n];
      // The empty piece becomes a NUL byte. Every piece then adds at least one byte, so the loop
      // ends, and NULs reach the parsers.
      if (piece.empty()) piece.push_back('\0');
      input += piece;
      if (mode == 2 && rng() % 4 == 0) input.push_back(static_cast<char>(rng()));
    }
  }
  return input;
}

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
  long count = 4000;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    char* end = nullptr;
    long n = std::strtol(argv[i], &end, 10);
    // An argument counts only if it parses whole as a positive decimal. Zero, negatives and
    // anything else are taken as file names.
    if (end && *end == '\0' && n > 0) {
      count = n;
    } else {
      files.push_back(argv[i]);
    }
  }
  // Given any files, only they are run, and the count and the generated corpus are ignored.
  if (!files.empty()) {
    for (const std::string& name : files) {
      std::ifstream in(name, std::ios::binary);
      Run(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    // A broken property aborts inside the target, so reaching here means every file ran through.
    std::printf("%zu passed, 0 failed\n", files.size());
    return 0;
  }
  // The fixed seed makes each run generate the same corpus.
  std::mt19937_64 rng(20240521);
  for (long i = 0; i < count; ++i) Run(Generate(rng));
  std::printf("%ld inputs run\n", count);
  return 0;
}
