// A player who does anything at any moment, a machine that is killed at
// random moments, also between two writes of one action, and a store and a
// history file that fail at random moments (full, read-only, a file in the
// way) and later recover: after every action the records reconcile (the
// meters hold the balance, the last win and the gamble wait beside it), the
// account holds exactly the last record written and the screen shows it,
// and every settled game is in the history or kept for it, once, in order;
// after every kill the next start shows what the records held and, with
// files that take writes, the history holds every settled game. The store
// and the history are the ones in memory, which keep each file's text as the
// disk would.
//
// TINDORA_PROPERTY_SEED=N replays the run of that seed (a failure prints it);
// TINDORA_PROPERTY_ACTIONS=N sets the length of the run.
#include <cstdlib>
#include <map>
#include <random>

#include "tests/support/dying_store.h"
#include "tests/support/failing_record_log.h"
#include "tests/support/failing_settings_store.h"
#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

std::uint64_t RunSeed() {
  const char* text = std::getenv("TINDORA_PROPERTY_SEED");
  return text ? std::strtoull(text, nullptr, 10) : 20261217;
}

int RunActions() {
  const char* text = std::getenv("TINDORA_PROPERTY_ACTIONS");
  // The default keeps the suite quick; the long runs of the notes set 100000.
  return text ? std::atoi(text) : 30000;
}

constexpr const char* kStoreFaults[] = {"Tindora.ini: No space left on device",
                                        "Tindora.ini: Read-only file system",
                                        "Tindora: Not a directory"};

class CrashProperty {
 public:
  explicit CrashProperty(std::uint64_t seed) : seed_(seed), player_(seed) { Start(); }

  void Run(int actions) {
    for (step_ = 0; step_ < actions && !::testing::Test::HasFatalFailure(); ++step_) {
      Act();
      if (dying_.Dead()) {
        // Killed between two writes: the next start on what they left.
        ++writeKills[dying_.Point()];
        KillAndStartAgain();
      }
      ExpectRecordsReconcile();
      ExpectHistoryKept();
    }
  }

  int crashes = 0, gambles = 0, switches = 0, closes = 0, faults = 0, heldEnds = 0, heldKills = 0;
  int historyFaults = 0;
  // Kills between two writes, by where they fell.
  std::map<std::string, int> writeKills;
  // Games started, free ones included.
  std::int64_t Games() { return Account::Peek(store_).session.gameNumber; }
  int Refused() const { return failing_.refused; }
  int HistoryRefused() const { return failingHistory_.refused; }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(player_); }
  bool Chance(int percent) { return Pick(100) < percent; }
  std::string Where() const {
    return "seed " + std::to_string(seed_) + ", action " + std::to_string(step_) +
           " (replay: TINDORA_PROPERTY_SEED=" + std::to_string(seed_) + ")";
  }

  void Start() {
    HeadlessOptions o;
    o.seed = seed_ + static_cast<std::uint64_t>(starts_++);
    o.store = &failing_;
    o.history = &failingHistory_;
    o.drawReels = false;
    g_ = std::make_unique<HeadlessGame>(o);
    g_->Start();
  }

  // A kill at this moment: nothing more runs. The next start must show what
  // the records held, a drawn card settled (the gamble then goes on as after
  // any card) and a gamble that was over ended.
  void KillAndStartAgain() {
    Session expected = Account::Peek(store_).session;
    // While the store fails nothing is settled at the start either: the
    // next start shows the record as it is.
    const bool drawn = expected.card.has_value() && !failing_.Failing();
    if (drawn) {
      expected.gambleAmount *= CardBetMultiplier(expected.card->bet, expected.card->card);
      expected.gambles = std::min(expected.gambles + 1, 5);
      expected.card.reset();
    }
    const bool ends = !drawn && !failing_.Failing() && !expected.card && expected.gambleOpen &&
                      (expected.gambleAmount == 0 || expected.gambles >= 5);
    if (ends) {
      if (!expected.percent) expected.lastWin = expected.gambleAmount;
      expected.gambleOpen = false;
      expected.gambleAmount = 0;
      expected.gambles = 0;
    }
    g_.reset();
    dying_.Revive();
    ++crashes;
    heldKills += failing_.Failing();
    Start();
    // Files that take writes: the start wrote what the history missed.
    if (!failing_.Failing() && !failingHistory_.failing) ExpectHistoryKept(true);
    const Session& s = g_->game.Money().State();
    EXPECT_EQ(s.balance, expected.balance) << Where();
    EXPECT_EQ(s.lastWin, expected.lastWin) << Where();
    EXPECT_EQ(s.gambleOpen, expected.gambleOpen) << Where();
    EXPECT_EQ(s.gambleAmount, expected.gambleAmount) << Where();
    EXPECT_EQ(s.doubleUpOffer, expected.doubleUpOffer) << Where();
    EXPECT_EQ(s.percent, expected.percent) << Where();
    const GameControls& c = g_->mainWindow.FlowControls();
    EXPECT_EQ(c.playedMeterLabel.Caption(), PlainForm(s.balance)) << Where();
    EXPECT_EQ(c.wonValueLabel.Caption(), PlainForm(s.lastWin)) << Where();
    EXPECT_EQ(g_->gamble.Visible(), s.gambleOpen) << Where();
    if (s.gambleOpen) {
      EXPECT_EQ(g_->gamble.amountLabel.Caption(), PlainForm(s.gambleAmount)) << Where();
    }
  }

  // The record on the store reconciles, the running game holds exactly it
  // (written first, then applied), and the screen shows it. The files are
  // read again only when they changed.
  void ExpectRecordsReconcile() {
    const std::string text = store_.FileText("Tindora") + store_.FileText("Games");
    if (text != checkedText_) {
      checkedText_ = text;
      checked_ = Account::Peek(store_);
      const MeterBook& m = checked_.meters;
      const std::int64_t held = m.credIn - m.credOut - m.credPlayed + m.credWon;
      ASSERT_EQ(held, checked_.session.percent ? 0 : checked_.session.balance) << Where();
      ASSERT_GE(checked_.session.balance, 0) << Where();
      // The counter follows the record; a refused second write leaves it
      // behind until the next write or start.
      ASSERT_LE(checked_.gamesPlayed, checked_.session.gameNumber) << Where();
      if (!failing_.Failing() && g_->game.Money().Saved()) {
        ASSERT_EQ(checked_.gamesPlayed, checked_.session.gameNumber) << Where();
      }
    }
    const Account& account = g_->game.Money();
    ASSERT_EQ(checked_.session, account.State()) << Where();
    ASSERT_EQ(checked_.meters, account.Meters()) << Where();
    const GameControls& c = g_->mainWindow.FlowControls();
    ASSERT_EQ(c.playedMeterLabel.Caption(), PlainForm(checked_.session.balance)) << Where();
    ASSERT_EQ(c.recordsFaultLabel.Visible(), !account.Saved())
        << Where() << ": " << c.recordsFaultLabel.Caption();
  }

  // The game number of a history line ("game n=12 ...", "gamble n=12 ...").
  static std::int64_t NumberOf(const std::string& line) {
    const std::size_t at = line.find(" n=");
    return at == std::string::npos ? -1 : std::atoll(line.c_str() + at + 3);
  }

  // The history's games are one after another, once each, each gamble bet
  // after its game; the newest of them (0 with none). Read again only when
  // the history changed.
  std::int64_t LoggedInOrder() {
    if (historyDisk_.text == loggedText_) return logged_;
    loggedText_ = historyDisk_.text;
    std::int64_t newest = -1;
    for (const std::string& line : UnsealRecords(historyDisk_.text)) {
      const std::int64_t n = NumberOf(line);
      if (line.starts_with("gamble ")) {
        EXPECT_EQ(n, newest) << Where() << ": a gamble bet after another game: " << line;
      } else if (line.starts_with("game ")) {
        EXPECT_TRUE(newest < 0 || n == newest + 1)
            << Where() << ": game " << n << " follows game " << newest << " in the history";
        newest = n;
      }
    }
    return logged_ = std::max<std::int64_t>(newest, 0);
  }

  // Every settled game is in the history or kept for it (among the lines the
  // record keeps, or as its journal's settled game), once and in order, and
  // none is ahead of the record; `written`: in the history itself. Read
  // again only when the files changed.
  void ExpectHistoryKept(bool written = false) {
    std::int64_t kept = LoggedInOrder();
    const std::string& record = store_.FileText("Tindora");
    if (kept == keptChecked_ && record == recordChecked_ && !written) return;
    keptChecked_ = kept;
    recordChecked_ = record;
    const Account::Stored stored = Account::Peek(store_);
    // The newest game settled: the record's, unless its journal has it drawn.
    const std::optional<GameJournal> journal = ParseJournal(stored.session.journal);
    const std::int64_t settled = stored.session.gameNumber - (journal && !journal->settled);
    if (!written) {
      std::size_t pendingGames = 0;
      for (const std::string& line : stored.historyPending)
        pendingGames += line.starts_with("game ");
      for (const std::string& line : stored.historyPending) {
        const std::int64_t n = NumberOf(line);
        if (!line.starts_with("game ") || n <= kept) continue;
        // A full hundred waiting may follow games let go.
        EXPECT_TRUE(n == kept + 1 || pendingGames >= GameHistory::kKept)
            << Where() << ": game " << n << " kept for the history after game " << kept;
        kept = n;
      }
      if (journal && journal->settled && settled == kept + 1) kept = settled;
    }
    EXPECT_EQ(kept, settled) << Where() << ": the newest game the history has or keeps"
                             << (written ? " (after a start with files that take writes)" : "");
  }

  // The store fails from now on; a failing one recovers after a while.
  void Fault() {
    if (failing_.Failing()) return;
    ++faults;
    failing_.FailWith(kStoreFaults[Pick(3)]);
  }

  void Act() {
    if (failing_.Failing() && Chance(4)) failing_.Heal();
    if (failingHistory_.failing && Chance(4)) failingHistory_.failing = false;
    MainWindow& w = g_->mainWindow;
    PlayerMenu& menu = g_->menu;
    GameControls& c = g_->mainWindow.FlowControls();
    DoubleUpScreen& screen = g_->gamble;
    const int action = Pick(1000);
    if (action < 330) {
      g_->Run(1 + Pick(Chance(85) ? 250 : 2500));
    } else if (action < 430) {
      if (Chance(30)) c.lineButtons[1 + Pick(5)].Click();
      c.betButtons[1 + Pick(5)].Click();
    } else if (action < 470) {
      if (c.autoPlayButton.Visible() && !g_->game.State().autoPlayOn) {
        StartAutoPlay(*g_);
      } else {
        c.autoPlayButton.Click();
      }
    } else if (action < 560) {
      const bool open = screen.Visible();
      c.doubleUpButton.Click();
      gambles += !open && screen.Visible();
    } else if (action < 680) {
      Button* choices[] = {&screen.spadeButton,   &screen.clubButton, &screen.heartButton,
                           &screen.diamondButton, &screen.redButton,  &screen.blackButton,
                           &screen.takeWinButton};
      choices[Pick(7)]->Click();
    } else if (action < 740) {
      g_->MainControl("menuButton").Click();
      if (Chance(50)) menu.increaseArrow.Click();
      menu.addCreditsButton.Click();
    } else if (action < 780) {
      g_->MainControl("menuButton").Click();
      g_->messages.Answer(Chance(70) ? MessageAnswer::Yes : MessageAnswer::No);
      menu.takeOutButton.Click();
    } else if (action < 820) {
      const bool percent = g_->game.PercentMode();
      g_->MainControl("menuButton").Click();
      menu.gameTypeOptions[Pick(2)].Click();
      switches += percent != g_->game.PercentMode();
    } else if (action < 850) {
      if (Chance(50)) {
        menu.exitButton.Click();
      } else {
        menu.CloseBoxClick();
      }
    } else if (action < 870) {
      if (Chance(50)) c.playFreeGamesButton.Click();
      if (Chance(50)) g_->MainControl("scoreCardButton").Click();
    } else if (action < 874) {
      // The window closed, or a signal to end: the program ends in order,
      // once a game whose reels turn is settled; the player starts it again.
      ++closes;
      if (Chance(50)) {
        w.CloseBoxClick();
      } else {
        w.EndInOrder();
      }
      heldEnds += failing_.Failing();
      ASSERT_TRUE(g_->RunUntil([&] { return g_->program.ended; }, 10000)) << Where();
      ASSERT_EQ(g_->program.status, 0) << Where();
      ExpectRecordsReconcile();
      KillAndStartAgain();
      --crashes;
    } else if (action < 886) {
      KillAndStartAgain();
    } else if (action < 891) {
      Fault();
    } else if (action < 905) {
      // A kill after a few more writes, wherever they fall.
      if (!dying_.Armed()) dying_.DieAfter(Pick(6), Chance(50));
    } else if (action < 909) {
      // The history's file refuses writes from now on, for a while.
      historyFaults += !failingHistory_.failing;
      failingHistory_.failing = true;
    } else {
      // Quit, when the game lets it: everything in play is paid out.
      if (Chance(10)) {
        g_->MainControl("quitButton").Click();
        if (g_->program.ended) {
          const Account::Stored stored = Account::Peek(store_);
          const MeterBook& m = stored.meters;
          ASSERT_EQ(m.credIn - m.credOut - m.credPlayed + m.credWon, 0) << Where();
          KillAndStartAgain();
          --crashes;
        }
      } else {
        g_->Run(1 + Pick(100));
      }
    }
  }

  std::uint64_t seed_;
  std::mt19937_64 player_;
  int step_ = 0, starts_ = 0;
  MemorySettingsStore store_;
  MemoryRecordLog historyDisk_;
  DyingStore dying_{store_, historyDisk_};
  FailingSettingsStore failing_{dying_.Settings()};
  FailingRecordLog failingHistory_{dying_.History()};
  std::unique_ptr<HeadlessGame> g_;
  std::string checkedText_ = "-", loggedText_ = "-", recordChecked_ = "-";
  std::int64_t logged_ = 0, keptChecked_ = -1;
  Account::Stored checked_;
};

TEST(CrashProperty, RandomPlayKillsAndWriteFaultsLoseNoCredit) {
  const std::uint64_t seed = RunSeed();
  const int actions = RunActions();
  CrashProperty run(seed);
  run.Run(actions);
  // Every check of the run that failed.
  const int violations =
      ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
  RecordProperty("seed", std::to_string(seed));
  // The figures a run of 100,000 actions reaches, in proportion (fewer
  // games than without faults: in the hold none starts).
  const double part = actions / 100000.0;
  EXPECT_GE(run.crashes, 1000 * part) << "seed " << seed;
  EXPECT_GT(run.Games(), 1500 * part);
  EXPECT_GT(run.gambles, 80 * part);
  EXPECT_GT(run.switches, 100 * part);
  EXPECT_GT(run.closes, 250 * part);
  EXPECT_GT(run.faults, 300 * part);
  EXPECT_GT(run.heldKills, 50 * part);
  EXPECT_GT(run.historyFaults, 200 * part);
  int writeKills = 0;
  for (const auto& [point, kills] : run.writeKills) writeKills += kills;
  EXPECT_GT(writeKills, 500 * part);
  // Between the two copies of the record, and after the record before the
  // game counter and before the history.
  for (const char* point :
       {"Tindora-previous | Tindora", "Tindora | Games", "Tindora | history line"})
    EXPECT_GE(run.writeKills[point], static_cast<int>(20 * part)) << point;
  std::printf(
      "seed %llu, %d actions: %d kills (%d in the fault hold), %d ends in order (%d in the "
      "hold), %lld games, %d double-ups, %d type switches, %d store faults, %d writes refused, "
      "%d history faults, %d history writes refused\n",
      static_cast<unsigned long long>(seed), actions, run.crashes, run.heldKills, run.closes,
      run.heldEnds, static_cast<long long>(run.Games()), run.gambles, run.switches, run.faults,
      run.Refused(), run.historyFaults, run.HistoryRefused());
  std::printf("%d kills between two writes (last written | cut off):\n", writeKills);
  for (const auto& [point, kills] : run.writeKills)
    std::printf("  %5d  %s\n", kills, point.c_str());
  std::printf("violations: %d\n", violations);
}

}  // namespace
}  // namespace tindora
