// The credits add up: every credit put in, staked, won and taken out is
// booked, also when a count-up is replaced or the program ends.
#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

class CountUpTest : public GameFixture {};

TEST_F(CountUpTest, StepsAreATenthOfTheWinTiesToEvenThenAClosingTick) {
  struct Case {
    std::int64_t win;
    std::vector<std::int64_t> steps;
  };
  const Case cases[] = {
      {1, {1}},
      {5, {1, 1, 1, 1, 1}},
      {15, {2, 2, 2, 2, 2, 2, 2, 1}},
      {25, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}},
      {104, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 4}},
  };
  for (const Case& c : cases) {
    BookWin(c.win);
    std::vector<std::int64_t> seen;
    std::int64_t last = TheGame().ScoredMeter();
    while (State().countUpLeft > 0) {
      g.Run(100);
      seen.push_back(TheGame().ScoredMeter() - last);
      last = TheGame().ScoredMeter();
    }
    EXPECT_EQ(seen, c.steps) << c.win;
    EXPECT_TRUE(Controls().countUpWinsTimer.Enabled());
    g.Run(100);
    EXPECT_FALSE(Controls().countUpWinsTimer.Enabled()) << c.win;
  }
}

TEST_F(CountUpTest, AReplacedCountUpFirstAddsWhatItHadNotCounted) {
  BookWin(100);
  g.Run(300);
  ASSERT_EQ(TheGame().ScoredMeter(), 30);
  const std::int64_t credit = TheGame().CreditValue();
  BookWin(50);
  EXPECT_EQ(TheGame().ScoredMeter(), 100);
  EXPECT_EQ(TheGame().CreditValue(), credit + 70);
  ASSERT_TRUE(g.RunUntil([&] { return !Controls().countUpWinsTimer.Enabled(); }, 5000));
  EXPECT_EQ(TheGame().ScoredMeter(), 150);
}

TEST_F(CountUpTest, PercentShowsFifteenSignificantDigitsAndKeepsItsTextWithoutWins) {
  LeftInPlay({.balance = 300, .scored = 280, .percent = true});
  EXPECT_EQ(Controls().returnPercentLabel.Caption(), "93.3333333333333");
  // A win counting up leaves the return as it was until all of it is in.
  BookWin(280);
  g.Run(150);
  EXPECT_EQ(Controls().returnPercentLabel.Caption(), "93.3333333333333");
  ASSERT_TRUE(g.RunUntil([&] { return !Controls().countUpWinsTimer.Enabled(); }, 5000));
  EXPECT_EQ(Controls().returnPercentLabel.Caption(), "186.666666666667");
  // Scored with nothing played has no percentage; nothing fails.
  LeftInPlay({.balance = 0, .scored = 12, .percent = true});
  EXPECT_EQ(Controls().returnPercentLabel.Caption(), "0");
}

class SessionTest : public GameFixture {
 protected:
  SessionTest() : GameFixture(Options()) {}
  static HeadlessOptions Options() {
    HeadlessOptions o;
    o.seed = 20261217;
    o.drawReels = false;
    return o;
  }
  std::int64_t M(const char* key) { return std::stoll(Meter(key)); }
};

TEST_F(SessionTest, ThousandsOfAutoPlayedGamesBalanceTheMeters) {
  // The player puts in credits whenever the balance runs short, and starts
  // auto play again.
  Controls().lineButtons[5].Click();  // 9 lines
  Controls().betButtons[2].Click();   // at 2
  int paidGames = 0;
  ASSERT_TRUE(g.RunUntil(
      [&] {
        AnswerTheMenu();
        if (!State().autoPlayOn) StartAutoPlay(g);
        paidGames = static_cast<int>(M("CredPlayed") / 18);
        return paidGames >= 3000;
      },
      1e8));
  Controls().autoPlayButton.Click();
  ASSERT_TRUE(g.RunUntilIdle());

  // What is in the balance is what came in, less stakes, plus collected
  // wins; the last win waits outside it.
  EXPECT_EQ(M("CredIn") - M("CredOut") - M("CredPlayed") + M("CredWon"), TheGame().PlayedMeter());
  EXPECT_GT(M("CredWon"), 0);
  EXPECT_GT(std::stoll(GamesPlayed()), paidGames);  // free games count too

  // Quitting books the balance and the last win as taken out.
  g.mainWindow.QuitClick();
  EXPECT_TRUE(g.program.ended);
  EXPECT_EQ(M("CredIn") - M("CredOut") - M("CredPlayed") + M("CredWon"), 0);
  EXPECT_EQ(TheGame().PlayedMeter(), 0);
  EXPECT_EQ(TheGame().LastWin(), 0);
}

}  // namespace
}  // namespace tindora
