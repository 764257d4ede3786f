// Nothing of the player's credits is lost however the game ends: on the real
// store in a temporary folder the game is ended (in order, by a kill, by its
// window closed at awkward moments, with a store that cannot be written) and
// started again on the same folder; Quit then pays out what is in play and
// the meters reconcile to 0.
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "engine/card_bet.h"
#include "tests/support/failing_settings_store.h"
#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

// One player's game on one settings folder, ended and started again.
struct Machine {
  Machine() { Start(); }

  void Start() {
    HeadlessOptions o;
    o.store = &store;
    o.drawReels = false;
    g = std::make_unique<ScriptedGame>(o);
    g->Start();
    g->Run(50);
  }
  // What a kill leaves: nothing more runs; the records are as they were.
  void Kill() { g.reset(); }
  void Restart() {
    Kill();
    Start();
  }

  Game& game() { return g->game; }
  GameControls& controls() { return g->mainWindow.FlowControls(); }
  DoubleUpScreen& screen() { return g->gamble; }

  void PutIn() {
    g->MainControl("menuButton").Click();
    g->menu.addCreditsButton.Click();
    g->menu.exitButton.Click();
  }
  // A game at the bet button's bet on one line, coming to rest at the stops.
  void Play(int bet, const std::array<int, 6>& stops) {
    g->ScriptRest(1, stops);
    controls().betButtons[bet].Click();
  }
  void Deal(int card) { g->Script().Script((card + 0.5) / 4); }

  Account::Stored Stored() { return Account::Peek(temp.ini); }
  // CredIn - CredOut - CredPlayed + CredWon as stored.
  std::int64_t Held() {
    const MeterBook m = Stored().meters;
    return m.credIn - m.credOut - m.credPlayed + m.credWon;
  }
  // Quit once the game is at rest: what is in play is paid out, and the
  // meters reconcile to 0.
  void QuitAndReconcile() {
    ASSERT_TRUE(g->RunUntilIdle());
    g->mainWindow.QuitClick();
    ASSERT_TRUE(g->program.ended);
    EXPECT_EQ(g->program.status, 0);
    EXPECT_EQ(Held(), 0);
    // The session's facts stay as the record of the session that ended.
    Session fresh;
    fresh.gameNumber = Stored().session.gameNumber;
    fresh.facts = Stored().session.facts;
    EXPECT_EQ(Stored().session, fresh);
  }

  TempStore temp;
  FailingSettingsStore store{temp.ini};
  std::unique_ptr<ScriptedGame> g;
};

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct End {
  const char* name;
  std::function<void(Machine&)> end;
};
// Every end but Quit: what SIGTERM, SIGINT and SIGHUP call, the close box,
// and a kill (or a crash, or the X server going away).
const End kEnds[] = {
    {"a signal to end", [](Machine& m) { m.g->mainWindow.EndInOrder(); }},
    {"the window closed", [](Machine& m) { EXPECT_TRUE(m.g->mainWindow.CloseBoxClick()); }},
    {"a kill", [](Machine& m) { m.Kill(); }},
};

// The end booked nothing and ran no start-up step: the records are what
// they were, and an orderly end said so with status 0.
void EndAndExpectNothingBooked(Machine& m, const End& end) {
  const std::string before = FileText(m.temp.folder / "Tindora.ini");
  end.end(m);
  if (m.g) {
    EXPECT_TRUE(m.g->program.ended) << end.name;
    EXPECT_EQ(m.g->program.status, 0) << end.name;
    EXPECT_FALSE(m.g->mainWindow.Loaded()) << end.name;
  }
  EXPECT_EQ(FileText(m.temp.folder / "Tindora.ini"), before) << end.name;
}

TEST(Restart, EveryEndButQuitLeavesTheCreditsTheWinAndTheOfferForTheNextStart) {
  for (const End& end : kEnds) {
    SCOPED_TRACE(end.name);
    Machine m;
    m.PutIn();
    m.Play(1, kTwoNines);
    ASSERT_TRUE(m.g->RunUntilIdle());
    ASSERT_TRUE(m.controls().doubleUpButton.Visible());
    EndAndExpectNothingBooked(m, end);

    m.Restart();
    EXPECT_EQ(m.controls().playedMeterLabel.Caption(), "999");
    EXPECT_EQ(m.controls().wonValueLabel.Caption(), "2");
    EXPECT_TRUE(m.controls().doubleUpButton.Visible());
    EXPECT_EQ(m.Held(), 999);
    m.QuitAndReconcile();
    EXPECT_EQ(m.Stored().meters, (MeterBook{1000, 1001, 1, 2}));
  }
}

TEST(Restart, ASessionCutOffInFlightGoesOnAndARestartAtRestBeginsANewOne) {
  constexpr double kMinute = 60'000;
  Machine m;
  m.PutIn();
  m.Play(1, kTwoNines);  // staked 1, won 2
  ASSERT_TRUE(m.g->RunUntilIdle());
  m.g->Run(3 * kMinute);
  m.Play(1, kPlain);  // staked 1 more; killed while the reels turn
  ASSERT_TRUE(Unsettled(m.game().CurrentPhase()));
  const SessionFacts before = m.Stored().session.facts;
  EXPECT_GE(before.playedMs, 3 * kMinute);
  EXPECT_EQ(before.staked, 2);
  EXPECT_EQ(before.won, 2);
  m.Restart();

  // The game cut off is finished in the session it belonged to: its time
  // and net go on.
  EXPECT_EQ(m.controls().sessionTimeLabel.Caption(), "Session 0:03");
  EXPECT_EQ(m.controls().sessionNetLabel.Caption(), "net 0");
  ASSERT_TRUE(m.g->RunUntilIdle());
  m.g->Run(kMinute);
  EXPECT_EQ(m.controls().sessionTimeLabel.Caption(), "Session 0:04");
  m.Play(1, kPlain);
  ASSERT_TRUE(m.g->RunUntilIdle());
  EXPECT_EQ(m.controls().sessionNetLabel.Caption(), "net -1");
  const SessionFacts after = m.Stored().session.facts;
  EXPECT_GE(after.playedMs, before.playedMs + kMinute);
  EXPECT_EQ(after.staked, 3);

  // Killed at rest: the next start is a new session.
  m.Restart();
  EXPECT_EQ(m.Stored().session.facts, SessionFacts{});
  EXPECT_EQ(m.controls().sessionTimeLabel.Caption(), "Session 0:00");
  EXPECT_EQ(m.controls().sessionNetLabel.Caption(), "net 0");
  EXPECT_EQ(m.Held(), 999);  // the credits stay, as ever
}

TEST(Restart, AnOpenGambleOrAFreeGameSeriesKeepsItsSession) {
  struct Left {
    const char* name;
    std::function<void(Machine&)> make;
  };
  const Left cases[] = {
      {"a gamble open",
       [](Machine& m) {
         m.Play(1, kTwoNines);
         ASSERT_TRUE(m.g->RunUntilIdle());
         m.controls().doubleUpButton.Click();
       }},
      {"free games waiting for their click",
       [](Machine& m) {
         m.Play(1, kScattersOn123);
         ASSERT_TRUE(m.g->RunUntilIdle());
         ASSERT_TRUE(m.controls().playFreeGamesButton.Visible());
       }},
  };
  for (const Left& c : cases) {
    SCOPED_TRACE(c.name);
    Machine m;
    m.PutIn();
    c.make(m);
    const SessionFacts before = m.Stored().session.facts;
    ASSERT_GT(before.staked, 0);
    m.Restart();
    EXPECT_EQ(m.Stored().session.facts.staked, before.staked);
    EXPECT_EQ(m.controls().sessionNetLabel.Caption(), SessionNetText(before.Net()));
  }
}

TEST(Restart, AnEndDuringTheDoubleUpKeepsTheGambleAndADrawnCardSettlesIt) {
  struct Moment {
    const char* name;
    bool cardDrawn;      // hearts drawn for a bet on red, in its half second
    const char* amount;  // on the gamble after the restart
  };
  const Moment moments[] = {{"waiting for a choice", false, "2"},
                            {"in the card's half second", true, "4"}};
  for (const Moment& at : moments) {
    for (const End& end : kEnds) {
      SCOPED_TRACE(std::string(at.name) + ", " + end.name);
      Machine m;
      m.PutIn();
      m.Play(1, kTwoNines);
      ASSERT_TRUE(m.g->RunUntilIdle());
      m.controls().doubleUpButton.Click();
      ASSERT_TRUE(m.screen().Visible());
      if (at.cardDrawn) {
        m.Deal(kHearts);
        m.screen().redButton.Click();
        m.g->Run(200);
      }
      EndAndExpectNothingBooked(m, end);
      EXPECT_EQ(m.Held(), 999);

      m.Restart();
      EXPECT_TRUE(m.screen().Visible());
      EXPECT_EQ(m.screen().amountLabel.Caption(), at.amount);
      EXPECT_EQ(m.controls().playedMeterLabel.Caption(), "999");
      ASSERT_TRUE(m.g->RunUntil([&] { return m.screen().takeWinButton.Visible(); }, 5000));
      m.screen().takeWinButton.Click();
      ASSERT_TRUE(m.g->RunUntilIdle());
      EXPECT_EQ(m.controls().wonValueLabel.Caption(), at.amount);
      m.QuitAndReconcile();
      EXPECT_EQ(m.Stored().meters.credWon, std::stoll(at.amount));
    }
  }
}

TEST(Restart, ClosingWhileTheReelsTurnEndsOnceTheGameIsSettledWithItsWin) {
  struct Moment {
    const char* name;
    std::function<bool(Machine&)> reached;
  };
  const Moment moments[] = {
      {"mid-spin", [](Machine& m) { return m.g->loop.NowMs() > 500; }},
      {"in the half-second pause",
       [](Machine& m) { return m.controls().endOfGameTimer.Enabled(); }},
  };
  for (const Moment& at : moments) {
    SCOPED_TRACE(at.name);
    Machine m;
    m.PutIn();
    m.Play(1, kTwoNines);
    ASSERT_TRUE(m.g->RunUntil([&] { return at.reached(m); }, 10000));
    EXPECT_FALSE(m.g->mainWindow.CloseBoxClick());
    EXPECT_FALSE(m.g->mainWindow.CloseBoxClick());  // once is enough
    m.controls().autoPlayButton.Click();            // no new game any more
    ASSERT_TRUE(m.g->RunUntil([&] { return m.g->program.ended; }, 10000));
    EXPECT_EQ(m.g->program.status, 0);
    const Account::Stored stored = m.Stored();
    EXPECT_EQ(stored.session.balance, 999);
    EXPECT_EQ(stored.session.lastWin, 2);
    EXPECT_EQ(stored.session.doubleUpOffer, 2);
    EXPECT_EQ(stored.gamesPlayed, 1);

    m.Restart();
    EXPECT_EQ(m.controls().wonValueLabel.Caption(), "2");
    m.QuitAndReconcile();
    EXPECT_EQ(m.Stored().meters, (MeterBook{1000, 1001, 1, 2}));
  }
}

// Write first, then act: a settlement the store refuses is not shown, the
// game holds (no game, credit or payout) and a kill then loses and makes
// nothing; once the store takes writes again the settlement is made.
TEST(Restart, WhileTheRecordsCannotBeSavedNothingActsAndTheGameHolds) {
  for (const char* reason :
       {"No space left on device", "Read-only file system", "Not a directory"}) {
    for (const bool kill : {false, true}) {
      SCOPED_TRACE(std::string(reason) + (kill ? ", killed in the hold" : ""));
      Machine m;
      m.PutIn();
      m.Play(1, kTwoNines);  // in flight when the store fails
      m.g->Run(300);
      m.store.FailWith(reason);
      testing::internal::CaptureStderr();
      m.g->Run(3000);
      // The reels stopped; the win of 2 is not booked, so it does not show.
      EXPECT_FALSE((m.game().CurrentPhase() == Phase::Spinning));
      EXPECT_FALSE(ReadyForPlay(m.game()));
      EXPECT_EQ(m.controls().wonValueLabel.Caption(), "0");
      EXPECT_EQ(m.game().Money().State().lastWin, 0);
      EXPECT_EQ(m.Stored().session.lastWin, 0);
      const Label& message = m.controls().recordsFaultLabel;
      EXPECT_TRUE(message.Visible());
      EXPECT_NE(message.Caption().find(reason), std::string::npos) << message.Caption();
      EXPECT_NE(message.Caption().find("cannot be saved"), std::string::npos);

      // No game, no credits in or out, no Quit.
      const std::string games = m.store.ReadSetting("Games", "Porvanel", "GamesPlayed", "");
      for (int i = 0; i < 3; ++i) m.controls().betButtons[1].Click();
      StartAutoPlay(*m.g);
      m.g->Run(200);
      EXPECT_FALSE((m.game().CurrentPhase() == Phase::Spinning));
      EXPECT_FALSE(m.game().AutoPlayOn());
      m.g->MainControl("menuButton").Click();
      m.g->menu.addCreditsButton.Click();
      m.g->menu.takeOutButton.Click();
      m.g->menu.exitButton.Click();
      EXPECT_TRUE(m.g->messages.shown.empty());
      EXPECT_EQ(m.controls().playedMeterLabel.Caption(), "999");
      m.g->mainWindow.QuitClick();
      EXPECT_FALSE(m.g->program.ended);
      EXPECT_EQ(m.store.ReadSetting("Games", "Porvanel", "GamesPlayed", ""), games);
      EXPECT_EQ(m.Held(), 999);
      // Standard error heard it once, in the same words.
      const std::string said = testing::internal::GetCapturedStderr();
      EXPECT_NE(said.find(std::string("the records cannot be saved: ") + reason), std::string::npos)
          << said;
      EXPECT_EQ(said.find("cannot be saved"), said.rfind("cannot be saved")) << said;

      if (kill) {
        // Killed in the hold, started again with the store still failing:
        // the records' balance, the game finished on its drawn stops once
        // the store takes it.
        m.Restart();
        EXPECT_EQ(m.controls().playedMeterLabel.Caption(), "999");
      }
      // The store takes writes again: within three seconds the game writes
      // the settlement and goes on by itself.
      m.store.Heal();
      m.g->Run(3500);
      EXPECT_FALSE(m.controls().recordsFaultLabel.Visible());
      EXPECT_EQ(m.Stored().session.lastWin, 2);
      EXPECT_EQ(m.controls().wonValueLabel.Caption(), "2");
      EXPECT_EQ(m.Held(), 999);
      ASSERT_TRUE(m.g->RunUntilIdle());
      m.Play(1, kPlain);
      EXPECT_TRUE((m.game().CurrentPhase() == Phase::Spinning));
      m.QuitAndReconcile();
      EXPECT_EQ(m.Stored().meters, (MeterBook{1000, 1000, 2, 2}));
    }
  }
}

// Add Credits and Take Out the store refuses show nothing and, across a
// kill, lose or make nothing; an end by signal in the hold ends in order.
TEST(Restart, CreditsInAndOutTheStoreRefusesAreNotShownAndSurviveAKill) {
  for (const char* reason : {"No space left on device", "Read-only file system"}) {
    SCOPED_TRACE(reason);
    Machine m;
    m.PutIn();
    m.store.FailWith(reason);
    m.PutIn();  // refused: still 1000
    EXPECT_EQ(m.controls().playedMeterLabel.Caption(), "1000");
    m.g->MainControl("menuButton").Click();
    m.g->messages.Answer(MessageAnswer::Yes);
    m.g->menu.takeOutButton.Click();
    m.g->menu.exitButton.Click();
    EXPECT_EQ(m.controls().playedMeterLabel.Caption(), "1000");
    m.Play(1, kPlain);
    m.g->Run(3000);
    EXPECT_EQ(m.controls().playedMeterLabel.Caption(), "1000");
    EXPECT_EQ(m.Stored().session.balance, 1000);
    EXPECT_EQ(m.Stored().meters, (MeterBook{1000, 0, 0, 0}));
    m.g->mainWindow.EndInOrder();
    EXPECT_TRUE(m.g->program.ended);
    EXPECT_EQ(m.g->program.status, 0);
    m.Restart();
    EXPECT_EQ(m.controls().playedMeterLabel.Caption(), "1000");
    m.store.Heal();
    m.QuitAndReconcile();
    EXPECT_EQ(m.Stored().meters, (MeterBook{1000, 1000, 0, 0}));
  }
}

TEST(Restart, MetersAndTheGameCounterStopAtThe64BitLimitWithAWarning) {
  Machine m;
  // As much came in as went out, near the limit.
  m.store.WriteSettings("Tindora",
                        EncodeRecord({9223372036854775000, 9223372036854775000, 0, 0}, {}, 100));
  m.store.WriteSetting("Games", "Porvanel", "GamesPlayed", " 9223372036854775807");
  m.Restart();
  testing::internal::CaptureStderr();
  m.PutIn();  // 1000 would carry CredIn past the limit
  EXPECT_EQ(m.controls().playedMeterLabel.Caption(), "0");
  EXPECT_EQ(m.Stored().meters.credIn, 9223372036854775000);
  // 800 still fit.
  m.g->MainControl("menuButton").Click();
  m.g->menu.incrementOptions[1].Click();
  m.g->menu.decreaseArrow.Click();
  m.g->menu.decreaseArrow.Click();
  m.g->menu.addCreditsButton.Click();
  EXPECT_EQ(m.controls().playedMeterLabel.Caption(), "800");
  m.Play(1, kPlain);  // the game plays; its count stays at the limit
  ASSERT_TRUE(m.g->RunUntilIdle());
  EXPECT_EQ(m.store.ReadSetting("Games", "Porvanel", "GamesPlayed", ""), " 9223372036854775807");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("CredIn has reached its 64-bit limit"), std::string::npos) << said;
  EXPECT_NE(said.find("GamesPlayed has reached its 64-bit limit"), std::string::npos) << said;
  EXPECT_EQ(m.Stored().meters.credIn, 9223372036854775800);
}

TEST(Restart, TheGameTypeWaitsForAWinStillCountingUp) {
  Machine m;
  m.PutIn();
  m.Play(5, kTwoNines);  // 2 at 20 a line: 40
  ASSERT_TRUE(m.g->RunUntil([&] { return m.controls().countUpWinsTimer.Enabled(); }, 10000));
  m.g->Run(250);
  PlayerMenu& menu = m.g->menu;
  m.g->MainControl("menuButton").Click();
  ASSERT_TRUE(menu.Visible());
  menu.gameTypeOptions[1].Click();
  EXPECT_FALSE(m.game().PercentMode());
  EXPECT_TRUE(menu.gameTypeOptions[0].Value());
  EXPECT_TRUE(menu.creditsFrame.Enabled());
  // Counted up, the switch books the credits and the win as taken out.
  ASSERT_TRUE(m.g->RunUntilIdle());
  menu.gameTypeOptions[1].Click();
  EXPECT_TRUE(m.game().PercentMode());
  EXPECT_EQ(m.controls().returnPercentLabel.Caption(), "0");
  EXPECT_EQ(m.controls().scoredMeterLabel.Caption(), "0");
  m.g->Run(1000);
  EXPECT_EQ(m.controls().returnPercentLabel.Caption(), "0");
  EXPECT_EQ(m.Held(), 0);
  EXPECT_EQ(m.Stored().meters, (MeterBook{1000, 1020, 20, 40}));
}

}  // namespace
}  // namespace tindora
