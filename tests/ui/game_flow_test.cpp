// A paid game from the click to the settlement on the virtual clock.
#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

class GameFlowTest : public GameFixture {};

TEST_F(GameFlowTest, StartUpLeavesTheGameIdleWithEveryCounterAtZero) {
  EXPECT_EQ(state().freeGamesLeft, -1);
  EXPECT_EQ(state().linesPlayed, 1);
  EXPECT_EQ(state().betPerLine, 1);
  EXPECT_EQ(state().rowOrder, 0);
  EXPECT_TRUE(state().gameReady);
  EXPECT_TRUE(state().pollRunning);
  EXPECT_FALSE(state().autoPlayOn);
  for (int reel = 1; reel <= 5; ++reel) EXPECT_FALSE(state().holdFlags[reel]);
  for (Label* l :
       {&controls().playedMeterLabel, &controls().scoredMeterLabel, &controls().returnPercentLabel,
        &controls().wonValueLabel, &controls().betValueLabel})
    EXPECT_EQ(l->Caption(), "0") << l->Name();
  EXPECT_EQ(controls().playedCaptionLabel.Caption(), "Credits");
  EXPECT_FALSE(controls().scoredMeterLabel.Visible());
  EXPECT_TRUE(g.mainWindow.mainLoop.pollTimer.Enabled());
  EXPECT_FALSE(g.mainWindow.mainLoop.animation.Enabled());
  EXPECT_EQ(g.mainWindow.mainLoop.animation.PeriodTicks(), 10000);
  EXPECT_EQ(g.Script().Seeds(), 1);
  EXPECT_TRUE(g.mainWindow.lineMarkers.Marker(1).Enabled());
  EXPECT_FALSE(g.mainWindow.lineMarkers.Marker(2).Enabled());
}

TEST_F(GameFlowTest, PaidGameFromClickToSettlement) {
  PutIn(100);
  PlayAt(1, 1, kScattersOn123);  // three scatters: 5 on the one line
  EXPECT_EQ(game().PlayedMeter(), 99);
  EXPECT_EQ(Meter("CredPlayed"), "1");
  EXPECT_EQ(GamesPlayed(), " 1");
  EXPECT_FALSE(state().gameReady);
  EXPECT_EQ(controls().betValueLabel.Caption(), "1");

  const int before = g.mainWindow.mainLoop.Steps();
  auto steps = [&] { return g.mainWindow.mainLoop.Steps() - before; };
  ASSERT_TRUE(g.RunUntil([&] { return steps() == 72; }, 5000));
  EXPECT_EQ(game().reels(1).SymbolsToAnimate(), 0);
  EXPECT_GT(game().reels(2).SymbolsToAnimate(), 0);
  ASSERT_TRUE(g.RunUntil([&] { return steps() == 199; }, 5000));
  EXPECT_TRUE(g.mainWindow.mainLoop.animation.Enabled());
  ASSERT_TRUE(g.RunUntil([&] { return steps() == 200; }, 5000));
  EXPECT_FALSE(g.mainWindow.mainLoop.animation.Enabled());
  EXPECT_TRUE(controls().endOfGameTimer.Enabled());
  const double stopped = g.loop.NowMs();

  // Settled 500 ms after the last step.
  ASSERT_TRUE(g.RunUntil([&] { return state().gameReady; }, 1000));
  EXPECT_DOUBLE_EQ(g.loop.NowMs() - stopped, 500);
  EXPECT_EQ(controls().wonValueLabel.Caption(), "5");
  EXPECT_TRUE(controls().wonValueLabel.Visible());
  EXPECT_EQ(WinSounds(), 1);
  EXPECT_TRUE(controls().playFreeGamesButton.Visible());  // and the series is armed

  // 5 credits count up in five steps of 1, 100 ms apart, then a closing tick.
  const double settled = g.loop.NowMs();
  EXPECT_EQ(state().countUpLeft, 5);
  ASSERT_TRUE(g.RunUntil([&] { return state().countUpLeft == 0; }, 1000));
  EXPECT_DOUBLE_EQ(g.loop.NowMs() - settled, 500);
  EXPECT_EQ(game().ScoredMeter(), 5);
  g.Run(100);
  EXPECT_FALSE(controls().countUpWinsTimer.Enabled());
}

TEST_F(GameFlowTest, FiveReelsSoundOnceEach32StepsApart) {
  PutIn(10);
  PlayAt(1, 1, kPlain);
  std::vector<int> at;
  std::size_t sounds = g.sound.played.size();
  const int before = g.mainWindow.mainLoop.Steps();
  g.RunUntil(
      [&] {
        if (g.sound.played.size() != sounds) {
          sounds = g.sound.played.size();
          at.push_back(g.mainWindow.mainLoop.Steps() - before);
        }
        return state().gameReady;
      },
      5000);
  EXPECT_EQ(at, (std::vector<int>{72, 104, 136, 168, 200}));
  for (const auto& p : g.sound.played) EXPECT_EQ(p.fileName, "TQ-QuietClonk.wav");
}

TEST_F(GameFlowTest, BalanceEqualToTheStakePlaysAndLeavesZero) {
  controls().lineButtons[3].Click();  // 5 lines
  PutIn(10);
  PlayAt(2, 1, kPlain);  // 5 lines at 2
  EXPECT_FALSE(state().gameReady);
  EXPECT_EQ(game().PlayedMeter(), 0);
  EXPECT_EQ(Meter("CredPlayed"), "10");
}

TEST_F(GameFlowTest, CreditValueEqualToTheStakeIsRefilledFirst) {
  PutIn(10);
  controls().creditValueLabel.SetCaption("1");
  PlayAt(1, 1, kPlain);
  EXPECT_FALSE(state().gameReady);
  EXPECT_EQ(game().CreditValue(), 5000);
}

TEST_F(GameFlowTest, ShortBalanceOpensTheMenuAndStopsAutoPlay) {
  int menus = 0;
  g.mainWindow.showPlayerMenu = [&] { ++menus; };
  controls().autoPlayButton.Click();
  EXPECT_EQ(menus, 1);
  EXPECT_FALSE(state().autoPlayOn);
  EXPECT_EQ(controls().autoPlayButton.Picture(), "autoplay");
  EXPECT_TRUE(state().gameReady);
  EXPECT_EQ(GamesPlayed(), "0");
}

TEST_F(GameFlowTest, NoWinGivesNoSoundNoCountUpAndHidesTheWin) {
  PutIn(10);
  PlayAt(1, 1, kPlain);
  ASSERT_TRUE(g.RunUntilIdle());
  EXPECT_EQ(WinSounds(), 0);
  EXPECT_FALSE(controls().countUpWinsTimer.Enabled());
  EXPECT_FALSE(controls().wonValueLabel.Visible());
  EXPECT_FALSE(controls().doubleUpButton.Visible());
}

TEST_F(GameFlowTest, AutoPlaySwitchedOnDuringASpinStartsTheNextGameAfterTheSettlement) {
  PutIn(100);
  PlayAt(1, 1, kPlain);
  g.Run(300);
  controls().autoPlayButton.Click();  // refused now: the reels spin
  EXPECT_TRUE(state().autoPlayOn);
  EXPECT_EQ(controls().autoPlayButton.Picture(), "autoplay-stop");
  EXPECT_EQ(GamesPlayed(), " 1");
  g.ScriptRest(1, kPlain);
  ASSERT_TRUE(g.RunUntil([&] { return GamesPlayed() == " 2"; }, 5000));
  // Settled (no win), then the first poll tick started the next game.
  EXPECT_FALSE(state().gameReady);
}

TEST_F(GameFlowTest, AutoPlaySwitchedOffDuringASpinLetsTheGameFinish) {
  PutIn(100);
  controls().autoPlayButton.Click();  // on: starts a game
  EXPECT_EQ(GamesPlayed(), " 1");
  g.Run(300);
  controls().autoPlayButton.Click();  // off
  ASSERT_TRUE(g.RunUntilIdle());
  g.Run(2000);
  EXPECT_EQ(GamesPlayed(), " 1");
  EXPECT_TRUE(state().gameReady);
}

TEST_F(GameFlowTest, AutoPlayDuringACountUpCollectsTheWinAndWaits) {
  PutIn(100);
  PlayAt(1, 1, kTwoNines);
  ASSERT_TRUE(g.RunUntil([&] { return state().gameReady; }, 5000));
  ASSERT_GT(state().countUpLeft, 0);
  EXPECT_TRUE(controls().doubleUpButton.Visible());
  controls().autoPlayButton.Click();
  EXPECT_EQ(controls().wonValueLabel.Caption(), "0");
  EXPECT_EQ(game().PlayedMeter(), 99 + 2);
  EXPECT_EQ(Meter("CredWon"), "2");
  // The collected win can no longer be gambled.
  EXPECT_FALSE(controls().doubleUpButton.Visible());
  EXPECT_EQ(state().doubUpStake, 0);
  EXPECT_EQ(GamesPlayed(), " 1");  // no game yet: the count-up runs
}

}  // namespace
}  // namespace tindora
