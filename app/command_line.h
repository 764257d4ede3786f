#pragma once
// The program's options. Qt's own options (-platform, -display, ...) pass
// through to Qt.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tindora {

struct Options {
  bool windowed = false;              // --windowed: an ordinary window, not full screen
  std::optional<std::uint64_t> seed;  // --seed N: a fixed seed for replays and tests
  std::string settingsDir;            // --settings-dir DIR: the store's folder
  bool resetMeters = false;           // --reset-meters: move the meter files aside and quit
};

struct ParsedCommandLine {
  Options options;
  // When set, the program stops at once with this status after printing
  // `out` (to standard output) and `err` (to standard error).
  std::optional<int> exitStatus;
  std::string out, err;
};

// `args` without the program's name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace tindora
