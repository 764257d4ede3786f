#include "tools/sim/pay_contributions.h"

#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/pay_table.h"
#include "engine/strips.h"
#include "tools/sim/reel_tables.h"

namespace tindora::sim {

std::int64_t PaidGameOutcomes() {
  std::int64_t n = 6;
  for (int reel = 1; reel <= kReels; ++reel) n *= kStripLengths[reel];
  return n;
}

const char* SymbolName(int symbol) {
  static constexpr const char* kNames[kSymbols] = {
      "red seven", "king",       "cocktails", "ten",           "nine",
      "rose",      "ace",        "queen",     "eight",         "apple",
      "jack",      "beer glass", "mango",     "passion fruit", "cappuccino"};
  return symbol >= 0 && symbol < kSymbols ? kNames[symbol] : "?";
}

Combination PaidCombination(const ReelValues& s) {
  const int win = LineWin(s);
  if (win == 0) return {};
  const int run = CountRun(s[1], s[2], s[3], s[4], s[5]);
  if (s[1] != kScatter && kPayTable[s[1]][run] == win) return {s[1], run};
  // Otherwise the substitute stood in for the first other symbol, and the
  // win names its count: a row's non-zero entries rise with the count.
  int x = s[1];
  for (int reel = 1; reel <= kReels && x == kSubstitute; ++reel) x = s[reel];
  for (int count = 2; count <= kReels; ++count)
    if (kPayTable[x][count] == win) return {x, count};
  throw std::logic_error("a line win that no combination pays");
}

std::vector<Contribution> ComputeContributions() {
  const ReelTables& t = Tables();
  // As a reel's stop goes round, each of its rows shows every strip stop
  // once under every row order: a line sees each reel's strip as it is, the
  // reels independent of one another.
  std::int64_t symbols[kReels + 1][kSymbols] = {};
  std::int64_t scatters[kReels + 1][4] = {};  // stops by scatters in view
  for (int reel = 1; reel <= kReels; ++reel)
    for (int stop = 1; stop <= kStripLengths[reel]; ++stop) {
      ++symbols[reel][t.rows[reel][stop][1][1]];
      ++scatters[reel][t.scatters[reel][stop]];
    }

  // (scatter, symbol, count) -> the contribution.
  std::map<std::tuple<bool, int, int>, Contribution> found;
  ReelValues s{};
  const std::int16_t* win = t.lineWin.data();  // in the order of the loops
  for (s[1] = 0; s[1] < kSymbols; ++s[1])
    for (s[2] = 0; s[2] < kSymbols; ++s[2])
      for (s[3] = 0; s[3] < kSymbols; ++s[3])
        for (s[4] = 0; s[4] < kSymbols; ++s[4])
          for (s[5] = 0; s[5] < kSymbols; ++s[5]) {
            if (*win++ == 0) continue;
            std::int64_t ways = 6;
            for (int reel = 1; reel <= kReels; ++reel) ways *= symbols[reel][s[reel]];
            if (ways == 0) continue;
            const Combination c = PaidCombination(s);
            Contribution& entry = found[{false, c.symbol, c.count}];
            entry = {false, c.symbol, c.count, kPayTable[c.symbol][c.count], entry.outcomes + ways};
          }

  // Scatters count along the run of reels from reel 1 that show one, and pay
  // only when reels 1 and 2 are in the run; the reel after the run shows none.
  auto run = [&](auto&& self, int reel, int counted, std::int64_t ways) -> void {
    if (reel > 2) {
      std::int64_t rest = ways;
      if (reel <= kReels) rest *= scatters[reel][0];
      for (int r = reel + 1; r <= kReels; ++r) rest *= kStripLengths[r];
      Contribution& entry = found[{true, kScatter, counted}];
      entry = {true, kScatter, counted, ScatterAward(counted), entry.outcomes + rest};
    }
    if (reel > kReels) return;
    for (int shown = 1; shown <= 3; ++shown)
      if (scatters[reel][shown] > 0)
        self(self, reel + 1, counted + shown, ways * scatters[reel][shown]);
  };
  run(run, 1, 0, 6);

  std::vector<Contribution> all;
  for (const auto& [key, c] : found) all.push_back(c);
  return all;
}

}  // namespace tindora::sim
