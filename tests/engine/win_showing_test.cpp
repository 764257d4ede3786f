/*
 * Tests how a win is shown, in two parts: PayingRun, which finds the run of symbols a line pays
 * for, and ShowWin, which picks the lines and scatters to show. A line of symbols is built by
 * Line, which feeds both. The table test fixes PayingRun's count and win on chosen lines. An
 * exhaustive test ties it to LineWin for every line of symbols up to the substitute. The last test
 * builds an Evaluation by hand and reads back the lines, credits and scatter frames that ShowWin
 * keeps.
 */
#include "engine/win_showing.h"

#include <gtest/gtest.h>

namespace tindora {
namespace {

constexpr int kKing = 1, kCocktails = 2, kAce = 6, kQueen = 7, kJack = 10;
constexpr int kSub = kSubstitute;

// Reel values are indexed from 1, so slot 0 holds 0 and the five symbols go in slots 1 to 5.
ReelValues Line(int s1, int s2, int s3, int s4, int s5) {
  return {0,
          static_cast<std::int16_t>(s1),
          static_cast<std::int16_t>(s2),
          static_cast<std::int16_t>(s3),
          static_cast<std::int16_t>(s4),
          static_cast<std::int16_t>(s5)};
}

TEST(WinShowing, PayingRunCountsTheSymbolsThatPayFromReelOne) {
  struct Case {
    const char* what;
    ReelValues line;
    LinePay pay;
  };
  // Each case gives the expected {count, win}. Where three substitutes alone pay more than the
  // longer run they make with kings, the pay keeps the substitutes' count of 3 and their 300.
  const Case cases[] = {
      {"nothing", Line(kAce, kQueen, kAce, kAce, kAce), {0, 0}},
      {"one cocktail pays alone", Line(kCocktails, kAce, kSub, kAce, kAce), {1, 1}},
      {"a substitute inside the run", Line(kAce, kAce, kSub, kQueen, kAce), {3, 40}},
      {"substitutes make four kings", Line(kSub, kSub, kKing, kKing, kQueen), {4, 50}},
      {"three substitutes beat five kings", Line(kSub, kSub, kSub, kKing, kKing), {3, 300}},
      {"five substitutes", Line(kSub, kSub, kSub, kSub, kSub), {5, 5000}},
      {"the substitute does not stand in for the scatter",
       Line(kSub, kScatter, kSub, kSub, kKing),
       {1, 2}},
      {"a line led by the scatter", Line(kScatter, kScatter, kScatter, kSub, kJack), {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(PayingRun(c.line), c.pay) << c.what;
}

// The run's win is the evaluation's line win for every line of symbols.
TEST(WinShowing, PayingRunAgreesWithTheLineWinEverywhere) {
  int mismatches = 0;
  ReelValues s{};
  // Every reel runs over every symbol from 0 to the substitute, so each possible line is checked
  // once.
  for (int a = 0; a <= kSub; ++a)
    for (int b = 0; b <= kSub; ++b)
      for (int c = 0; c <= kSub; ++c)
        for (int d = 0; d <= kSub; ++d)
          for (int e = 0; e <= kSub; ++e) {
            s = Line(a, b, c, d, e);
            const LinePay pay = PayingRun(s);
            // A paying line must count at least one symbol, and a line that pays nothing must
            // count none.
            const bool counted = pay.win == 0 ? pay.count == 0 : pay.count >= 1;
            if (pay.win != LineWin(s) || !counted) ++mismatches;
          }
  EXPECT_EQ(mismatches, 0);
}

TEST(WinShowing, ShowsTheDrawnLinesWithTheirCreditsAndThePayingScatters) {
  Evaluation e;
  e.lineSymbols[1] = Line(kScatter, kScatter, kAce, kQueen, kJack);  // middle row
  e.lineSymbols[2] = Line(kAce, kAce, kAce, kAce, kJack);            // top row
  e.lineSymbols[3] = Line(kKing, kKing, kKing, kJack, kScatter);
  e.lineSymbols[4] = Line(kAce, kAce, kAce, kJack, kJack);
  e.lineSymbols[9] = Line(kKing, kKing, kKing, kKing, kKing);
  e.scatterAward = 2;
  // Line wins here hold the run's own win plus the scatter award of 2, which ShowWin must take off
  // again.
  e.lineWins[2] = static_cast<std::int16_t>(PayingRun(e.lineSymbols[2]).win + 2);
  e.lineWins[3] = static_cast<std::int16_t>(PayingRun(e.lineSymbols[3]).win + 2);
  e.lineWins[4] = 3;  // own win below the award: no line
  e.lineBelowScatter[4] = true;
  e.lineWins[9] = 202;  // not played
  e.holdFlags[1] = e.holdFlags[2] = true;

  // Credits come out as 5 times the run's win. The scatter pays award times 5 times 7, here 2·5·7
  // = 70.
  const WinShowing shown = ShowWin(e, 7, 5);
  ASSERT_EQ(shown.lineCount, 2);
  EXPECT_EQ(shown.lines[0].line, 2);
  EXPECT_EQ(shown.lines[0].pay.count, 4);
  EXPECT_EQ(shown.lines[0].credits, 5 * PayingRun(e.lineSymbols[2]).win);
  EXPECT_EQ(shown.lines[1].line, 3);
  EXPECT_EQ(shown.lines[1].pay.count, 3);
  EXPECT_EQ(shown.scatterCredits, 2 * 5 * 7);
  // Scatters on held reels pay; the one on reel 5 is not held.
  EXPECT_TRUE(shown.scatterAt[1][2]);
  EXPECT_TRUE(shown.scatterAt[2][2]);
  EXPECT_FALSE(shown.scatterAt[5][3]);
  EXPECT_FALSE(shown.scatterAt[2][1]);

  // With no award, no credits are paid and no frame is drawn, even for scatters on held reels.
  e.scatterAward = 0;
  EXPECT_EQ(ShowWin(e, 7, 5).scatterCredits, 0);
  EXPECT_FALSE(ShowWin(e, 7, 5).scatterAt[1][2]);
  EXPECT_TRUE(ShowWin(Evaluation{}, 9, 1).Empty());
}

}  // namespace
}  // namespace tindora
