// The double-up with the whole game: the win leaves the main window, comes
// back through the count-up, and nothing else happens while it is out.
#include <random>

#include "engine/card_bet.h"
#include "platform/picture_catalogue.h"
#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

class DoubleUpGameTest : public GameFixture {
 protected:
  explicit DoubleUpGameTest(HeadlessOptions options = {}) : GameFixture(options) {}

  DoubleUpScreen& Screen() { return g.gamble; }
  // A card index becomes the middle of its quarter of the scripted fraction: card 2 gives (2 +
  // 0.5) / 4 = 0.625, well inside that card's share.
  void Deal(int card) { g.Script().Script((card + 0.5) / 4); }
  // A paid game at 1 on one line that wins 2, settled with the double-up
  // offered.
  void WinTwo() {
    PlayAt(1, 1, kTwoNines);
    ASSERT_TRUE(g.RunUntil([&] { return Controls().doubleUpButton.Visible(); }, 10000));
    ASSERT_EQ(TheGame().Money().State().doubleUpOffer, 2);
  }
  // A lost bet closes the screen, and a won one offers Take Win again, so either one means the
  // card bet has been settled.
  bool Settled() { return !Screen().Visible() || Screen().takeWinButton.Visible(); }
  void Gamble(Button& button, int card) {
    Deal(card);
    button.Click();
    ASSERT_TRUE(g.RunUntil([&] { return Settled(); }, 5000));
  }
  // Parses a meter's text as a number, so that meters can be added and subtracted.
  std::int64_t M(const char* key) { return std::stoll(Meter(key)); }
};

TEST_F(DoubleUpGameTest, TakingTheWinAtOnceHandsBackTheStake) {
  PutIn(100);
  WinTwo();
  // Lets the count-up finish, so the 2 sits in the scored meter before it is gambled.
  ASSERT_TRUE(g.RunUntilIdle());
  EXPECT_EQ(TheGame().ScoredMeter(), 2);

  Controls().doubleUpButton.Click();
  EXPECT_TRUE(Screen().Visible());
  EXPECT_EQ(g.presenter.stack.back(), &Screen());  // on top of the scene
  EXPECT_TRUE((g.game.CurrentPhase() == Phase::Gambling));
  // Opening the gamble moves the win out of the scored meter and clears the offer, so the win
  // cannot be counted twice.
  EXPECT_EQ(TheGame().ScoredMeter(), 0);
  EXPECT_EQ(Controls().wonValueLabel.Caption(), "2");
  EXPECT_EQ(Screen().amountLabel.Caption(), "2");
  EXPECT_FALSE(Controls().doubleUpButton.Visible());
  EXPECT_EQ(TheGame().Money().State().doubleUpOffer, 0);

  Screen().takeWinButton.Click();
  EXPECT_FALSE(Screen().Visible());
  EXPECT_FALSE((g.game.CurrentPhase() == Phase::Gambling));
  EXPECT_TRUE(g.mainWindow.Visible());
  ASSERT_TRUE(g.RunUntilIdle());
  EXPECT_EQ(TheGame().ScoredMeter(), 2);
  EXPECT_EQ(Controls().wonValueLabel.Caption(), "2");

  // The next game collects it as any win.
  PlayAt(1, 1, kPlain);
  // 100 put in, less 1 staked on the winning game, plus the 2 collected, less 1 staked on this
  // game, gives 100.
  EXPECT_EQ(TheGame().PlayedMeter(), 100);
  EXPECT_EQ(Meter("CredWon"), "2");
}

TEST_F(DoubleUpGameTest, ALostGambleLeavesNothingToCollect) {
  PutIn(100);
  WinTwo();
  Controls().doubleUpButton.Click();
  Gamble(Screen().blackButton, kHearts);
  EXPECT_EQ(Screen().amountLabel.Caption(), "0");
  EXPECT_EQ(g.sound.played.back().fileName, kGambleLoseSound);
  EXPECT_TRUE(g.sound.played.back().fallBackToDefault);
  EXPECT_FALSE(Screen().Visible());
  EXPECT_EQ(Controls().wonValueLabel.Caption(), "0");
  ASSERT_TRUE(g.RunUntilIdle());
  EXPECT_EQ(TheGame().ScoredMeter(), 0);

  PlayAt(1, 1, kPlain);
  // 100 less two stakes of 1 gives 98, because the lost win is never collected.
  EXPECT_EQ(TheGame().PlayedMeter(), 98);
  EXPECT_EQ(Meter("CredWon"), "0");
}

TEST_F(DoubleUpGameTest, WhileTheGambleHasTheWinTheMainWindowTakesNoInputAndNoGameStarts) {
  PutIn(100);
  g.ScriptRest(1, kTwoNines);
  StartAutoPlay(g);
  ASSERT_TRUE(g.RunUntil([&] { return Controls().doubleUpButton.Visible(); }, 10000));
  Controls().doubleUpButton.Click();

  // Auto play is on and the count-up ends, but no game starts and the win
  // stays with the gamble.
  const std::string games = GamesPlayed();
  g.Run(10000);
  EXPECT_EQ(GamesPlayed(), games);
  // 100 less the first game's stake; the 2 is still out with the gamble.
  EXPECT_EQ(TheGame().PlayedMeter(), 99);
  EXPECT_EQ(Controls().wonValueLabel.Caption(), "2");
  EXPECT_EQ(Meter("CredWon"), "0");

  // Each bet and line button is clicked, yet the state stays at 1 and 1, so the main window
  // ignored every click.
  for (int i = 1; i <= 5; ++i) {
    Controls().betButtons[i].Click();
    Controls().lineButtons[i].Click();
  }
  g.MainControl("menuButton").Click();
  g.MainControl("scoreCardButton").Click();
  Controls().autoPlayButton.Click();
  g.MainControl("quitButton").Click();
  g.Run(1000);
  EXPECT_EQ(State().betPerLine, 1);
  EXPECT_EQ(State().linesPlayed, 1);
  EXPECT_TRUE(State().autoPlayOn);
  EXPECT_FALSE(g.menu.Loaded());
  EXPECT_EQ(g.scoreCard.Card(), nullptr);
  EXPECT_FALSE(g.program.ended);
  EXPECT_TRUE(g.mainWindow.Loaded());
  EXPECT_EQ(GamesPlayed(), games);
  EXPECT_EQ(TheGame().PlayedMeter(), 99);

  // The gamble goes on undisturbed; after the win is taken, auto play goes
  // on by itself and collects it.
  Gamble(Screen().spadeButton, kSpades);
  // A correct suit multiplies the amount by four, so 2 becomes 8.
  EXPECT_EQ(Screen().amountLabel.Caption(), "8");
  EXPECT_EQ(GamesPlayed(), games);
  Screen().takeWinButton.Click();
  ASSERT_TRUE(g.RunUntil([&] { return GamesPlayed() != games; }, 5000));
  // The auto-played game collects the 8 and stakes 1.
  EXPECT_EQ(TheGame().PlayedMeter(), 99 + 8 - 1);
  EXPECT_EQ(Meter("CredWon"), "8");
}

class DoubleUpSessionTest : public DoubleUpGameTest {
 protected:
  DoubleUpSessionTest() : DoubleUpGameTest(Options()) {}
  static HeadlessOptions Options() {
    HeadlessOptions o;
    // The fixed seed makes the game's draws the same in every run, so the session repeats exactly.
    o.seed = 4417;
    o.drawReels = false;
    return o;
  }
};

TEST_F(DoubleUpSessionTest, DoubleUpsInAutoPlayedSessionsBalanceTheMeters) {
  Controls().lineButtons[3].Click();  // 5 lines
  // The player's clicks come from a generator of their own, so they repeat independently of the
  // game's seed.
  std::mt19937 player(11);
  Button* choices[] = {&Screen().spadeButton,   &Screen().clubButton, &Screen().heartButton,
                       &Screen().diamondButton, &Screen().redButton,  &Screen().blackButton,
                       &Screen().takeWinButton};
  int doubleUps = 0, gambles = 0, lost = 0;
  while (doubleUps < 60) {
    ASSERT_TRUE(g.RunUntil(
        [&] {
          AnswerTheMenu();  // the balance ran short
          if (!State().autoPlayOn) StartAutoPlay(g);
          return Controls().doubleUpButton.Visible();
        },
        1e7));
    Controls().doubleUpButton.Click();
    ++doubleUps;
    const std::string games = GamesPlayed();
    while (Screen().Visible()) {
      // The choice is uniform over all seven buttons, so Take Win ends a chain about one time in
      // seven.
      Button& choice = *choices[std::uniform_int_distribution<int>(0, 6)(player)];
      choice.Click();
      // Take Win places no bet, so it is not counted as a gamble.
      if (&choice == &Screen().takeWinButton) break;
      ++gambles;
      ASSERT_TRUE(g.RunUntil([&] { return Settled(); }, 5000));
      lost += Screen().amountLabel.Caption() == "0";
    }
    // No game may start while the gamble holds the win.
    EXPECT_EQ(GamesPlayed(), games);
  }
  // More gambles than double-ups shows that won bets were gambled again.
  EXPECT_GT(gambles, doubleUps);
  EXPECT_GT(lost, 0);

  // Auto play is stopped and left idle before quitting, so no game is still in progress when the
  // meters are read.
  Controls().autoPlayButton.Click();
  ASSERT_FALSE(State().autoPlayOn);
  ASSERT_TRUE(g.RunUntilIdle());
  g.MainControl("quitButton").Click();
  EXPECT_TRUE(g.program.ended);
  // After the quit pays out, credits put in, less those paid out and those played, plus those won,
  // must leave nothing behind.
  EXPECT_EQ(M("CredIn") - M("CredOut") - M("CredPlayed") + M("CredWon"), 0);
  EXPECT_GT(M("CredWon"), 0);
}

}  // namespace
}  // namespace tindora
