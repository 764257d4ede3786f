#include "engine/scoring.h"

#include <gtest/gtest.h>

#include "engine/pay_line_rows.h"
#include "engine/free_game_series.h"
#include "engine/reel_building.h"
#include "game_parts.h"
#include "platform/pictures.h"
#include "platform/virtual_event_loop.h"
#include "tests/support/scripted_random.h"

namespace tindora {
namespace {

using test::GameParts;

constexpr int kSeven = 0, kKing = 1, kCocktails = 2, kTen = 3, kAce = 6, kQueen = 7, kJack = 10;
constexpr int kSub = kSubstitute;

ReelValues Line(int s1, int s2, int s3, int s4, int s5) {
  return {0,
          static_cast<std::int16_t>(s1),
          static_cast<std::int16_t>(s2),
          static_cast<std::int16_t>(s3),
          static_cast<std::int16_t>(s4),
          static_cast<std::int16_t>(s5)};
}

TEST(Scoring, CountRunCountsEqualSymbolsFromReelOne) {
  EXPECT_EQ(CountRun(4, 5, 4, 4, 4), 1);
  EXPECT_EQ(CountRun(4, 4, 5, 4, 4), 2);
  EXPECT_EQ(CountRun(4, 4, 4, 5, 4), 3);
  EXPECT_EQ(CountRun(4, 4, 4, 4, 5), 4);
  EXPECT_EQ(CountRun(4, 4, 4, 4, 4), 5);
}

TEST(Scoring, LinePaysTheHigherOfPlainAndSubstitutedWin) {
  struct Case {
    const char* what;
    ReelValues line;
    int win;
  };
  const Case cases[] = {
      {"five substitutes", Line(kSub, kSub, kSub, kSub, kSub), 5000},
      {"substitutes make four kings", Line(kSub, kSub, kKing, kKing, kQueen), 50},
      {"two sevens pay nothing, one substitute 2", Line(kSub, kSeven, kQueen, kJack, kTen), 2},
      {"three substitutes beat five kings' 200", Line(kSub, kSub, kSub, kKing, kKing), 300},
      {"no standing in for the scatter", Line(kSub, kScatter, kSub, kSub, kKing), 2},
      {"a line led by the scatter", Line(kScatter, kScatter, kScatter, kSub, kSub), 0},
      {"a line led by the scatter and substitutes", Line(kScatter, kSub, kSub, kSub, kSub), 0},
      {"substitute outside the leading run", Line(kAce, kQueen, kSub, kAce, kAce), 0},
      {"one cocktail", Line(kCocktails, kAce, kSub, kAce, kAce), 1},
      {"substitutes inside the run", Line(kKing, kSub, kKing, kSub, kKing), 200},
      {"a substitute extends a run", Line(kAce, kAce, kSub, kQueen, kAce), 40},
  };
  for (const Case& c : cases) EXPECT_EQ(LineWin(c.line), c.win) << c.what;
}

// Stops at which no reel shows a scatter and no line wins, under order 1.
constexpr ReelValues kQuiet{0, 5, 5, 5, 5, 5};

EvaluationInput PaidGame(ReelValues stops, std::int16_t order = 1) {
  EvaluationInput in;
  in.stops = stops;
  in.rowOrder = order;
  return in;
}

TEST(Scoring, QuietReelsWinNothing) {
  const Evaluation e = EvaluateReels(PaidGame(kQuiet));
  for (int line = 1; line <= kLines; ++line) {
    EXPECT_EQ(e.lineWins[line], 0) << line;
    EXPECT_FALSE(e.lineBelowScatter[line]) << line;  // an award of 0 is below nothing
  }
  EXPECT_EQ(e.gameWin, 0);
  EXPECT_EQ(e.holdFlags, ReelFlags{});
}

// Scatters sit at stop 19 (reel 1), 7 and 31 (reel 2), 16 (reel 3), 13
// (reel 4) and 19 (reel 5); a reel resting at stop P shows P-1 to P-3.
TEST(Scoring, PaidGameCountsScattersOnlyInAnUnbrokenRunFromReelOne) {
  struct Case {
    const char* what;
    ReelValues stops;
    ReelFlags held;
    int count, award;
    bool freeGames;
  };
  const Case cases[] = {
      {"reels 1 and 3", {0, 20, 5, 17, 5, 5}, {false, true}, 0, 0, false},
      {"reels 2 to 5", {0, 5, 8, 17, 14, 20}, {}, 0, 0, false},
      {"reels 1, 2 and 4", {0, 20, 8, 5, 14, 5}, {false, true, true}, 2, 2, true},
      {"reels 1 to 4", {0, 20, 8, 17, 14, 5}, {false, true, true, true, true}, 4, 20, true},
      {"all five", {0, 21, 33, 18, 15, 21}, {false, true, true, true, true, true}, 5, 50, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Evaluation e = EvaluateReels(PaidGame(c.stops, 4));
    EXPECT_EQ(e.holdFlags, c.held);
    for (int reel = 1; reel <= kReels; ++reel)
      EXPECT_EQ(e.holdRowOrders[reel], c.held[reel] ? 4 : 0) << "reel " << reel;
    EXPECT_EQ(e.scatterCount, c.count);
    EXPECT_EQ(e.scatterAward, c.award);
    EXPECT_EQ(e.freeGamesAwarded, c.freeGames);
    EXPECT_EQ(e.bestScatterCount, c.freeGames ? c.count : 0);
  }
}

TEST(Scoring, ScatterAwardIsAddedToEveryLineAndMarksLinesBelowIt) {
  // Three scatters (award 5); line 2 wins 5 of its own, the others nothing.
  const Evaluation e = EvaluateReels(PaidGame({0, 22, 10, 19, 1, 5}));
  ASSERT_EQ(e.scatterAward, 5);
  for (int line = 1; line <= kLines; ++line) {
    const bool ownWin = line == 2;
    EXPECT_EQ(e.lineWins[line], ownWin ? 10 : 5) << line;
    EXPECT_EQ(e.lineBelowScatter[line], !ownWin) << line;
  }
}

TEST(Scoring, DoubleUpStakeTotalsTheLivePlayedLinesIn32Bits) {
  struct Case {
    const char* what;
    ReelValues stops;
    std::int16_t lines, bet;
    std::int32_t stake;
  };
  const Case cases[] = {
      // Four scatters pay 20 on the one live line, which wins nothing itself.
      {"award only", {0, 20, 8, 17, 14, 5}, 1, 20, 400},
      // Four substitutes on the middle line: 2000 at 20 a line.
      {"four substitutes", {0, 3, 3, 3, 3, 5}, 1, 20, 40000},
      // The same reels on all nine lines: 2000 + 40 + 2 + 2 (lines 1, 7, 8, 9).
      {"all lines", {0, 3, 3, 3, 3, 5}, 9, 20, 40880},
  };
  for (const Case& c : cases) {
    EvaluationInput in = PaidGame(c.stops);
    in.linesPlayed = c.lines;
    in.betPerLine = c.bet;
    EXPECT_EQ(EvaluateReels(in).gameWin, c.stake) << c.what;
  }
}

TEST(Scoring, HeldReelsAreReadUnderTheOrderTheyStoppedWith) {
  // Paid game under order 5: reels 1 and 2 stop on scatters and are held.
  EvaluationInput paid = PaidGame({0, 21, 9, 5, 5, 5}, 5);
  const Evaluation first = EvaluateReels(paid);
  ASSERT_TRUE(first.freeGamesAwarded);

  // A free game under order 2 spins only reels 3 to 5.
  EvaluationInput free = paid;
  free.rowOrder = 2;
  free.stops = {0, 21, 9, 12, 20, 7};
  free.holdFlags = first.holdFlags;
  free.holdRowOrders = first.holdRowOrders;
  free.bestScatterCount = first.bestScatterCount;
  free.seriesRunning = true;
  const Evaluation e = EvaluateReels(free);
  for (int line = 1; line <= kLines; ++line)
    for (int reel = 1; reel <= 2; ++reel)
      EXPECT_EQ(e.lineSymbols[line][reel], first.lineSymbols[line][reel])
          << "line " << line << " reel " << reel;
  EXPECT_EQ(e.holdRowOrders[1], 5);
  EXPECT_EQ(e.holdRowOrders[2], 5);
}

TEST(Scoring, FreeGamesRenewOnlyWhenTheCountRisesAboveTheBest) {
  EvaluationInput in = PaidGame({0, 21, 9, 5, 5, 5}, 3);
  in.holdFlags = {false, true, true};
  in.holdRowOrders = {0, 6, 6};
  in.bestScatterCount = 2;
  in.seriesRunning = true;

  // No new scatter: the held ones pay again, nothing is renewed.
  Evaluation e = EvaluateReels(in);
  EXPECT_EQ(e.scatterCount, 2);
  EXPECT_EQ(e.scatterAward, 2);
  EXPECT_FALSE(e.freeGamesAwarded);
  EXPECT_EQ(e.bestScatterCount, 2);

  // During a series a scatter counts on any reel: reel 4 joins though reel 3
  // is not held, and takes this game's order.
  in.stops[4] = 14;
  e = EvaluateReels(in);
  EXPECT_EQ(e.scatterCount, 3);
  EXPECT_TRUE(e.freeGamesAwarded);
  EXPECT_EQ(e.bestScatterCount, 3);
  EXPECT_TRUE(e.holdFlags[4]);
  EXPECT_EQ(e.holdRowOrders[4], 3);
  EXPECT_EQ(e.holdRowOrders[1], 6);

  // All five held on scatters: 50 on every line, no further renewal.
  in.stops = {0, 21, 9, 18, 15, 21};
  in.holdFlags = {false, true, true, true, true, true};
  in.holdRowOrders = {0, 6, 6, 3, 3, 1};
  in.bestScatterCount = 5;
  e = EvaluateReels(in);
  EXPECT_EQ(e.scatterAward, 50);
  EXPECT_FALSE(e.freeGamesAwarded);
}

// What the evaluation reads for every reel, stop and order is what the reels
// themselves give back through RowOffset and GetResult.
TEST(Scoring, TablesReadTheSameSymbolsAsTheReels) {
  ScriptedRandom random;
  RecordingSoundPlayer sound;
  ScriptedMessages messages;
  RecordingProgramControl program;
  std::int16_t rowOrder = 1;
  ReelSet reels(ReelServices{random, sound, messages, program, rowOrder});
  PictureStore pictures;
  FillStandInPictures(pictures);
  BuildReels(reels, pictures);

  for (int stop = 1; stop <= 50; ++stop) {
    ReelValues stops{};
    for (int reel = 1; reel <= kReels; ++reel) {
      stops[reel] = static_cast<std::int16_t>((stop - 1) % kStripLengths[reel] + 1);
      reels(reel).StartSymbol(stops[reel]);
    }
    for (std::int16_t order = 1; order <= 6; ++order) {
      const Evaluation e = EvaluateReels(PaidGame(stops, order));
      for (int line = 1; line <= kLines; ++line)
        for (int reel = 1; reel <= kReels; ++reel)
          ASSERT_EQ(e.lineSymbols[line][reel],
                    reels(reel).GetResult(RowOffset(kPayLineRows[line][reel], order)))
              << "stop " << stop << " order " << order << " line " << line << " reel " << reel;
    }
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GameParts, EvaluateGameWritesTheResultIntoTheGame) {
  state.rowOrder = 1;
  state.linesPlayed = 9;
  state.betPerLine = 2;
  RestAt({0, 20, 8, 5, 14, 5});
  EXPECT_TRUE(EvaluateGame(state, reels).freeGamesAwarded);
  for (int line = 1; line <= kLines; ++line) EXPECT_EQ(state.lineWins[line], 2) << line;
  EXPECT_TRUE(state.lineBelowScatter[1]);
  EXPECT_EQ(state.holdFlags, (ReelFlags{false, true, true}));
  EXPECT_EQ(state.holdRowOrders[2], 1);
  EXPECT_EQ(state.freeGamesLeft, 3);
  EXPECT_EQ(state.bestScatterCount, 2);
  EXPECT_EQ(TotalWin(state), 36);

  // A game without free games leaves the series counters alone.
  state.freeGamesLeft = 1;
  ClearHolds(state);
  EXPECT_EQ(state.holdFlags, ReelFlags{});
  RestAt(kQuiet);
  EXPECT_FALSE(EvaluateGame(state, reels).freeGamesAwarded);
  EXPECT_EQ(state.freeGamesLeft, 1);
  EXPECT_EQ(state.bestScatterCount, 2);
  EXPECT_EQ(TotalWin(state), 0);
}

}  // namespace
}  // namespace tindora
