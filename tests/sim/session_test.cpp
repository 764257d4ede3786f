// Sessions with a bankroll: their final balance agrees with the par sheet's
// return when nothing can ruin them, ruin falls as the bankroll grows, and a
// seed gives the same sessions on any number of threads.
#include "tools/sim/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tindora::sim {
namespace {

TEST(SessionTest, WithoutRuinTheFinalBalanceIsTheBankrollLessTheExpectedLoss) {
  // What `tindora-sim par` prints for the total return (docs/par-sheet.md);
  // the double-up is fair, so it changes only the spread.
  struct Case {
    int lines, bet;
    GamblePolicy gamble;
    double totalRtp;
  };
  const Case cases[] = {
      {9, 1, GamblePolicy::kNever, 0.924888691000435},
      {3, 5, GamblePolicy::kColour, 0.925311116730848},
      {5, 2, GamblePolicy::kSuit, 0.9249692800223271},
  };
  for (const Case& c : cases) {
    SessionOptions o;
    o.bankroll = 1'000'000'000;
    o.games = 150;
    o.sessions = 1000;
    o.lines = c.lines;
    o.bet = c.bet;
    o.gamble = c.gamble;
    o.seed = 99;
    const SessionResult r = PlaySessions(o);
    const double stake = c.lines * c.bet;
    EXPECT_EQ(r.sessions, 1000);
    EXPECT_EQ(r.ruined, 0);
    EXPECT_EQ(r.RuinCi99().first, 0.0);  // exactly: printed as 0
    EXPECT_EQ(r.MeanGames(), 150);
    EXPECT_EQ(r.paidGames, 1000 * 150);
    const double expected = o.bankroll - o.games * stake * (1 - c.totalRtp);
    EXPECT_LT(std::abs(r.MeanFinalBalance() - expected), r.MeanFinalBalanceCi99()) << c.lines;
    EXPECT_GT(r.MeanFinalBalanceCi99(), 0);
  }
}

TEST(SessionTest, RuinFallsAsTheBankrollGrows) {
  SessionOptions o;
  o.games = 250;
  o.sessions = 300;
  o.lines = 9;
  o.bet = 1;
  o.seed = 5;
  double previous = 2;
  for (std::int64_t bankroll : {8, 50, 200, 600, 2000}) {
    o.bankroll = bankroll;
    const SessionResult r = PlaySessions(o);
    const double ruin = r.RuinProbability();
    EXPECT_LT(ruin, previous) << bankroll;
    const auto [low, high] = r.RuinCi99();
    EXPECT_LE(low, ruin);
    EXPECT_GE(high, ruin);
    EXPECT_LT(high - low, 0.2);
    if (bankroll < 9) {  // not even one stake
      EXPECT_EQ(ruin, 1);
      EXPECT_EQ(high, 1.0);
      EXPECT_EQ(r.MeanGames(), 0);
      EXPECT_EQ(r.FinalBalanceQuantile(95), bankroll);
    }
    // A session stops when it cannot pay a stake, or after its last game.
    EXPECT_GE(r.finalBalances.front(), 0) << bankroll;
    if (r.ruined > 0) {
      EXPECT_LT(r.finalBalances.front(), 9) << bankroll;
    }
    EXPECT_EQ(r.StillPlaying(0), 1);
    EXPECT_NEAR(r.StillPlaying(o.games), 1 - ruin, 1e-12);
    previous = ruin;
  }
}

// Auto play's limits stop a session as they stop the game: the loss limit
// once stakes less wins reach it (so within one stake past it), a single
// win after the game that won it; none of them is counted as ruin.
TEST(SessionTest, LimitsStopSessionsAndAreNotRuin) {
  SessionOptions o;
  o.bankroll = 1'000'000;
  o.games = 2000;
  o.sessions = 200;
  o.seed = 11;
  const SessionResult unlimited = PlaySessions(o);
  o.maxLoss = 90;
  const SessionResult byLoss = PlaySessions(o);
  EXPECT_EQ(byLoss.ruined, 0);
  EXPECT_EQ(byLoss.stoppedByWin, 0);
  EXPECT_GT(byLoss.stoppedByLoss, o.sessions * 9 / 10);
  const auto inWindow = std::count_if(
      byLoss.finalBalances.begin(), byLoss.finalBalances.end(),
      [&](std::int64_t b) { return b <= o.bankroll - 90 && b > o.bankroll - 99; });
  EXPECT_GE(inWindow, byLoss.stoppedByLoss);
  EXPECT_LT(byLoss.MeanGames(), unlimited.MeanGames());

  o.maxLoss = 0;
  o.stopWin = 100;
  const SessionResult byWin = PlaySessions(o);
  EXPECT_EQ(byWin.ruined, 0);
  EXPECT_EQ(byWin.stoppedByLoss, 0);
  EXPECT_GT(byWin.stoppedByWin, 0);
  // Every other session played all its games.
  EXPECT_GE(byWin.stoppedByWin + std::count(byWin.gamesPlayed.begin(), byWin.gamesPlayed.end(),
                                            o.games),
            o.sessions);
}

TEST(SessionTest, ASeedGivesTheSameSessionsOnAnyNumberOfThreads) {
  SessionOptions o;
  o.bankroll = 300;
  o.games = 300;
  o.sessions = 101;
  o.lines = 7;
  o.bet = 2;
  o.seed = 2026;
  o.gamble = GamblePolicy::kColour;
  o.threads = 1;
  const SessionResult one = PlaySessions(o);
  o.threads = 3;
  const SessionResult three = PlaySessions(o);
  EXPECT_EQ(one.finalBalances, three.finalBalances);
  EXPECT_EQ(one.gamesPlayed, three.gamesPlayed);
  EXPECT_EQ(one.freeGames, three.freeGames);
  o.seed = 2027;
  EXPECT_NE(PlaySessions(o).finalBalances, one.finalBalances);
}

TEST(SessionTest, QuantilesAreTheNearestRank) {
  SessionResult r;
  r.sessions = 3;
  r.finalBalances = {10, 20, 30};
  EXPECT_EQ(r.FinalBalanceQuantile(5), 10);
  EXPECT_EQ(r.FinalBalanceQuantile(25), 10);
  EXPECT_EQ(r.FinalBalanceQuantile(50), 20);
  EXPECT_EQ(r.FinalBalanceQuantile(75), 30);
  EXPECT_EQ(r.FinalBalanceQuantile(95), 30);
  r.sessions = 100;
  r.finalBalances.clear();
  for (int b = 1; b <= 100; ++b) r.finalBalances.push_back(b);
  for (int p : kBalancePercents) EXPECT_EQ(r.FinalBalanceQuantile(p), p);
}

}  // namespace
}  // namespace tindora::sim
