// The double-up with the whole game: the win leaves the main window, comes
// back through the count-up, and nothing else happens while it is out.
#include <random>

#include "gamble/cards.h"
#include "platform/picture_catalogue.h"
#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

class DoubleUpGameTest : public GameFixture {
 protected:
  explicit DoubleUpGameTest(HeadlessOptions options = {})
      : GameFixture(options) {}

  doubleUp& screen() { return g.gamble.screen; }
  void Deal(int card) { g.script().Script((card + 0.5) / 4); }
  // A paid game at 1 on one line that wins 2, settled with the double-up
  // offered.
  void WinTwo() {
    PlayAt(1, 1, kTwoNines);
    ASSERT_TRUE(g.RunUntil([&] { return controls().cmdDoubleUp.Visible(); }, 10000));
    ASSERT_EQ(state().DoubUpStake, 2);
  }
  bool Settled() { return !screen().Visible() || screen().back.Visible(); }
  void Gamble(Button& button, int card) {
    Deal(card);
    button.Click();
    ASSERT_TRUE(g.RunUntil([&] { return Settled(); }, 5000));
  }
  std::int64_t M(const char* key) { return std::stoll(Meter(key)); }
};

TEST_F(DoubleUpGameTest, TakingTheWinAtOnceHandsBackTheStake) {
  PutIn(100);
  WinTwo();
  ASSERT_TRUE(g.RunUntilIdle());
  EXPECT_EQ(game().ScoredMeter(), 2);

  controls().cmdDoubleUp.Click();
  EXPECT_TRUE(screen().Visible());
  EXPECT_EQ(screen().Presenter(), &g.presenter);
  EXPECT_TRUE(g.form.GambleOpen());
  EXPECT_EQ(game().ScoredMeter(), 0);
  EXPECT_EQ(controls().lblWonValue.Caption(), "2");
  EXPECT_EQ(screen().amountBet.Caption(), "2");
  EXPECT_FALSE(controls().cmdDoubleUp.Visible());
  EXPECT_EQ(state().DoubUpStake, 0);

  screen().back.Click();
  EXPECT_FALSE(screen().Visible());
  EXPECT_FALSE(g.form.GambleOpen());
  EXPECT_TRUE(g.form.Visible());
  ASSERT_TRUE(g.RunUntilIdle());
  EXPECT_EQ(game().ScoredMeter(), 2);
  EXPECT_EQ(controls().lblWonValue.Caption(), "2");

  // The next game collects it as any win.
  PlayAt(1, 1, kPlain);
  EXPECT_EQ(game().PlayedMeter(), 100);
  EXPECT_EQ(Meter("CredWon"), "2");
}

TEST_F(DoubleUpGameTest, ALostGambleLeavesNothingToCollect) {
  PutIn(100);
  WinTwo();
  controls().cmdDoubleUp.Click();
  Gamble(screen().black, kHearts);
  EXPECT_EQ(screen().amountBet.Caption(), "0");
  EXPECT_EQ(g.sound.played.back().fileName, kGambleLoseSound);
  EXPECT_TRUE(g.sound.played.back().fallBackToDefault);
  EXPECT_FALSE(screen().Visible());
  EXPECT_EQ(controls().lblWonValue.Caption(), "0");
  ASSERT_TRUE(g.RunUntilIdle());
  EXPECT_EQ(game().ScoredMeter(), 0);

  PlayAt(1, 1, kPlain);
  EXPECT_EQ(game().PlayedMeter(), 98);
  EXPECT_EQ(Meter("CredWon"), "0");
}

TEST_F(DoubleUpGameTest, WhileTheGambleHasTheWinTheMainWindowTakesNoInputAndNoGameStarts) {
  int menus = 0, scoreCards = 0;
  g.form.showPlayerMenu = [&] { ++menus; };
  g.form.showScoreCard = [&] { ++scoreCards; };
  PutIn(100);
  g.ScriptRest(1, kTwoNines);
  controls().AutoPlay.Click();
  ASSERT_TRUE(g.RunUntil([&] { return controls().cmdDoubleUp.Visible(); }, 10000));
  controls().cmdDoubleUp.Click();

  // Auto play is on and the count-up ends, but no game starts and the win
  // stays with the gamble.
  const std::string games = GamesPlayed();
  g.Run(10000);
  EXPECT_EQ(GamesPlayed(), games);
  EXPECT_EQ(game().PlayedMeter(), 99);
  EXPECT_EQ(controls().lblWonValue.Caption(), "2");
  EXPECT_EQ(Meter("CredWon"), "0");

  for (int i = 1; i <= 5; ++i) {
    controls().cmdBet[i].Click();
    controls().cmdPlayLines[i].Click();
  }
  g.form.Command2.Click();
  g.form.cmdScoreCard.Click();
  controls().AutoPlay.Click();
  g.form.QuitCommand.Click();
  g.Run(1000);
  EXPECT_EQ(state().BetPerLine, 1);
  EXPECT_EQ(state().LinesPlayed, 1);
  EXPECT_TRUE(state().AutoPlayOn);
  EXPECT_EQ(menus, 0);
  EXPECT_EQ(scoreCards, 0);
  EXPECT_FALSE(g.program.ended);
  EXPECT_TRUE(g.form.Loaded());
  EXPECT_EQ(GamesPlayed(), games);
  EXPECT_EQ(game().PlayedMeter(), 99);

  // The gamble goes on undisturbed; after the win is taken, auto play goes
  // on by itself and collects it.
  Gamble(screen().spade, kSpades);
  EXPECT_EQ(screen().amountBet.Caption(), "8");
  EXPECT_EQ(GamesPlayed(), games);
  screen().back.Click();
  ASSERT_TRUE(g.RunUntil([&] { return GamesPlayed() != games; }, 5000));
  EXPECT_EQ(game().PlayedMeter(), 99 + 8 - 1);
  EXPECT_EQ(Meter("CredWon"), "8");
}

class DoubleUpSessionTest : public DoubleUpGameTest {
 protected:
  DoubleUpSessionTest() : DoubleUpGameTest(Options()) {}
  static HeadlessOptions Options() {
    HeadlessOptions o;
    o.seed = 4417;
    o.drawReels = false;
    return o;
  }
};

TEST_F(DoubleUpSessionTest, DoubleUpsInAutoPlayedSessionsBalanceTheMeters) {
  g.form.showPlayerMenu = [&] { PutIn(200); };
  controls().cmdPlayLines[3].Click();  // 5 lines
  std::mt19937 player(11);
  Button* choices[] = {&screen().spade, &screen().club,  &screen().heart, &screen().diamond,
                       &screen().red,   &screen().black, &screen().back};
  int doubleUps = 0, gambles = 0, lost = 0;
  while (doubleUps < 60) {
    ASSERT_TRUE(g.RunUntil(
        [&] {
          if (!state().AutoPlayOn) controls().AutoPlay.Click();
          return controls().cmdDoubleUp.Visible();
        },
        1e7));
    controls().cmdDoubleUp.Click();
    ++doubleUps;
    const std::string games = GamesPlayed();
    while (screen().Visible()) {
      Button& choice = *choices[std::uniform_int_distribution<int>(0, 6)(player)];
      choice.Click();
      if (&choice == &screen().back) break;
      ++gambles;
      ASSERT_TRUE(g.RunUntil([&] { return Settled(); }, 5000));
      lost += screen().amountBet.Caption() == "0";
    }
    EXPECT_EQ(GamesPlayed(), games);
  }
  EXPECT_GT(gambles, doubleUps);
  EXPECT_GT(lost, 0);

  controls().AutoPlay.Click();
  ASSERT_FALSE(state().AutoPlayOn);
  ASSERT_TRUE(g.RunUntilIdle());
  g.form.QuitCommand.Click();
  EXPECT_TRUE(g.program.ended);
  EXPECT_EQ(M("CredIn") - M("CredOut") - M("CredPlayed") + M("CredWon"), 0);
  EXPECT_GT(M("CredWon"), 0);
}

}  // namespace
}  // namespace tindora
