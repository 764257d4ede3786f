// A paid game from the click to the settlement on the virtual clock.
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

class GameFlowTest : public GameFixture {};

TEST_F(GameFlowTest, StartUpLeavesTheGameIdleWithEveryCounterAtZero) {
  EXPECT_EQ(State().freeGamesLeft, -1);
  EXPECT_EQ(State().linesPlayed, 1);
  EXPECT_EQ(State().betPerLine, 1);
  EXPECT_EQ(State().rowOrder, 0);
  EXPECT_TRUE(ReadyForPlay(TheGame()));
  EXPECT_TRUE(State().pollRunning);
  EXPECT_FALSE(State().autoPlayOn);
  for (int reel = 1; reel <= 5; ++reel) EXPECT_FALSE(State().holdFlags[reel]);
  for (Label* l :
       {&Controls().playedMeterLabel, &Controls().scoredMeterLabel, &Controls().returnPercentLabel,
        &Controls().wonValueLabel, &Controls().betValueLabel})
    EXPECT_EQ(l->Caption(), "0") << l->Name();
  EXPECT_EQ(Controls().playedCaptionLabel.Caption(), "Credits");
  EXPECT_FALSE(Controls().scoredMeterLabel.Visible());
  EXPECT_TRUE(g.mainWindow.Loop().pollTimer.Enabled());
  EXPECT_FALSE((g.game.CurrentPhase() == Phase::Spinning));
  EXPECT_EQ(g.mainWindow.Loop().animation.PeriodTicks(), 10000);
  EXPECT_EQ(g.Script().Seeds(), 1);
  EXPECT_TRUE(g.mainWindow.Markers().Marker(1).Enabled());
  EXPECT_FALSE(g.mainWindow.Markers().Marker(2).Enabled());
}

TEST_F(GameFlowTest, PaidGameFromClickToSettlement) {
  PutIn(100);
  PlayAt(1, 1, kScattersOn123);  // three scatters: 5 on the one line
  EXPECT_EQ(TheGame().PlayedMeter(), 99);
  EXPECT_EQ(Meter("CredPlayed"), "1");
  EXPECT_EQ(GamesPlayed(), " 1");
  EXPECT_FALSE(ReadyForPlay(TheGame()));
  EXPECT_EQ(Controls().betValueLabel.Caption(), "1");

  const int before = g.mainWindow.Loop().Steps();
  auto steps = [&] { return g.mainWindow.Loop().Steps() - before; };
  ASSERT_TRUE(g.RunUntil([&] { return steps() == 72; }, 5000));
  EXPECT_EQ(TheGame().Reels()(1).SymbolsToAnimate(), 0);
  EXPECT_GT(TheGame().Reels()(2).SymbolsToAnimate(), 0);
  ASSERT_TRUE(g.RunUntil([&] { return steps() == 199; }, 5000));
  EXPECT_TRUE((g.game.CurrentPhase() == Phase::Spinning));
  ASSERT_TRUE(g.RunUntil([&] { return steps() == 200; }, 5000));
  EXPECT_FALSE((g.game.CurrentPhase() == Phase::Spinning));
  EXPECT_TRUE(Controls().endOfGameTimer.Enabled());
  const double stopped = g.loop.NowMs();

  // Settled 500 ms after the last step.
  ASSERT_TRUE(g.RunUntil([&] { return ReadyForPlay(TheGame()); }, 1000));
  EXPECT_DOUBLE_EQ(g.loop.NowMs() - stopped, 500);
  EXPECT_EQ(Controls().wonValueLabel.Caption(), "5");
  EXPECT_TRUE(Controls().wonValueLabel.Visible());
  EXPECT_EQ(WinSounds(), 1);
  EXPECT_TRUE(Controls().playFreeGamesButton.Visible());  // and the series is armed

  // 5 credits count up in five steps of 1, 100 ms apart, then a closing tick.
  const double settled = g.loop.NowMs();
  EXPECT_EQ(State().countUpLeft, 5);
  ASSERT_TRUE(g.RunUntil([&] { return State().countUpLeft == 0; }, 1000));
  EXPECT_DOUBLE_EQ(g.loop.NowMs() - settled, 500);
  EXPECT_EQ(TheGame().ScoredMeter(), 5);
  g.Run(100);
  EXPECT_FALSE(Controls().countUpWinsTimer.Enabled());
}

TEST_F(GameFlowTest, FiveReelsSoundOnceEach32StepsApart) {
  PutIn(10);
  PlayAt(1, 1, kPlain);
  std::vector<int> at;
  std::size_t sounds = g.sound.played.size();
  const int before = g.mainWindow.Loop().Steps();
  g.RunUntil(
      [&] {
        if (g.sound.played.size() != sounds) {
          sounds = g.sound.played.size();
          at.push_back(g.mainWindow.Loop().Steps() - before);
        }
        return ReadyForPlay(TheGame());
      },
      5000);
  EXPECT_EQ(at, (std::vector<int>{72, 104, 136, 168, 200}));
  for (const auto& p : g.sound.played) EXPECT_EQ(p.fileName, "TQ-QuietClonk.wav");
}

TEST_F(GameFlowTest, BalanceEqualToTheStakePlaysAndLeavesZero) {
  Controls().lineButtons[3].Click();  // 5 lines
  PutIn(10);
  PlayAt(2, 1, kPlain);  // 5 lines at 2
  EXPECT_FALSE(ReadyForPlay(TheGame()));
  EXPECT_EQ(TheGame().PlayedMeter(), 0);
  EXPECT_EQ(Meter("CredPlayed"), "10");
}

TEST_F(GameFlowTest, CreditValueEqualToTheStakeIsRefilledFirst) {
  // A fresh game's gate is 0: the first game refills it.
  PutIn(10);
  ASSERT_EQ(TheGame().CreditValue(), 0);
  PlayAt(1, 1, kPlain);
  EXPECT_FALSE(ReadyForPlay(TheGame()));
  EXPECT_EQ(TheGame().CreditValue(), 5000);
}

TEST_F(GameFlowTest, NoWinGivesNoSoundNoCountUpAndHidesTheWin) {
  PutIn(10);
  PlayAt(1, 1, kPlain);
  ASSERT_TRUE(g.RunUntilIdle());
  EXPECT_EQ(WinSounds(), 0);
  EXPECT_FALSE(Controls().countUpWinsTimer.Enabled());
  EXPECT_FALSE(Controls().wonValueLabel.Visible());
  EXPECT_FALSE(Controls().doubleUpButton.Visible());
}

TEST_F(GameFlowTest, AutoPlaySwitchedOnDuringASpinStartsTheNextGameAfterTheSettlement) {
  PutIn(100);
  PlayAt(1, 1, kPlain);
  g.Run(300);
  StartAutoPlay(g);  // refused now: the reels spin
  EXPECT_TRUE(State().autoPlayOn);
  EXPECT_EQ(Controls().autoPlayButton.Picture(), "autoplay-stop");
  EXPECT_EQ(GamesPlayed(), " 1");
  g.ScriptRest(1, kPlain);
  ASSERT_TRUE(g.RunUntil([&] { return GamesPlayed() == " 2"; }, 5000));
  // Settled (no win), then the first poll tick started the next game.
  EXPECT_FALSE(ReadyForPlay(TheGame()));
}

TEST_F(GameFlowTest, AutoPlaySwitchedOffDuringASpinLetsTheGameFinish) {
  PutIn(100);
  StartAutoPlay(g);  // on: starts a game
  EXPECT_EQ(GamesPlayed(), " 1");
  g.Run(300);
  Controls().autoPlayButton.Click();  // off
  ASSERT_TRUE(g.RunUntilIdle());
  g.Run(2000);
  EXPECT_EQ(GamesPlayed(), " 1");
  EXPECT_TRUE(ReadyForPlay(TheGame()));
}

TEST_F(GameFlowTest, AutoPlayDuringACountUpCollectsTheWinAndWaits) {
  PutIn(100);
  PlayAt(1, 1, kTwoNines);
  ASSERT_TRUE(g.RunUntil([&] { return ReadyForPlay(TheGame()); }, 5000));
  ASSERT_GT(State().countUpLeft, 0);
  EXPECT_TRUE(Controls().doubleUpButton.Visible());
  StartAutoPlay(g);
  EXPECT_EQ(Controls().wonValueLabel.Caption(), "0");
  EXPECT_EQ(TheGame().PlayedMeter(), 99 + 2);
  EXPECT_EQ(Meter("CredWon"), "2");
  // The collected win can no longer be gambled.
  EXPECT_FALSE(Controls().doubleUpButton.Visible());
  EXPECT_EQ(TheGame().Money().State().doubleUpOffer, 0);
  EXPECT_EQ(GamesPlayed(), " 1");  // no game yet: the count-up runs
}

TEST(HeadlessGameTest, OnlyAGameWithoutASeedHasScriptedDraws) {
  HeadlessOptions seeded;
  seeded.seed = 7;
  ScriptedGame withSeed(seeded);
  EXPECT_THROW(withSeed.Script(), std::logic_error);
  ScriptedGame scripted;
  scripted.Script().Script(0.5);
  EXPECT_EQ(scripted.Script().Pending(), 1u);
}

// Neither scripted nor seeded, the draws come from the operating system as
// in the real program: two games draw apart.
TEST(HeadlessGameTest, WithoutASeedOrDrawsTheOperatingSystemSeedsTheGame) {
  HeadlessGame first, second;
  EXPECT_NE(first.random.NextRandom(), second.random.NextRandom());
}

// The reels drawn or not (the simulator draws nothing), a seed plays the
// same games: every step of a spin takes its blur picture from the
// generator either way.
std::vector<std::string> AutoPlayedWith(bool drawReels) {
  MemoryRecordLog history;
  HeadlessOptions o;
  o.seed = 77;
  o.drawReels = drawReels;
  o.history = &history;
  HeadlessGame g(o);
  g.Start();
  g.Run(50);
  EXPECT_TRUE(g.game.AddCredits(10000));
  g.mainWindow.FlowControls().lineButtons[5].Click();  // 9 lines, and a game at once
  StartAutoPlay(g);
  EXPECT_TRUE(g.RunUntil([&] { return history.Records().size() >= 12; }, 1e8));
  g.mainWindow.FlowControls().autoPlayButton.Click();
  EXPECT_TRUE(g.RunUntilIdle());
  return history.Records();
}

TEST(DrawingTest, ASeedPlaysTheSameGamesWithTheReelsDrawnOrNot) {
  const std::vector<std::string> drawn = AutoPlayedWith(true);
  EXPECT_GE(drawn.size(), 12u);
  EXPECT_EQ(drawn, AutoPlayedWith(false));
}

}  // namespace
}  // namespace tindora
