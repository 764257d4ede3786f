/*
 * Turns an evaluation into what the display shows of a settled win: each played line whose own win
 * is not below the scatter award, with the run that pays and its credits, then the scatter credits
 * and the cells of paying scatters. PayingRun picks between the plain run and the substituted run
 * the same way LineWin does, so the count it gives belongs to the win.
 */
#include "engine/win_showing.h"

#include "engine/pay_line_rows.h"
#include "engine/pay_table.h"

namespace tindora {

LinePay PayingRun(const ReelValues& s) {
  const int s1 = s[1];
  const int plainCount = CountRun(s[1], s[2], s[3], s[4], s[5]);
  const int plain = s1 == kScatter ? 0 : kPayTable[s1][plainCount];
  const SubstituteRun run = SubstituteRunOf(s);
  const int standIn = run.symbol >= 0 && run.substituted && run.length >= 2
                          ? kPayTable[run.symbol][run.length]
                          : 0;
  // A tie keeps the plain run and its count.
  if (standIn > plain)
    return {static_cast<std::int16_t>(run.length), static_cast<std::int16_t>(standIn)};
  // Nothing pays on this line: count and win stay 0.
  if (plain == 0) return {};
  return {static_cast<std::int16_t>(plainCount), static_cast<std::int16_t>(plain)};
}

WinShowing ShowWin(const Evaluation& e, int linesPlayed, int betPerLine) {
  WinShowing out;
  for (int line = 1; line <= linesPlayed && line <= kLines; ++line) {
    // lineWins already include the scatter award, so a line that is zero or below the award has no
    // win of its own to draw.
    if (e.lineWins[line] == 0 || e.lineBelowScatter[line]) continue;
    const LinePay pay = PayingRun(e.lineSymbols[line]);
    out.lines[static_cast<std::size_t>(out.lineCount++)] = {line, pay,
                                                            std::int64_t{pay.win} * betPerLine};
  }
  if (e.scatterAward > 0) {
    // For example, award 2, bet 3 per line and 9 lines give 54 credits.
    out.scatterCredits = std::int64_t{e.scatterAward} * betPerLine * linesPlayed;
    // Lines 2, 1 and 3 cross every reel on its top, middle and bottom row.
    constexpr int kRowLine[4] = {0, 2, 1, 3};
    // Only held reels are marked, since every reel with a counted scatter became held.
    for (int reel = 1; reel <= kReels; ++reel)
      for (int row = 1; row <= 3; ++row)
        out.scatterAt[reel][row] =
            e.holdFlags[reel] && e.lineSymbols[kRowLine[row]][reel] == kScatter;
  }
  return out;
}

}  // namespace tindora
