#include "tools/sim/fast_evaluator.h"

#include "engine/pay_lines.h"
#include "engine/pay_table.h"
#include "tools/sim/reel_tables.h"

namespace tindora::sim {

void FastEvaluate(const GameState& state, const ReelValues& stops, Evaluation& out) {
  static const ReelTables& t = Tables();
  const std::int8_t* shown[kReels + 1];
  for (int reel = 1; reel <= kReels; ++reel) {
    const int order = state.HoldFlags[reel] ? state.HoldRowOrders[reel] : state.RowOrder;
    shown[reel] = t.rows[reel][stops[reel]][order >= 1 && order <= 6 ? order : 0];
  }
  const int lines = state.LinesPlayed;
  for (int line = 1; line <= lines; ++line) {
    const auto& rows = kPayLineRows[line];
    out.lineWins[line] = t.Win(shown[1][rows[1]], shown[2][rows[2]], shown[3][rows[3]],
                               shown[4][rows[4]], shown[5][rows[5]]);
  }

  out.holdFlags = state.HoldFlags;
  out.holdRowOrders = state.HoldRowOrders;
  std::int16_t count = 0;
  // Outside a series the scatters count from reel 1 on: most paid games show
  // none there, and nothing counts.
  if (state.FreeGamesLeft != -1 || t.scatters[1][stops[1]] != 0) {
    count = CountScatters(stops, state.RowOrder, state.FreeGamesLeft != -1, out.holdFlags,
                          out.holdRowOrders);
    if (!out.holdFlags[1] || !out.holdFlags[2]) count = 0;
  }
  const std::int16_t award = ScatterAward(count);
  out.scatterCount = count;
  out.scatterAward = award;
  std::int32_t total = 0;
  for (int line = 1; line <= lines; ++line) {
    out.lineBelowScatter[line] = out.lineWins[line] < award;
    out.lineWins[line] = static_cast<std::int16_t>(out.lineWins[line] + award);
    total += out.lineWins[line];
  }
  out.doubUpStake = total * state.BetPerLine;
  out.freeGamesAwarded = count >= 2 && count > state.BestScatterCount;
  out.bestScatterCount = out.freeGamesAwarded ? count : state.BestScatterCount;
}

}  // namespace tindora::sim
