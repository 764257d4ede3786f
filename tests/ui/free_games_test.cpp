// A free-game series: armed by scatters, started by the click, played with
// held reels, renewed by a new scatter, ended with the free-game total.
#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

// Reel 4 shows a scatter in its top row: a fourth scatter during a series.
constexpr std::array<int, 6> kScatterOn4{0, 5, 5, 5, 14, 5};
// Scatters on all five reels.
constexpr std::array<int, 6> kScattersOnAll{0, 20, 8, 17, 14, 20};

class FreeGamesTest : public GameFixture {
 protected:
  void ArmSeries() {
    PutIn(100);
    PlayAt(1, 1, kScattersOn123);
    ASSERT_TRUE(g.RunUntilIdle());
  }
  bool ButtonRowsShown() {
    for (int i = 1; i <= 5; ++i)
      if (!Controls().betButtons[i].Visible() || !Controls().lineButtons[i].Visible()) return false;
    return true;
  }
  const std::string& Info() { return Controls().freeGamesInfoLabel.Caption(); }
};

TEST_F(FreeGamesTest, ScattersOnReelsOneToThreeArmASeriesThatWaitsForTheClick) {
  ArmSeries();
  EXPECT_EQ(State().freeGamesLeft, 3);
  EXPECT_EQ(State().bestScatterCount, 3);
  EXPECT_TRUE(State().holdFlags[1] && State().holdFlags[2] && State().holdFlags[3]);
  EXPECT_FALSE(State().holdFlags[4] || State().holdFlags[5]);
  EXPECT_TRUE(Controls().playFreeGamesButton.Visible());
  EXPECT_FALSE(ButtonRowsShown());
  EXPECT_TRUE(Controls().freeGamesInfoLabel.Visible());
  EXPECT_EQ(Info(), "3 free games to go");
  EXPECT_FALSE(Controls().doubleUpButton.Visible());
  EXPECT_EQ(State().freeGamesWon, 0);  // the paid game's own win is not part of it

  g.Run(10000);
  EXPECT_EQ(GamesPlayed(), " 1");
}

TEST_F(FreeGamesTest, AWholeSeriesPlaysWithHeldReelsAndEndsWithItsTotal) {
  ArmSeries();
  g.ScriptRest(1, kPlain);
  Controls().playFreeGamesButton.Click();
  EXPECT_EQ(State().freeGamesLeft, 2);
  EXPECT_FALSE(Controls().playFreeGamesButton.Visible());
  EXPECT_EQ(Info(), "2 free games to go");
  EXPECT_EQ(TheGame().PlayedMeter(), 104);  // the paid game's win collected, no stake
  // Held reels do not spin.
  EXPECT_EQ(TheGame().Reels()(1).SymbolsToAnimate(), 0);
  EXPECT_GT(TheGame().Reels()(4).SymbolsToAnimate(), 0);

  ASSERT_TRUE(g.RunUntil([&] { return ReadyForPlay(TheGame()) && State().countUpLeft == 0; }, 5000));
  EXPECT_EQ(State().freeGamesWon, 5);  // the held scatters pay again
  const double counted = g.loop.NowMs();

  g.ScriptRest(1, kPlain);
  ASSERT_TRUE(g.RunUntil([&] { return GamesPlayed() == " 3"; }, 5000));
  // The next free game follows 800 ms after the win was counted up, give or
  // take the poll tick that switches the free-game timer on.
  EXPECT_GE(g.loop.NowMs() - counted, 800);
  EXPECT_LE(g.loop.NowMs() - counted, 850);
  EXPECT_EQ(Info(), "1 free game to go - 5 won in free games");

  ASSERT_TRUE(g.RunUntilIdle());
  g.ScriptRest(1, kPlain);
  ASSERT_TRUE(g.RunUntil([&] { return GamesPlayed() == " 4"; }, 5000));
  EXPECT_EQ(State().freeGamesLeft, 0);
  EXPECT_EQ(Info(), "Playing last free game - 10 won in free games");

  ASSERT_TRUE(g.RunUntilIdle());
  EXPECT_EQ(Info(), "15 won in free games");
  EXPECT_TRUE(ButtonRowsShown());
  EXPECT_FALSE(Controls().playFreeGamesButton.Visible());
  EXPECT_FALSE(Controls().doubleUpButton.Visible());  // none after the last free game
  g.Run(5000);
  EXPECT_EQ(GamesPlayed(), " 4");

  // Free games charged nothing but counted as games; each win was booked as
  // won when the next game collected it, the last one is still pending.
  EXPECT_EQ(Meter("CredPlayed"), "1");
  EXPECT_EQ(Meter("CredWon"), "15");
  EXPECT_EQ(TheGame().LastWin(), 5);

  // The next paid game ends the series.
  PlayAt(1, 1, kPlain);
  EXPECT_EQ(State().freeGamesLeft, -1);
  EXPECT_FALSE(Controls().freeGamesInfoLabel.Visible());
  EXPECT_FALSE(State().holdFlags[1]);
  EXPECT_EQ(State().bestScatterCount, 0);
  g.Run(100);
  EXPECT_EQ(State().freeGamesWon, 0);
}

TEST_F(FreeGamesTest, ARenewalInTheFirstFreeGameWaitsForTheClickAndStillCountsTwo) {
  ArmSeries();
  g.ScriptRest(1, kScatterOn4);
  Controls().playFreeGamesButton.Click();
  ASSERT_TRUE(g.RunUntilIdle());
  EXPECT_EQ(State().freeGamesLeft, 3);
  EXPECT_EQ(State().bestScatterCount, 4);
  EXPECT_TRUE(State().holdFlags[4]);
  EXPECT_TRUE(Controls().playFreeGamesButton.Visible());
  // Three games are due, but the line still counts the two of before.
  EXPECT_EQ(Info(), "2 free games to go");

  g.Run(5000);
  EXPECT_EQ(GamesPlayed(), " 2");  // waits for the click

  g.ScriptRest(1, kPlain);
  Controls().playFreeGamesButton.Click();
  EXPECT_EQ(State().freeGamesLeft, 2);
  EXPECT_EQ(Info(), "2 free games to go - 20 won in free games");
  EXPECT_EQ(TheGame().Reels()(4).SymbolsToAnimate(), 0);
}

TEST_F(FreeGamesTest, ARenewalLaterInTheSeriesShowsThreeGamesToGo) {
  ArmSeries();
  g.ScriptRest(1, kPlain);
  Controls().playFreeGamesButton.Click();
  ASSERT_TRUE(g.RunUntilIdle());
  g.ScriptRest(1, kScatterOn4);
  ASSERT_TRUE(g.RunUntil([&] { return GamesPlayed() == " 3"; }, 5000));
  ASSERT_TRUE(g.RunUntilIdle());
  EXPECT_EQ(State().freeGamesLeft, 3);
  EXPECT_EQ(Info(), "3 free games to go - 25 won in free games");
  EXPECT_TRUE(Controls().playFreeGamesButton.Visible());
  EXPECT_FALSE(ButtonRowsShown());
}

TEST_F(FreeGamesTest, AutoPlayRunsTheSeriesWithoutAClick) {
  ArmSeries();
  for (int i = 0; i < 3; ++i) g.ScriptRest(1, kPlain);
  StartAutoPlay(g);
  ASSERT_TRUE(g.RunUntil([&] { return GamesPlayed() == " 4"; }, 20000));
  EXPECT_TRUE(Controls().playFreeGamesButton.Visible());  // never clicked
  Controls().autoPlayButton.Click();                      // off: the last free game finishes
  ASSERT_TRUE(g.RunUntilIdle());
  EXPECT_EQ(State().freeGamesLeft, 0);
  EXPECT_EQ(Meter("CredPlayed"), "1");
}

TEST_F(FreeGamesTest, WithEveryReelHeldNoReelMovesAndTheSameScattersPayAgain) {
  PutIn(100);
  PlayAt(1, 1, kScattersOnAll);
  ASSERT_TRUE(g.RunUntilIdle());
  ASSERT_EQ(State().bestScatterCount, 5);
  const int before = g.mainWindow.Loop().Steps();
  const std::size_t draws = g.Script().Pending();
  g.Script().ScriptWhole(1, 6);  // only the row order is drawn
  Controls().playFreeGamesButton.Click();
  ASSERT_TRUE(g.RunUntilIdle());
  EXPECT_EQ(g.mainWindow.Loop().Steps() - before, 1);
  EXPECT_EQ(g.Script().Pending(), draws);
  EXPECT_EQ(State().freeGamesLeft, 2);  // the count cannot rise: no renewal
  EXPECT_EQ(State().lineWins[1], 50);
  EXPECT_EQ(State().freeGamesWon, 50);
}

}  // namespace
}  // namespace tindora
