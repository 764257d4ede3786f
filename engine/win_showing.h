#pragma once
// What a settled win shows: for each paying line the symbols from reel 1
// that pay it and its win in credits, and the scatters that pay. Pure data,
// read from an evaluation; the drawing is the display's.
#include <array>
#include <cstdint>

#include "engine/scoring.h"

namespace tindora {

// The run along a line that pays: `count` symbols from reel 1 (0 when the
// line pays nothing) and the win per credit, the scatter award not included.
// The win always equals LineWin of the same symbols.
struct LinePay {
  std::int16_t count = 0;
  std::int16_t win = 0;
  friend bool operator==(const LinePay&, const LinePay&) = default;
};
LinePay PayingRun(const ReelValues& symbols);

struct PayingLine {
  int line = 0;
  LinePay pay;
  std::int64_t credits = 0;  // the line's own win times the bet per line
};

struct WinShowing {
  std::array<PayingLine, kLines> lines{};  // the paying lines in number order
  int lineCount = 0;
  // [reel 1..5][row 1..3 from the top]: a scatter that pays shows there.
  std::array<std::array<bool, 4>, kReels + 1> scatterAt{};
  std::int64_t scatterCredits = 0;  // the scatter award on every line played
  bool Empty() const { return lineCount == 0 && scatterCredits == 0; }
};

// The lines 1..linesPlayed that the game draws (a win of their own not
// below the scatter award) and the paying scatters of an evaluation.
WinShowing ShowWin(const Evaluation& evaluation, int linesPlayed, int betPerLine);

}  // namespace tindora
