// The par sheet counts what the game pays: its enumeration against the
// engine's evaluation on a complete smaller product of stops, its 1-line
// figures against an independent count over the whole strips, and its
// series values against a plain recursion over the engine's own series
// bookkeeping.
#include "tools/sim/par_sheet.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <tuple>

#include "engine/free_game_series.h"
#include "engine/pay_line_rows.h"
#include "engine/pay_table.h"
#include "engine/scoring.h"
#include "engine/strips.h"
#include "tools/sim/pay_contributions.h"
#include "tools/sim/series_solver.h"

namespace tindora::sim {
namespace {

constexpr std::array<int, 5> kLines{1, 3, 5, 7, 9};

// Stops that include every scatter stop (so runs of scatters up to five
// reels arm series) and the substitute's neighbourhood.
ParOptions SomeStops() {
  ParOptions o;
  o.threads = 2;
  o.solveSeries = false;
  o.stops[1] = {1, 2, 3, 19, 20, 21, 22, 44};
  o.stops[2] = {1, 2, 8, 9, 10, 32, 33, 34};
  o.stops[3] = {1, 2, 3, 16, 17, 18, 26};
  o.stops[4] = {1, 2, 13, 14, 15, 22};
  o.stops[5] = {1, 2, 19, 20, 21, 27};
  return o;
}

TEST(ParSheetTest, EnumerationMatchesTheEngineOnACompleteSubProduct) {
  const ParOptions o = SomeStops();
  const ParSheet par = ComputeParSheet(o);

  BaseTally expect;
  for (int order = 1; order <= 6; ++order)
    for (int s1 : o.stops[1])
      for (int s2 : o.stops[2])
        for (int s3 : o.stops[3])
          for (int s4 : o.stops[4])
            for (int s5 : o.stops[5]) {
              EvaluationInput in;
              in.stops = {0,
                          static_cast<std::int16_t>(s1),
                          static_cast<std::int16_t>(s2),
                          static_cast<std::int16_t>(s3),
                          static_cast<std::int16_t>(s4),
                          static_cast<std::int16_t>(s5)};
              in.rowOrder = static_cast<std::int16_t>(order);
              in.linesPlayed = 9;
              const Evaluation e = EvaluateReels(in);
              ++expect.outcomes;
              for (int i = 0; i < 5; ++i) {
                std::int64_t w = 0;
                bool fiveSubstitutes = false;
                for (int line = 1; line <= kLines[i]; ++line) {
                  w += e.lineWins[line];
                  bool all = true;
                  for (int reel = 1; reel <= kReels; ++reel)
                    all = all && e.lineSymbols[line][reel] == kSubstitute;
                  fiveSubstitutes = fiveSubstitutes || all;
                }
                expect.won[i] += w;
                expect.squares[i] += w * w;
                expect.hits[i] += w > 0;
                expect.fiveSubstitutes[i] += fiveSubstitutes;
                if (w > expect.largestWin[i]) {
                  expect.largestWin[i] = w;
                  expect.largestWinOutcomes[i] = 0;
                }
                expect.largestWinOutcomes[i] += w == expect.largestWin[i];
              }
              expect.scatterAwards += e.scatterAward;
              ++expect.scatterCounts[e.scatterCount];
              expect.armed += e.freeGamesAwarded;
            }
  EXPECT_EQ(par.base.outcomes, expect.outcomes);
  EXPECT_EQ(par.base.won, expect.won);
  EXPECT_EQ(par.base.squares, expect.squares);
  EXPECT_EQ(par.base.hits, expect.hits);
  EXPECT_EQ(par.base.scatterAwards, expect.scatterAwards);
  EXPECT_EQ(par.base.scatterCounts, expect.scatterCounts);
  EXPECT_EQ(par.base.armed, expect.armed);
  EXPECT_EQ(par.base.fiveSubstitutes, expect.fiveSubstitutes);
  EXPECT_EQ(par.base.largestWin, expect.largestWin);
  EXPECT_EQ(par.base.largestWinOutcomes, expect.largestWinOutcomes);
  // The sub-product reaches five scatters and five substitutes on a line.
  EXPECT_GT(expect.scatterCounts[5], 0);
  EXPECT_GT(expect.fiveSubstitutes[0], 0);
  EXPECT_TRUE(par.contributions.empty());  // they are of the whole strips
}

// The 1-line figures over the whole strips, counted here without the par
// code: line 1 reads the middle row, which under row order r is the same
// offset behind every reel's stop, so per order each reel contributes a
// histogram of (middle symbol, scatter in view); the line win is the
// engine's LineWin, the scatter rule the run from reel 1.
struct OneLine {
  std::int64_t outcomes = 0, won = 0, hits = 0, armed = 0;
};

OneLine CountOneLine() {
  OneLine r;
  for (int order = 1; order <= 6; ++order) {
    const int offset = RowOffset(2, order);
    std::int64_t h[kReels + 1][kSymbols][2] = {};
    for (int reel = 1; reel <= kReels; ++reel) {
      const int length = kStripLengths[reel];
      for (int stop = 1; stop <= length; ++stop) {
        bool scatter = false;
        for (int o = 1; o <= 3; ++o)
          scatter = scatter || kStrips[reel][WrapStop(stop - o, length)] == kScatter;
        ++h[reel][kStrips[reel][WrapStop(stop - offset, length)]][scatter];
      }
    }
    auto symbols = [&](int reel, int s) { return h[reel][s][0] + h[reel][s][1]; };
    std::int64_t flags[kReels + 1][2] = {};
    for (int reel = 1; reel <= kReels; ++reel)
      for (int s = 0; s < kSymbols; ++s)
        for (int f = 0; f < 2; ++f) flags[reel][f] += h[reel][s][f];
    const std::int64_t all3to5 = std::int64_t{28} * 28 * 28;

    // Scatter awards and arming: runs of reels from reel 1 showing one.
    const std::int64_t pair = flags[1][1] * flags[2][1];
    const std::int64_t run2 = pair * flags[3][0] * 28 * 28;
    const std::int64_t run3 = pair * flags[3][1] * flags[4][0] * 28;
    const std::int64_t run4 = pair * flags[3][1] * flags[4][1] * flags[5][0];
    const std::int64_t run5 = pair * flags[3][1] * flags[4][1] * flags[5][1];
    r.won += run2 * ScatterAward(2) + run3 * ScatterAward(3) + run4 * ScatterAward(4) +
             run5 * ScatterAward(5);
    r.armed += pair * all3to5;

    // Line wins; a game hits when its line wins or its scatters pay.
    ReelValues s{};
    for (s[1] = 0; s[1] < kSymbols; ++s[1])
      for (s[2] = 0; s[2] < kSymbols; ++s[2]) {
        if (symbols(1, s[1]) == 0 || symbols(2, s[2]) == 0) continue;
        std::int64_t winning = 0;  // reel 3..5 outcomes on which the line wins
        for (s[3] = 0; s[3] < kSymbols; ++s[3])
          for (s[4] = 0; s[4] < kSymbols; ++s[4])
            for (s[5] = 0; s[5] < kSymbols; ++s[5]) {
              const std::int64_t n = symbols(3, s[3]) * symbols(4, s[4]) * symbols(5, s[5]);
              if (n == 0) continue;
              const std::int64_t w = LineWin(s);
              r.won += symbols(1, s[1]) * symbols(2, s[2]) * n * w;
              if (w > 0) winning += n;
            }
        const std::int64_t bothScatter = h[1][s[1]][1] * h[2][s[2]][1];
        const std::int64_t notBoth = symbols(1, s[1]) * symbols(2, s[2]) - bothScatter;
        r.hits += bothScatter * all3to5 + notBoth * winning;
      }
    r.outcomes += std::int64_t{50} * 50 * all3to5;
  }
  return r;
}

TEST(ParSheetTest, OneLineFiguresOfTheWholeStripsByAnIndependentCount) {
  const OneLine c = CountOneLine();
  EXPECT_EQ(c.outcomes, 329280000);
  // What the par sheet prints for 1 line (docs/par-sheet.md): base return
  // 13605237 / 27440000, hit frequency 23483 / 210000, armed 9 / 1250.
  EXPECT_EQ(c.won * 27440000, std::int64_t{13605237} * c.outcomes);
  EXPECT_EQ(c.hits * 210000, std::int64_t{23483} * c.outcomes);
  EXPECT_EQ(c.armed * 1250, std::int64_t{9} * c.outcomes);
#if defined(NDEBUG)
  // The whole enumeration is too slow for the sanitizer build; an optimised
  // build compares it directly.
  ParOptions o;
  o.solveSeries = false;
  const ParSheet par = ComputeParSheet(o);
  EXPECT_EQ(par.base.won[0], c.won);
  EXPECT_EQ(par.base.hits[0], c.hits);
  EXPECT_EQ(par.base.armed, c.armed);
#endif
}

TEST(PaidCombinationTest, NamesTheCombinationALineIsPaidFor) {
  constexpr int S = kSubstitute, A = kScatter;
  constexpr int kSeven = 0, kKing = 1, kCocktails = 2, kTen = 3, kNine = 4, kAce = 6, kQueen = 7,
                kJack = 10;
  struct Case {
    std::array<int, 5> symbols;
    Combination paid;
  };
  const Case cases[] = {
      {{S, S, S, S, S}, {S, 5}},
      {{S, S, kKing, kKing, kQueen}, {kKing, 4}},     // 50 beats two substitutes' 25
      {{S, S, S, kKing, kKing}, {S, 3}},              // 300 beats four kings' 200
      {{S, kSeven, kQueen, kJack, kTen}, {S, 1}},     // two sevens pay nothing
      {{S, A, S, S, kKing}, {S, 1}},                  // no stand-in for the apple
      {{S, kNine, kAce, kAce, kAce}, {S, 1}},         // 2 either way: the plain run
      {{kNine, S, kKing, kKing, kKing}, {kNine, 2}},  // the substitute stands in
      {{kCocktails, kAce, kAce, kAce, kAce}, {kCocktails, 1}},
      {{kAce, kQueen, S, kAce, kAce}, {0, 0}},  // one ace pays nothing
      {{A, A, A, A, A}, {0, 0}},
  };
  for (const Case& c : cases) {
    ReelValues s{};
    for (int reel = 1; reel <= kReels; ++reel)
      s[reel] = static_cast<std::int16_t>(c.symbols[reel - 1]);
    const Combination got = PaidCombination(s);
    EXPECT_EQ(got.symbol, c.paid.symbol) << ::testing::PrintToString(c.symbols);
    EXPECT_EQ(got.count, c.paid.count) << ::testing::PrintToString(c.symbols);
    EXPECT_EQ(got.count == 0 ? 0 : kPayTable[got.symbol][got.count], LineWin(s));
  }
}

TEST(ContributionsTest, AddUpToTheBaseReturnExactly) {
  const std::vector<Contribution> all = ComputeContributions();
  const std::int64_t n = PaidGameOutcomes();
  ASSERT_EQ(n, 329280000);
  std::int64_t won = 0, scatter = 0;
  std::set<std::tuple<bool, int, int>> seen;
  for (const Contribution& c : all) {
    EXPECT_GT(c.outcomes, 0);
    EXPECT_TRUE(seen.insert({c.scatter, c.symbol, c.count}).second) << c.symbol << " x" << c.count;
    EXPECT_EQ(c.pays, c.scatter ? ScatterAward(c.count) : kPayTable[c.symbol][c.count]);
    won += c.pays * c.outcomes;
    if (c.scatter) scatter += c.pays * c.outcomes;
  }
  // The par sheet's fractions, which the 1-line test holds to an
  // independent count: base return 13605237 / 27440000, of it scatters
  // 9999 / 548800.
  EXPECT_EQ(won * 27440000, std::int64_t{13605237} * n);
  EXPECT_EQ(scatter * 548800, std::int64_t{9999} * n);
}

TEST(ContributionsTest, TopAwardsAgainstAnIndependentCount) {
  // Per reel: stops showing the substitute in a given row (one per row, as
  // each strip carries it once), and stops with a scatter among the three in view.
  std::int64_t substitutes = 6, scatters = 6;
  for (int reel = 1; reel <= kReels; ++reel) {
    const int length = kStripLengths[reel];
    std::int64_t onStrip = 0, inView = 0;
    for (int stop = 1; stop <= length; ++stop) {
      onStrip += kStrips[reel][stop] == kSubstitute;
      bool scatter = false;
      for (int o = 1; o <= 3; ++o)
        scatter = scatter || kStrips[reel][WrapStop(stop - o, length)] == kScatter;
      inView += scatter;
    }
    substitutes *= onStrip;
    scatters *= inView;
  }
  std::int64_t fiveSubstitutes = 0, fiveScatters = 0;
  for (const Contribution& c : ComputeContributions()) {
    if (c.count != 5) continue;
    if (!c.scatter && c.symbol == kSubstitute) fiveSubstitutes = c.outcomes;
    if (c.scatter) fiveScatters = c.outcomes;
  }
  EXPECT_EQ(fiveSubstitutes, substitutes);
  EXPECT_EQ(fiveScatters, scatters);
  EXPECT_EQ(fiveScatters * 27440000, std::int64_t{243} * PaidGameOutcomes());

#if defined(NDEBUG)
  // Five substitutes on any played line of a paid game: per row order, the
  // row in which each reel shows the substitute, over the lines played.
  std::array<std::int64_t, 5> onPlayedLine{};
  for (int order = 1; order <= 6; ++order) {
    std::int64_t byRow[kReels + 1][4] = {};
    for (int reel = 1; reel <= kReels; ++reel)
      for (int stop = 1; stop <= kStripLengths[reel]; ++stop)
        for (int row = 1; row <= 3; ++row)
          byRow[reel][row] +=
              kStrips[reel][WrapStop(stop - RowOffset(row, order), kStripLengths[reel])] ==
              kSubstitute;
    std::array<int, kReels + 1> rows{};
    for (rows[1] = 1; rows[1] <= 3; ++rows[1])
      for (rows[2] = 1; rows[2] <= 3; ++rows[2])
        for (rows[3] = 1; rows[3] <= 3; ++rows[3])
          for (rows[4] = 1; rows[4] <= 3; ++rows[4])
            for (rows[5] = 1; rows[5] <= 3; ++rows[5]) {
              std::int64_t ways = 1;
              for (int reel = 1; reel <= kReels; ++reel) ways *= byRow[reel][rows[reel]];
              int first = tindora::kLines + 1;
              for (int line = tindora::kLines; line >= 1; --line) {
                bool match = true;
                for (int reel = 1; reel <= kReels; ++reel)
                  match = match && kPayLineRows[line][reel] == rows[reel];
                if (match) first = line;
              }
              for (int i = 0; i < 5; ++i) onPlayedLine[i] += first <= kLines[i] ? ways : 0;
            }
  }
  ParOptions o;
  o.solveSeries = false;
  const ParSheet par = ComputeParSheet(o);
  EXPECT_EQ(par.base.fiveSubstitutes, onPlayedLine);
#endif
}

// The series by plain recursion over the engine's bookkeeping: every free
// game from a state enumerated, advanced, evaluated and applied as the game
// does, memoised on what the state holds.
struct Moments {
  std::array<long double, 5> mean{}, second{};  // by line count 1, 3, 5, 7, 9
  long double games = 0;
};

class PlainSeries {
 public:
  Moments From(const GameState& s, const ReelValues& stops) {
    std::vector<int> key{s.freeGamesLeft, s.bestScatterCount};
    for (int reel = 1; reel <= kReels; ++reel) {
      key.push_back(s.holdFlags[reel]);
      key.push_back(s.holdFlags[reel] ? s.holdRowOrders[reel] : 0);
      key.push_back(s.holdFlags[reel] ? stops[reel] : 0);
    }
    if (auto it = memo_.find(key); it != memo_.end()) return it->second;
    Moments m;
    long double outcomes = 0;
    std::vector<int> spin;
    for (int reel = 1; reel <= kReels; ++reel)
      if (!s.holdFlags[reel]) spin.push_back(reel);
    ReelValues at = stops;
    for (int order = 1; order <= 6; ++order) Spin(s, at, order, spin, 0, m, outcomes);
    for (int i = 0; i < 5; ++i) {
      m.mean[i] /= outcomes;
      m.second[i] /= outcomes;
    }
    m.games /= outcomes;
    memo_[key] = m;
    return m;
  }

 private:
  void Spin(const GameState& s, ReelValues& at, int order, const std::vector<int>& spin,
            std::size_t j, Moments& m, long double& outcomes) {
    if (j < spin.size()) {
      for (int stop = 1; stop <= kStripLengths[spin[j]]; ++stop) {
        at[spin[j]] = static_cast<std::int16_t>(stop);
        Spin(s, at, order, spin, j + 1, m, outcomes);
      }
      return;
    }
    GameState next = s;
    EXPECT_TRUE(AdvanceSeries(next));
    next.rowOrder = static_cast<std::int16_t>(order);
    ApplyEvaluation(next, EvaluateReels(EvaluationInputFor(next, at)));
    Moments after;
    if (StartsFreeGame(next)) after = From(next, at);
    for (int i = 0; i < 5; ++i) {
      // The game on nine lines pays lines 1..L on fewer.
      next.linesPlayed = static_cast<std::int16_t>(kLines[i]);
      const long double w = static_cast<long double>(TotalWin(next));
      m.mean[i] += w + after.mean[i];
      m.second[i] += w * w + 2 * w * after.mean[i] + after.second[i];
    }
    m.games += 1 + after.games;
    outcomes += 1;
  }

  std::map<std::vector<int>, Moments> memo_;
};

TEST(SeriesSolverTest, StatesMatchAPlainRecursionOverTheEnginesBookkeeping) {
  // Reels 1 and 2 armed under order 4 by a paid game; reel 4 held later
  // under order 2 (and, in the second state, reel 3 under order 6).
  std::vector<HeldReels> states(2);
  states[0].stop = {0, 21, 33, 0, 14, 0};
  states[0].order = {0, 4, 4, 0, 2, 0};
  states[1].stop = {0, 20, 9, 17, 15, 0};
  states[1].order = {0, 4, 4, 6, 2, 0};
  SeriesSolver solver;
  for (const HeldReels& held : states) {
    const SeriesValue v = solver.Value(held);
    GameState s;
    s.linesPlayed = 9;
    s.betPerLine = 1;
    s.freeGamesLeft = 3;
    ReelValues stops{};
    for (int reel = 1; reel <= kReels; ++reel) {
      s.holdFlags[reel] = held.stop[reel] != 0;
      s.holdRowOrders[reel] = static_cast<std::int16_t>(held.order[reel]);
      stops[reel] = static_cast<std::int16_t>(held.stop[reel] != 0 ? held.stop[reel] : 1);
      s.bestScatterCount = static_cast<std::int16_t>(s.bestScatterCount + s.holdFlags[reel]);
    }
    PlainSeries plain;
    const Moments m = plain.From(s, stops);
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(static_cast<double>(v.mean[i]), static_cast<double>(m.mean[i]), 1e-9 * m.mean[i])
          << kLines[i];
      EXPECT_NEAR(static_cast<double>(v.secondMoment[i]), static_cast<double>(m.second[i]),
                  1e-9 * m.second[i])
          << kLines[i];
    }
    EXPECT_NEAR(static_cast<double>(v.games), static_cast<double>(m.games), 1e-12 * m.games);
  }
}

}  // namespace
}  // namespace tindora::sim
