#include "engine/scoring.h"

#include <algorithm>

#include "engine/free_game_series.h"
#include "engine/pay_line_rows.h"
#include "engine/pay_table.h"
#include "engine/reel_windows.h"
#include "engine/strips.h"

namespace tindora {

namespace {

constexpr const ReelWindowTables& kWindow = kReelWindows;

int ReadableOrder(int order) {
  return order >= 1 && order <= 6 ? order : 0;
}

}  // namespace

std::int16_t LineWin(const ReelValues& s) {
  const int s1 = s[1];
  // Most lines break at reel 2 with no substitute to help: a run of one.
  if (s1 != kSubstitute && s[2] != s1 && s[2] != kSubstitute) return kPayTable[s1][1];
  const int plain = s1 == kScatter ? 0 : kPayTable[s1][CountRun(s[1], s[2], s[3], s[4], s[5])];

  // The substitute stands in for the first other symbol, X, along the run
  // from reel 1 of X and substitutes; the scatter's zero row keeps it from
  // standing in for the scatter.
  const SubstituteRun run = SubstituteRunOf(s);
  if (run.symbol < 0) return static_cast<std::int16_t>(plain);
  const int standIn = run.substituted && run.length >= 2 ? kPayTable[run.symbol][run.length] : 0;
  return static_cast<std::int16_t>(std::max(plain, standIn));
}

void ReadLineSymbols(const ReelValues& stops, const ReelValues& rowOrders,
                     LineSymbolTable& symbols) {
  for (int reel = 1; reel <= kReels; ++reel) {
    const std::int8_t* shown = kWindow.rows[reel][stops[reel]][ReadableOrder(rowOrders[reel])];
#pragma GCC unroll 9
    for (int line = 1; line <= kLines; ++line)
      symbols[line][reel] = shown[kPayLineRows[line][reel]];
  }
}

std::int16_t CountScatters(const ReelValues& stops, std::int16_t rowOrder, bool seriesRunning,
                           ReelFlags& holdFlags, ReelValues& holdRowOrders) {
  std::int16_t count = 0;
  for (int reel = 1; reel <= kReels; ++reel) {
    const int shown = kWindow.scatters[reel][stops[reel]];
    if (shown == 0) continue;
    // Outside a series only an unbroken run from reel 1 counts.
    if (reel == 1 || holdFlags[reel - 1] || seriesRunning) {
      count = static_cast<std::int16_t>(count + shown);
      if (!holdFlags[reel]) holdRowOrders[reel] = rowOrder;
      holdFlags[reel] = true;
    }
  }
  return count;
}

Evaluation EvaluateReels(const EvaluationInput& in) {
  Evaluation out;
  // A held reel did not spin: it still shows its rows under its own order.
  ReelValues orders{};
  for (int reel = 1; reel <= kReels; ++reel)
    orders[reel] = in.holdFlags[reel] ? in.holdRowOrders[reel] : in.rowOrder;
  ReadLineSymbols(in.stops, orders, out.lineSymbols);
  for (int line = 1; line <= kLines; ++line) out.lineWins[line] = LineWin(out.lineSymbols[line]);

  out.holdFlags = in.holdFlags;
  out.holdRowOrders = in.holdRowOrders;
  std::int16_t count =
      CountScatters(in.stops, in.rowOrder, in.seriesRunning, out.holdFlags, out.holdRowOrders);
  // Scatters pay only when reels 1 and 2 both hold one.
  if (!out.holdFlags[1] || !out.holdFlags[2]) count = 0;
  const std::int16_t award = ScatterAward(count);
  out.scatterCount = count;
  out.scatterAward = award;
  for (int line = 1; line <= kLines; ++line) {
    out.lineBelowScatter[line] = out.lineWins[line] < award;
    out.lineWins[line] = static_cast<std::int16_t>(out.lineWins[line] + award);
  }

  out.bestScatterCount = in.bestScatterCount;
  if (count >= 2 && count > in.bestScatterCount) {
    out.freeGamesAwarded = true;
    out.bestScatterCount = count;
  }

  std::int32_t stake = 0;
  for (int line = 1; line <= in.linesPlayed; ++line)
    stake += std::int32_t{out.lineWins[line]} * in.betPerLine;
  out.gameWin = stake;
  return out;
}

Evaluation EvaluateGame(GameState& state, const ReelSet& reels) {
  const Evaluation result = EvaluateReels(EvaluationInputFor(state, reels.Stops()));
  ApplyEvaluation(state, result);
  return result;
}

void ClearHolds(GameState& state) {
  state.holdFlags.fill(false);
}

}  // namespace tindora
