// The history of the whole game: every paid and free game and its gambles
// recorded as played, each record re-evaluating to its wins, and the
// history screen showing them without changing anything.
#include "engine/game_history.h"
#include "engine/card_bet.h"
#include "tests/ui/game_fixture.h"
#include "ui/history_screen.h"

namespace tindora {
namespace {

class HistoryTest : public GameFixture {
 protected:
  void Settle() { ASSERT_TRUE(g.RunUntilIdle()); }
  void PlayFree(const std::array<int, 6>& stops) {
    ASSERT_TRUE(Controls().playFreeGamesButton.Visible());
    g.ScriptRest(1, stops);
    Controls().playFreeGamesButton.Click();
    Settle();
  }
  // Two nines on line 1 at 1, gambled on red: hearts, won 4.
  void WinAndGamble() {
    PlayAt(1, 1, kTwoNines);
    ASSERT_TRUE(g.RunUntil([&] { return Controls().doubleUpButton.Visible(); }, 10000));
    Settle();
    Controls().doubleUpButton.Click();
    g.Script().Script((kHearts + 0.5) / 4);
    g.gamble.redButton.Click();
    ASSERT_TRUE(g.RunUntil([&] { return g.gamble.takeWinButton.Visible(); }, 5000));
    g.gamble.takeWinButton.Click();
    Settle();
  }
  const std::deque<PlayedGame>& Games() { return TheGame().History().Games(); }
  HistoryScreen& Screen() { return g.history; }
};

TEST_F(HistoryTest, EveryGameIsRecordedAsPlayedAndReEvaluatesToItsWins) {
  PutIn(1000);
  WinAndGamble();
  PlayAt(1, 1, kPlain);
  Settle();
  PlayAt(1, 1, kScattersOn123);
  Settle();
  PlayFree(kPlain);
  for (int free = 2; free <= 3; ++free) {
    // The series' next games start by themselves.
    g.ScriptRest(1, kPlain);
    ASSERT_TRUE(g.RunUntil([&] { return !ReadyForPlay(TheGame()); }, 10000));
    Settle();
  }
  ASSERT_EQ(Games().size(), 6u);
  const PlayedGame& first = Games()[0];
  EXPECT_EQ(first.number, 1);
  EXPECT_FALSE(first.free);
  EXPECT_EQ(first.linesPlayed, 1);
  EXPECT_EQ(first.betPerLine, 1);
  EXPECT_EQ(first.rowOrder, 1);
  for (int reel = 1; reel <= kReels; ++reel) EXPECT_EQ(first.stops[reel], kTwoNines[reel]);
  EXPECT_EQ(first.lineWins[1], 2);
  EXPECT_EQ(first.win, 2);
  EXPECT_EQ(first.balanceBefore, 1000);
  EXPECT_EQ(first.balanceAfter, 1001);
  ASSERT_EQ(first.gambles.size(), 1u);
  EXPECT_EQ(first.gambles[0], (GambleBet{"red", "hearts", true, 1003, 1}));
  EXPECT_EQ(Games()[1].balanceBefore, 1003);
  EXPECT_EQ(Games()[1].win, 0);
  EXPECT_TRUE(Games()[2].armed);
  EXPECT_EQ(Games()[2].freeGamesLeft, 3);
  for (int i = 3; i < 6; ++i) {
    EXPECT_TRUE(Games()[i].free);
    EXPECT_EQ(Games()[i].freeGamesLeft, 5 - i);
    EXPECT_EQ(Games()[i].number, i + 1);
  }
  // The last game's record and the game's own final state agree.
  EXPECT_EQ(Games().back().FinalBalance(), TheGame().PlayedMeter() + TheGame().LastWin());
  EXPECT_EQ(GamesPlayed(), " 6");

  for (const PlayedGame& game : Games()) {
    SCOPED_TRACE("game " + std::to_string(game.number));
    const Evaluation e = EvaluateReels(EvaluationInputOf(game));
    EXPECT_EQ(e.lineWins, game.lineWins);
    EXPECT_EQ(e.lineBelowScatter, game.lineBelowScatter);
    EXPECT_EQ(e.scatterCount, game.scatters);
    EXPECT_EQ(e.freeGamesAwarded, game.armed);
    EXPECT_EQ(e.gameWin, game.win);
  }
}

TEST_F(HistoryTest, TheScreenShowsOneGameAtATimeNewestFirstAndChangesNothing) {
  PutIn(1000);
  WinAndGamble();
  PlayAt(1, 1, kPlain);
  Settle();
  const std::string meters = Meter("CredPlayed") + Meter("CredWon") + GamesPlayed();
  const std::string balance = Controls().playedMeterLabel.Caption();

  g.menu.Open();
  g.menu.historyButton.Click();
  EXPECT_FALSE(g.menu.Visible());
  ASSERT_TRUE(Screen().Visible());
  EXPECT_TRUE(Screen().Modal());
  EXPECT_EQ(Screen().titleLabel.Caption(), "Game History - 1 of 2");
  EXPECT_EQ(Screen().gameLabel.Caption().substr(0, 7), "Game 2 ");
  EXPECT_EQ(Screen().winsLabel.Caption(), "No win");
  EXPECT_FALSE(Screen().nextButton.Enabled());

  // The main window takes no input meanwhile.
  Controls().betButtons[1].Click();
  Controls().autoPlayButton.Click();
  g.MainControl("menuButton").Click();
  g.Run(2000);
  EXPECT_TRUE(ReadyForPlay(TheGame()));
  EXPECT_FALSE(State().autoPlayOn);
  EXPECT_FALSE(g.menu.Visible());

  Screen().previousButton.Click();
  EXPECT_EQ(Screen().titleLabel.Caption(), "Game History - 2 of 2");
  EXPECT_EQ(Screen().gameLabel.Caption().substr(0, 7), "Game 1 ");
  EXPECT_NE(Screen().gameLabel.Caption().find("1 line at 1"), std::string::npos);
  EXPECT_EQ(Screen().seriesLabel.Caption(), "Paid game");
  EXPECT_EQ(Screen().winsLabel.Caption(), "Won 2: line 1 pays 2");
  EXPECT_EQ(Screen().gambleLabel.Caption(), "Gamble: red, drew hearts, won");
  EXPECT_EQ(Screen().balanceLabel.Caption(), "Credits before 1000, after 1003");
  EXPECT_FALSE(Screen().previousButton.Enabled());
  Screen().previousButton.Click();
  EXPECT_EQ(Screen().Shown(), 1u);
  Screen().nextButton.Click();
  EXPECT_EQ(Screen().Shown(), 0u);

  Screen().closeButton.Click();
  EXPECT_FALSE(Screen().Visible());
  EXPECT_EQ(Meter("CredPlayed") + Meter("CredWon") + GamesPlayed(), meters);
  EXPECT_EQ(Controls().playedMeterLabel.Caption(), balance);
  EXPECT_EQ(Games().size(), 2u);
  PlayAt(1, 1, kPlain);
  EXPECT_FALSE(ReadyForPlay(TheGame()));
}

// The keys: H opens it from the main window, it takes every key while it
// shows (Space plays nothing), the arrows step, Escape closes.
TEST_F(HistoryTest, KeysOpenStepAndCloseItAndNoKeyReachesTheGameBehind) {
  PutIn(1000);
  PlayAt(1, 1, kTwoNines);
  Settle();
  PlayAt(1, 1, kPlain);
  Settle();
  EXPECT_EQ(g.Press(Key::H), KeyOutcome::Taken);
  ASSERT_TRUE(Screen().Visible());
  EXPECT_EQ(g.Press(Key::Space), KeyOutcome::Taken);
  EXPECT_EQ(g.Press(Key::F11), KeyOutcome::Taken);
  g.Run(1000);
  EXPECT_TRUE(ReadyForPlay(TheGame()));
  EXPECT_EQ(GamesPlayed(), " 2");
  g.Press(Key::Left);
  EXPECT_EQ(Screen().Shown(), 1u);
  g.Press(Key::Right);
  EXPECT_EQ(Screen().Shown(), 0u);
  g.Press(Key::Escape);
  EXPECT_FALSE(Screen().Visible());
  g.Press(Key::H);
  g.Press(Key::H);  // H opens it and closes it
  EXPECT_FALSE(Screen().Visible());
}

// The screen draws the reels exactly as the game left them after its spin,
// with the same win line.
TEST_F(HistoryTest, TheReelsAndTheWinLineAreThePixelsTheGameShowed) {
  PutIn(1000);
  PlayAt(1, 1, kTwoNines);
  Settle();
  ASSERT_TRUE(g.mainWindow.Lines().Shown(1));
  const PixelCanvas shown = *Controls().reelWindow.Surface();
  PlayAt(1, 3, kPlain);
  Settle();

  ASSERT_TRUE(g.mainWindow.HistoryClick());
  Screen().previousButton.Click();
  const PixelCanvas& recalled = *Screen().reelsBox.Surface();
  ASSERT_EQ(recalled.Width(), shown.Width());
  ASSERT_EQ(recalled.Height(), shown.Height());
  int differing = 0;
  for (int y = 0; y < shown.Height(); ++y)
    for (int x = 0; x < shown.Width(); ++x)
      differing += !(recalled.Pixel(x, y) == shown.Pixel(x, y));
  EXPECT_EQ(differing, 0);
  // The line runs along the middle row; the newer game has none.
  EXPECT_EQ(recalled.Pixel(364, 192), LineColour(1));
  Screen().nextButton.Click();
  EXPECT_FALSE(recalled.Pixel(364, 192) == LineColour(1));
}

TEST_F(HistoryTest, WithNoGamesTheScreenSaysSo) {
  ASSERT_TRUE(g.mainWindow.HistoryClick());
  EXPECT_EQ(Screen().gameLabel.Caption(), "No games played yet");
  EXPECT_FALSE(Screen().previousButton.Enabled());
  EXPECT_FALSE(Screen().nextButton.Enabled());
}

// What the balance line says in each game type: the credits held in
// Credits, what the game played and won (its gambles settled) in Percent.
TEST(HistoryBalance, NamesWhatItShowsInEachGameType) {
  struct Case {
    const char* name;
    bool free;
    std::int64_t win, before, after;
    std::vector<std::int64_t> gambledTo;  // the balance after each bet
    const char* credits;
    const char* percent;
  } cases[] = {
      {"a lost game", false, 0, 50, 32, {}, "Credits before 50, after 32", "Played 18, won 0"},
      {"a win gambled up",
       false,
       2,
       1000,
       1001,
       {1003},
       "Credits before 1000, after 1003",
       "Played 18, won 4"},
      {"a win gambled away",
       false,
       2,
       1000,
       1001,
       {999},
       "Credits before 1000, after 999",
       "Played 18, won 0"},
      {"a free game", true, 10, 60, 70, {}, "Credits before 60, after 70", "Played 0, won 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayedGame g;
    g.free = c.free;
    g.linesPlayed = 9;
    g.betPerLine = 2;
    g.win = c.win;
    g.balanceBefore = c.before;
    g.balanceAfter = c.after;
    for (std::int64_t to : c.gambledTo)
      g.gambles.push_back(GambleBet{"red", "hearts", true, to, 1});
    EXPECT_EQ(BalanceText(g, false), c.credits);
    EXPECT_EQ(BalanceText(g, true), c.percent);
  }
}

}  // namespace
}  // namespace tindora
