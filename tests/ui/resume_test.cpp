// A game cut off at any moment is finished at the next start as it was
// drawn: one scripted session is played through without a crash and again
// with the program killed at each phase of a game and started on the same
// records; the meters, the game count and the history come out the same.
#include <memory>
#include <optional>

#include "engine/game_history.h"
#include "engine/card_bet.h"
#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

enum class Phase { Spinning, Pause, CountUp, CardWait, SeriesWaiting, FreeSpinning };

struct Outcome {
  MeterBook meters;
  std::int64_t gamesPlayed = 0;
  std::vector<std::string> history;  // the records, each with its gambles
};

// One player's game on records that outlive it.
struct Machine {
  explicit Machine(bool drawReels = false) : drawReels_(drawReels) { Start(); }
  void Start() {
    HeadlessOptions o;
    o.store = &store;
    o.history = &log;
    o.drawReels = drawReels_;
    g = std::make_unique<ScriptedGame>(o);
    g->Start();
    g->Run(50);
  }
  // A kill: nothing more runs, the records stay as they are.
  void Restart() {
    g.reset();
    Start();
  }
  GameControls& controls() { return g->mainWindow.FlowControls(); }
  const GameState& state() { return g->game.State(); }
  void Until(const std::function<bool()>& pred) { ASSERT_TRUE(g->RunUntil(pred, 20000)); }

  MemorySettingsStore store;
  MemoryRecordLog log;
  std::unique_ptr<ScriptedGame> g;

 private:
  bool drawReels_;
};

// A win of 2 gambled (red on hearts: 4, taken), a series armed by three
// scatters and its three free games, then Quit; killed once at `crash`.
Outcome Session(std::optional<Phase> crash) {
  Machine m;
  const auto at = [&](Phase phase) {
    if (crash == phase) m.Restart();
  };
  const auto idle = [&] { return (m.g->game.CurrentPhase() == tindora::Phase::Idle); };
  m.g->MainControl("menuButton").Click();
  m.g->menu.addCreditsButton.Click();
  m.g->menu.exitButton.Click();

  m.g->ScriptRest(1, kTwoNines);
  m.controls().betButtons[1].Click();
  m.g->Run(300);
  at(Phase::Spinning);
  m.Until([&] { return m.controls().endOfGameTimer.Enabled(); });
  m.g->Run(100);
  at(Phase::Pause);
  m.Until([&] { return m.state().countUpLeft > 0; });
  at(Phase::CountUp);
  m.Until(idle);

  m.controls().doubleUpButton.Click();
  m.g->Script().Script((kHearts + 0.5) / 4);
  m.g->gamble.redButton.Click();
  m.g->Run(100);
  at(Phase::CardWait);
  m.Until([&] { return m.g->gamble.takeWinButton.Visible() && m.g->gamble.redButton.Enabled(); });
  m.g->gamble.takeWinButton.Click();
  m.Until(idle);

  m.g->ScriptRest(1, kScattersOn123);
  m.controls().betButtons[1].Click();
  m.Until(idle);
  at(Phase::SeriesWaiting);
  m.g->ScriptRest(1, kPlain);
  m.controls().playFreeGamesButton.Click();
  m.g->Run(300);
  at(Phase::FreeSpinning);
  // Each free game's draws are scripted once the one before is settled: a
  // spin draws its blur pictures from the same source.
  for (int left = 1; left >= 0; --left) {
    m.Until([&] { return m.state().freeGamesLeft == left + 1 && idle(); });
    m.g->ScriptRest(1, kPlain);
    m.Until([&] { return m.state().freeGamesLeft == left; });
  }
  m.Until(idle);

  m.g->mainWindow.QuitClick();
  Outcome out;
  const Account::Stored stored = Account::Peek(m.store);
  out.meters = stored.meters;
  out.gamesPlayed = stored.gamesPlayed;
  GameHistory history(m.log);
  for (PlayedGame game : history.Games()) {
    game.time = 0;  // the clock starts again with the program
    std::string record = FormatPlayedGame(game);
    for (const GambleBet& bet : game.gambles) record += "\n" + FormatGambleBet(game.number, bet);
    out.history.push_back(record);
  }
  return out;
}

// A journal of a game cut off that the start cannot read (a stop beyond its
// reel): kept aside, its stake handed back, the game voided in the history.
TEST(ResumeTest, AnUnreadableJournalIsKeptAsideAndItsStakeHandedBack) {
  Machine m;
  m.g->MainControl("menuButton").Click();
  m.g->menu.addCreditsButton.Click();
  m.g->menu.exitButton.Click();
  m.g->ScriptRest(1, kPlain);
  m.controls().lineButtons[5].Click();  // nine lines
  m.controls().betButtons[1].Click();   // at 1: a stake of 9
  m.g->Run(100);                        // spinning
  ASSERT_EQ(Account::Peek(m.store).session.balance, 991);
  std::string journal = m.store.ReadSetting("Tindora", "game", "Journal", "");
  const std::size_t stops = journal.find("stops=") + 6;
  journal.replace(stops, journal.find(',', stops) - stops, "99");
  // Damaged by hand and sealed again, so only the journal is unreadable.
  Account::Stored stored = Account::Peek(m.store);
  stored.session.journal = journal;
  m.store.WriteSettings("Tindora", EncodeRecord(stored.meters, stored.session, 1000));
  testing::internal::CaptureStderr();
  m.Restart();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Journal_unreadable"), std::string::npos) << said;
  EXPECT_EQ(m.controls().playedMeterLabel.Caption(), "1000");
  EXPECT_EQ(m.store.ReadSetting("Tindora", "game", "Journal_unreadable", ""), journal);
  EXPECT_EQ(m.store.ReadSetting("Tindora", "game", "Journal", "-"), "");
  EXPECT_NE(m.log.text.find("void n=1 stake=9"), std::string::npos) << m.log.text;
  m.g->mainWindow.QuitClick();
  ASSERT_TRUE(m.g->program.ended);
  EXPECT_EQ(Account::Peek(m.store).meters, (MeterBook{1000, 1000, 0, 0}));
}

TEST(ResumeTest, AKillAtEveryPhaseOfAGameEndsAsTheSessionWithoutIt) {
  const Outcome plain = Session(std::nullopt);
  ASSERT_EQ(plain.history.size(), 5u);
  EXPECT_EQ(plain.gamesPlayed, 5);
  EXPECT_NE(plain.history[0].find("gamble n=1 choice=red card=hearts won=1"), std::string::npos);
  EXPECT_EQ(plain.meters.credPlayed, 2);
  EXPECT_EQ(plain.meters.credWon, plain.meters.credOut - plain.meters.credIn + 2);
  for (Phase phase : {Phase::Spinning, Phase::Pause, Phase::CountUp, Phase::CardWait,
                      Phase::SeriesWaiting, Phase::FreeSpinning}) {
    SCOPED_TRACE(static_cast<int>(phase));
    const Outcome crashed = Session(phase);
    EXPECT_EQ(crashed.meters, plain.meters);
    EXPECT_EQ(crashed.gamesPlayed, plain.gamesPlayed);
    EXPECT_EQ(crashed.history, plain.history);
  }
}

// The game finished after the kill shows the reels the spin would have
// left, pixel for pixel, with its win line.
TEST(ResumeTest, TheFinishedGameShowsTheReelsItsSpinWouldHaveLeft) {
  std::optional<PixelCanvas> shown[2];
  for (bool kill : {false, true}) {
    Machine m(true);
    m.g->MainControl("menuButton").Click();
    m.g->menu.addCreditsButton.Click();
    m.g->menu.exitButton.Click();
    m.g->ScriptRest(1, kTwoNines);
    m.controls().betButtons[1].Click();
    m.g->Run(300);
    if (kill) m.Restart();
    m.Until([&] { return (m.g->game.CurrentPhase() == tindora::Phase::Idle); });
    EXPECT_TRUE(m.g->mainWindow.Lines().Shown(1));
    shown[kill] = *m.controls().reelWindow.Surface();
  }
  ASSERT_EQ(shown[0]->Width(), shown[1]->Width());
  int differing = 0;
  for (int y = 0; y < shown[0]->Height(); ++y)
    for (int x = 0; x < shown[0]->Width(); ++x)
      differing += !(shown[0]->Pixel(x, y) == shown[1]->Pixel(x, y));
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace tindora
