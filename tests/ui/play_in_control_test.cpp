// Playing in control: the session line, the reality check that holds the
// game until it is answered, and "Returned" for a return of no more than the
// stake.
#include "engine/card_bet.h"
#include "engine/play_preferences.h"
#include "engine/reel_windows.h"
#include "engine/strips.h"
#include "platform/preferences.h"
#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

// One minute in milliseconds, the unit that Run and RunUntil take.
constexpr double kMinute = 60'000;
constexpr int kCappuccino = 14;

// The resting stop of reel 1 that shows `symbol` in the middle row (line 1)
// under row order 1; reels 2 to 5 as kPlain show nothing that joins it.
int StopShowingOnLineOne(int symbol) {
  // Scans reel 1's stops from 1 up to its strip length inclusive and returns the first one whose
  // window has the symbol at that position.
  for (int stop = 1; stop <= kStripLengths[1]; ++stop)
    if (kReelWindows.rows[1][stop][1][2] == symbol) return stop;
  // ADD_FAILURE marks the test failed but does not stop it, so a stop of 1 is returned and the
  // caller goes on.
  ADD_FAILURE() << "no stop shows symbol " << symbol;
  return 1;
}

class PlayInControlTest : public GameFixture {
 protected:
  RealityCheckScreen& Check() { return g.realityCheck; }
  // GamesPlayed is text; it is parsed so counts can be compared and incremented.
  int Games() { return std::stoi(GamesPlayed()); }
  // Plays one game on one line at bet 1 that comes to rest on kPlain.
  void PlayPlain() { PlayAt(1, 1, kPlain); }
  // Advances the game until the reality check is visible or limitMs has passed, and returns
  // whether it showed.
  bool RunUntilCheck(double limitMs) {
    return g.RunUntil([this] { return Check().Visible(); }, limitMs);
  }
};

// The net follows stake and win: a plain game at bet 1 gives -1, then a win of 2 on a stake of 1
// brings it back to 0. The time reads hours:minutes, so 12 minutes is 0:12 and 60 more is 1:12.
TEST_F(PlayInControlTest, TheSessionLineTellsTimeAndNetBesideTheCounters) {
  GameControls& c = Controls();
  EXPECT_EQ(c.sessionTimeLabel.Caption(), "Session 0:00");
  EXPECT_EQ(c.sessionNetLabel.Caption(), "net 0");
  PutIn(100);
  PlayPlain();
  ASSERT_TRUE(g.RunUntilIdle());
  EXPECT_EQ(c.sessionNetLabel.Caption(), "net -1");
  PlayAt(1, 1, kTwoNines);  // 2 on line 1
  ASSERT_TRUE(g.RunUntilIdle());
  EXPECT_EQ(c.sessionNetLabel.Caption(), "net 0");
  g.Run(12 * kMinute);
  EXPECT_EQ(c.sessionTimeLabel.Caption(), "Session 0:12");
  g.Run(60 * kMinute);
  EXPECT_EQ(c.sessionTimeLabel.Caption(), "Session 1:12");

  // Small, in the counters' colours, and clear of every other control.
  for (const Label* line : {&c.sessionTimeLabel, &c.sessionNetLabel}) {
    EXPECT_TRUE(line->ShownOnScreen()) << line->Name();
    EXPECT_TRUE(line->transparent);
    const Rect r = line->WindowRect();
    EXPECT_GE(r.x, 340);
    EXPECT_LE(r.x + r.w, 449);  // the counters' column
    for (const Control* other : g.mainWindow.Controls()) {
      if (other == line || other == &g.MainControl("gameArea")) continue;
      const Rect o = other->WindowRect();
      // Two rectangles are apart when one lies wholly to the left, right, above or below the
      // other; because the tests use >=, touching edges count as apart.
      const bool apart =
          o.x >= r.x + r.w || r.x >= o.x + o.w || o.y >= r.y + r.h || r.y >= o.y + o.h;
      EXPECT_TRUE(apart) << line->Name() << " meets " << other->Name();
    }
  }
  EXPECT_EQ(c.sessionTimeLabel.foreColour, (Rgb{255, 255, 0}));
  EXPECT_EQ(c.sessionNetLabel.foreColour, (Rgb{255, 255, 255}));
}

// With a 15-minute check and play started 200 ms before it is due, the check falls during the
// spin. It must not appear until the count-up has finished and the phase is settled, and its
// message then reports stake 1, win 2, net +1.
TEST_F(PlayInControlTest, ACheckDueDuringASpinWaitsForTheSettlementAndTheCountUp) {
  PutIn(100);
  g.mainWindow.SetRealityCheck(15);
  EXPECT_EQ(g.store.ReadSetting("Preferences", "play", "RealityCheck", ""), "15");
  g.Run(15 * kMinute - 200);
  ASSERT_FALSE(Check().Visible());
  PlayAt(1, 1, kTwoNines);
  // Due while the reels turn: nothing shows until the win is in.
  ASSERT_TRUE(RunUntilCheck(10'000));
  EXPECT_EQ(State().countUpLeft, 0);
  EXPECT_EQ(TheGame().LastWin(), 2);
  EXPECT_FALSE(Unsettled(TheGame().CurrentPhase()));
  EXPECT_EQ(Check().messageLabel.Caption(), "You have played 15 minutes. Staked 1, won 2, net +1.");
  // Over the middle of the game area.
  EXPECT_EQ(Check().Left(), (800 - RealityCheckScreen::kWidth) / 2);
  EXPECT_EQ(Check().Top(), (600 - RealityCheckScreen::kHeight) / 2);
}

TEST_F(PlayInControlTest, TheCheckStopsAutoPlayAndHoldsEveryInputUntilAnswered) {
  PutIn(1000);
  g.mainWindow.SetRealityCheck(15);
  StartAutoPlay(g);
  ASSERT_TRUE(State().autoPlayOn);
  ASSERT_TRUE(RunUntilCheck(16 * kMinute));
  EXPECT_FALSE(State().autoPlayOn);
  EXPECT_EQ(Controls().autoPlayButton.Picture(), "autoplay");
  const int games = Games();
  const std::int64_t balance = TheGame().PlayedMeter();

  struct Try {
    const char* what;
    std::function<void()> act;
  };
  // Each of these inputs is tried in turn while the check is showing. After three seconds nothing
  // may have moved: the game count, the played meter, auto play, the menu, the line count of 1 and
  // the program's running state must all be as before.
  const Try tries[] = {
      {"a bet", [&] { Controls().betButtons[1].Click(); }},
      {"the keyboard's play", [&] { g.Press(Key::Space); }},
      {"a bet asked of the game", [&] { TheGame().ChooseBet(1); }},
      {"auto play", [&] { Controls().autoPlayButton.Click(); }},
      {"auto play's key", [&] { g.Press(Key::A); }},
      {"lines", [&] { Controls().lineButtons[5].Click(); }},
      {"the menu", [&] { g.mainWindow.MenuClick(); }},
      {"the menu's key", [&] { g.Press(Key::P); }},
      {"the score card", [&] { g.mainWindow.ScoreCardClick(); }},
      {"the main window's Quit", [&] { g.mainWindow.QuitClick(); }},
  };
  for (const Try& t : tries) {
    t.act();
    g.Run(3000);
    EXPECT_TRUE(Check().Visible()) << t.what;
    EXPECT_EQ(Games(), games) << t.what;
    EXPECT_EQ(TheGame().PlayedMeter(), balance) << t.what;
    EXPECT_FALSE(State().autoPlayOn) << t.what;
    EXPECT_FALSE(g.menu.Visible()) << t.what;
    EXPECT_EQ(State().linesPlayed, 1) << t.what;
    EXPECT_FALSE(g.program.ended) << t.what;
  }

  // Continue: play goes on, and the next check is an interval later.
  g.Press(Key::C);
  EXPECT_FALSE(Check().Visible());
  PlayPlain();
  EXPECT_EQ(Games(), games + 1);
  ASSERT_TRUE(g.RunUntilIdle());
  // The check was answered just before this game, so 14 minutes later it is not yet due; it shows
  // within the next 2 minutes, which puts the next check a 15-minute interval after the answer.
  g.Run(14 * kMinute);
  EXPECT_FALSE(Check().Visible());
  ASSERT_TRUE(RunUntilCheck(2 * kMinute));
}

// H opens history on top of the check, and Escape closes history while leaving the check in place.
// Play is refused until Enter answers the check, and after that a game counts again.
TEST_F(PlayInControlTest, HistoryOpensOverTheCheckWhichWaitsBeneathIt) {
  PutIn(100);
  PlayPlain();
  ASSERT_TRUE(g.RunUntilIdle());
  g.mainWindow.SetRealityCheck(30);
  ASSERT_TRUE(RunUntilCheck(31 * kMinute));
  g.Press(Key::H);
  ASSERT_TRUE(g.history.Visible());
  EXPECT_EQ(g.history.gameLabel.Caption().substr(0, 6), "Game 1");
  g.Press(Key::Escape);
  EXPECT_FALSE(g.history.Visible());
  EXPECT_TRUE(Check().Visible());
  const int games = Games();
  PlayPlain();
  EXPECT_EQ(Games(), games);
  g.Press(Key::Enter);
  EXPECT_FALSE(Check().Visible());
  PlayPlain();
  EXPECT_EQ(Games(), games + 1);
}

// Q answers the check by quitting with status 0. The payout is 100 in minus the stake of 1 plus
// the win of 2, which gives 101, and it leaves the played meter at 0.
TEST_F(PlayInControlTest, QuitFromTheCheckPaysOutAsTheQuitButtonDoes) {
  PutIn(100);
  PlayAt(1, 1, kTwoNines);
  ASSERT_TRUE(g.RunUntilIdle());
  g.mainWindow.SetRealityCheck(60);
  ASSERT_TRUE(RunUntilCheck(61 * kMinute));
  g.Press(Key::Q);
  EXPECT_TRUE(g.program.ended);
  EXPECT_EQ(g.program.status, 0);
  // 100 in, 1 staked, 2 won: 101 out, the win booked as won on its way.
  EXPECT_EQ(Meter("CredOut"), "101");
  EXPECT_EQ(Meter("CredWon"), "2");
  EXPECT_EQ(TheGame().PlayedMeter(), 0);
}

TEST_F(PlayInControlTest, ACheckOffOrNotYetDueNeverShows) {
  PutIn(100);
  g.Run(120 * kMinute);  // off by default
  EXPECT_FALSE(Check().Visible());
  g.mainWindow.SetRealityCheck(15);
  // Setting 0 after 15 turns the check off, so nothing shows even after two hours, and "0" is what
  // gets stored.
  g.mainWindow.SetRealityCheck(0);
  g.Run(120 * kMinute);
  EXPECT_FALSE(Check().Visible());
  EXPECT_EQ(g.store.ReadSetting("Preferences", "play", "RealityCheck", ""), "0");
}

TEST_F(PlayInControlTest, AReturnOfNoMoreThanTheStakeIsReturnedWithoutTheWinSound) {
  const int cappuccino = StopShowingOnLineOne(kCappuccino);
  // Entry 0 is unused; entry 1 is the stop just found for reel 1, and the remaining reels all stop
  // at 5.
  const std::array<int, 6> oneCappuccino{0, cappuccino, 5, 5, 5, 5};
  struct Case {
    const char* what;
    bool showReturns;
    int lineButton;  // 1: one line, 2: three lines
    std::array<int, 6> stops;
    int relation;  // the win against the stake: -1 below, 0 equal, 1 above
    bool returned;
  };
  // The same stops give a return below the stake on three lines and equal to it on one line, which
  // the relation check below confirms. The last case shows that with the choice off, an equal
  // return still reads "Won".
  const Case cases[] = {
      {"below the stake", true, 2, oneCappuccino, -1, true},
      {"equal to the stake", true, 1, oneCappuccino, 0, true},
      {"above the stake", true, 1, kTwoNines, 1, false},
      {"equal, the choice off", false, 1, oneCappuccino, 0, false},
  };
  PutIn(1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.mainWindow.SetShowReturns(c.showReturns);
    Controls().lineButtons[c.lineButton].Click();
    // The sound count is taken before the game so that the difference belongs to this game alone.
    const int sounds = WinSounds();
    PlayAt(1, 1, c.stops);
    ASSERT_TRUE(g.RunUntilIdle());
    const std::int64_t win = TheGame().LastWin();
    const std::int64_t stake = TheGame().Stake();
    ASSERT_GT(win, 0);
    // The two comparisons give 1, 0 or -1: for example, a win of 2 on a stake of 1 gives 1 - 0 =
    // 1.
    ASSERT_EQ((win > stake) - (win < stake), c.relation) << win << " on " << stake;
    EXPECT_EQ(g.MainControl("wonCaptionLabel").Caption(), c.returned ? "Returned" : "Won");
    EXPECT_EQ(WinSounds() - sounds, c.returned ? 0 : 1);
    // Counted and drawn as any win.
    EXPECT_EQ(Controls().wonValueLabel.Caption(), PlainForm(win));
    EXPECT_TRUE(Controls().wonValueLabel.Visible());
    // The next game's start puts the caption back.
    PlayPlain();
    EXPECT_EQ(g.MainControl("wonCaptionLabel").Caption(), "Won");
    ASSERT_TRUE(g.RunUntilIdle());
  }
  // The last case switched the choice off, and that setting is kept in the store.
  EXPECT_EQ(g.store.ReadSetting("Preferences", "play", "ShowReturns", ""), "0");
}

// A return below the stake of 3 is shown as "Returned". Winning the double-up multiplies it by
// four, and the test then expects the caption "Won", with the win that is four times the return
// being above the stake.
TEST_F(PlayInControlTest, ADoubleUpThatLiftsAReturnAboveTheStakeIsWonAgain) {
  PutIn(100);
  g.mainWindow.SetShowReturns(true);
  Controls().lineButtons[2].Click();  // three lines: a stake of 3
  PlayAt(1, 1, {0, StopShowingOnLineOne(kCappuccino), 5, 5, 5, 5});
  ASSERT_TRUE(g.RunUntilIdle());
  ASSERT_EQ(g.MainControl("wonCaptionLabel").Caption(), "Returned");
  const std::int64_t win = TheGame().LastWin();
  ASSERT_LT(win, 3);  // four times it is above the stake
  Controls().doubleUpButton.Click();
  DoubleUpScreen& gamble = g.gamble;
  ASSERT_TRUE(gamble.Visible());
  // Scripts the next draw so that choosing hearts wins, which makes the gamble's outcome certain.
  g.Script().Script((kHearts + 0.5) / 4);
  gamble.heartButton.Click();  // a suit pays four times
  ASSERT_TRUE(g.RunUntil([&] { return gamble.takeWinButton.Visible(); }, 5000));
  gamble.takeWinButton.Click();
  ASSERT_TRUE(g.RunUntilIdle());
  EXPECT_EQ(TheGame().LastWin(), win * 4);
  EXPECT_EQ(g.MainControl("wonCaptionLabel").Caption(), "Won");
}

// C steps the interval from off to 15, and option 3 sets 60. Pressing C again from 60 goes back to
// 0, meaning off. W ticks "Returned". Each choice reaches the store at once.
TEST_F(PlayInControlTest, TheMenuOffersTheChoicesAndRemembersThem) {
  g.mainWindow.MenuClick();
  PlayerMenu& menu = g.menu;
  ASSERT_TRUE(menu.Visible());
  EXPECT_EQ(menu.Height(), PlayerMenu::kHeight);
  EXPECT_TRUE(menu.realityCheckOptions[0].Value());  // off by default
  EXPECT_FALSE(menu.showReturnsBox.Value());
  // C steps the interval round, W switches "Returned".
  g.Press(Key::C, menu);
  EXPECT_TRUE(menu.realityCheckOptions[1].Value());
  EXPECT_EQ(TheGame().RealityCheckMinutes(), 15);
  menu.realityCheckOptions[3].Click();
  EXPECT_EQ(ReadRealityCheckMinutes(g.store), 60);
  g.Press(Key::C, menu);
  EXPECT_EQ(TheGame().RealityCheckMinutes(), 0);
  g.Press(Key::W, menu);
  EXPECT_TRUE(menu.showReturnsBox.Value());
  EXPECT_TRUE(ReadShowReturns(g.store));
  // The frame lies below the line colours, inside the menu, above the
  // reason's row.
  const Rect frame = menu.playInControlFrame.WindowRect();
  EXPECT_GE(frame.y, menu.lineColoursFrame.WindowRect().y + menu.lineColoursFrame.Height());
  EXPECT_LE(frame.y + frame.h, PlayerMenu::kHeight);
  EXPECT_GE(menu.reasonLabel.WindowRect().y, frame.y + frame.h);
  EXPECT_LE(menu.reasonLabel.WindowRect().y + menu.reasonLabel.Height(),
            PlayerMenu::kHeightWithReason);
}

// Only the values the game accepts are taken. "30" and "60" give those minutes, while "20" and "x"
// give 0 (off). For "Returned", only "1" switches it on; "2", "" and "0" leave it off.
TEST(PlayInControlPreferences, AreReadAtStartAndUnreadableOnesAreOff) {
  struct Case {
    const char* realityCheck;
    const char* showReturns;
    int minutes;
    bool returned;
  };
  const Case cases[] = {
      {"30", "1", 30, true}, {"20", "2", 0, false}, {"x", "", 0, false}, {"60", "0", 60, false}};
  for (const Case& c : cases) {
    // A fresh game for each case, with settings written before Start so they are read at start.
    HeadlessGame g;
    g.store.WriteSetting(kPreferences, "play", "RealityCheck", c.realityCheck);
    g.store.WriteSetting(kPreferences, "play", "ShowReturns", c.showReturns);
    g.Start();
    EXPECT_EQ(g.game.RealityCheckMinutes(), c.minutes) << c.realityCheck;
    EXPECT_EQ(g.game.ShowsReturns(), c.returned) << c.showReturns;
  }
}

}  // namespace
}  // namespace tindora
