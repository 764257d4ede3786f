#pragma once
// A started headless game with helpers to put in credits and force outcomes.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "display/game_type.h"
#include "engine/scoring.h"
#include "platform/conversions.h"
#include "platform/ini_settings_store.h"
#include "tests/support/gamble_left_open.h"
#include "tests/support/scripted_game.h"

namespace tindora {

// A settings folder on disk of its own for each test, made before the game.
struct TempStore {
  static std::filesystem::path NewFolder() {
    std::random_device rd;
    return std::filesystem::temp_directory_path() / ("tindora-test-" + std::to_string(rd()));
  }
  ~TempStore() { std::filesystem::remove_all(folder); }
  std::filesystem::path folder = NewFolder();
  IniSettingsStore ini{folder};
};

// What a run left in play, as the next start reads it back.
struct InPlay {
  std::int64_t balance = 0, lastWin = 0, offer = 0, scored = 0;
  bool percent = false;
};
// Written as a record of the game's own, sealed and newer than the one
// stored: the meters kept as stored, with what came in or was played made
// to reconcile with the balance.
inline void LeftInPlay(MainWindow& mainWindow, SettingsStore& store, const InPlay& p) {
  MeterBook m = Account::Peek(store).meters;
  Session s;
  s.percent = p.percent;
  s.balance = p.balance;
  s.lastWin = p.lastWin;
  s.doubleUpOffer = p.offer;
  s.scored = p.scored;
  const std::int64_t held = p.percent ? 0 : p.balance;
  m.credPlayed = m.credIn - m.credOut + m.credWon - held;
  if (m.credPlayed < 0) {
    m.credPlayed = 0;
    m.credIn = m.credOut - m.credWon + held;
  }
  const std::int64_t sequence =
      ParseRecordWhole(store.ReadSetting("Tindora", "record", "Sequence", "0")).value_or(0) + 1;
  store.WriteSettings("Tindora", EncodeRecord(m, s, sequence));
  mainWindow.Model().RestoreAccount();
}

// A win handed back to the game by such a gamble: the game counts it in,
// as after a settlement.
inline void HandBackWin(HeadlessGame& g, std::int64_t win) {
  ASSERT_TRUE(GambleLeftOpen(g.game, g.store, win));
  ASSERT_TRUE(g.game.EndGamble(false));
}

// Auto play as the player starts it: the Auto-Play button, then Start on
// its choice showing these limits (until stopped and no limit: as auto play
// always played). Limits the choice does not offer (short runs for tests)
// are given to the game once the choice is cancelled. Nothing more when the
// choice did not open.
inline void StartAutoPlay(HeadlessGame& g, const AutoPlayLimits& limits = {}) {
  WriteAutoPlayChoice(g.store, limits);
  g.mainWindow.FlowControls().autoPlayButton.Click();
  AutoPlayChoice& choice = g.assembly.autoPlayChoice;
  if (!choice.Visible()) return;
  const AutoPlayLimits& shown = choice.Chosen();
  if (shown.games == limits.games && shown.loss == limits.loss &&
      shown.singleWin == limits.singleWin) {
    choice.startButton.Click();
  } else {
    choice.cancelButton.Click();
    g.game.StartAutoPlay(limits);
  }
}

// No game in flight: a game may be asked for (the win may still count up).
inline bool ReadyForPlay(const Game& game) {
  const Phase phase = game.CurrentPhase();
  return phase != Phase::Starting && !Unsettled(phase);
}

class GameFixture : public ::testing::Test {
 protected:
  explicit GameFixture(HeadlessOptions options = {}) : g(options) {}

  void SetUp() override {
    g.Start();
    g.Run(50);  // the first paint draws the reels at random places
  }

  Game& TheGame() { return g.game; }
  const GameState& State() { return g.game.State(); }
  GameControls& Controls() { return g.mainWindow.FlowControls(); }

  // Credits put in as the player menu does: the balance and "CredIn".
  void PutIn(std::int64_t credits) { ASSERT_TRUE(TheGame().AddCredits(credits)); }
  void LeftInPlay(const InPlay& p) { tindora::LeftInPlay(g.mainWindow, g.store, p); }
  // A win booked and counted up (handed back by a gamble).
  void BookWin(std::int64_t win) { HandBackWin(g, win); }

  std::string Meter(const char* key) { return g.store.ReadSetting("Tindora", "meters", key, "0"); }
  std::string GamesPlayed() { return g.store.ReadSetting("Games", "Porvanel", "GamesPlayed", "0"); }

  // Clicks a bet button for a game that comes to rest at the given stops.
  void PlayAt(int bet, int rowOrder, const std::array<int, 6>& stops) {
    g.ScriptRest(rowOrder, stops);
    Controls().betButtons[bet].Click();
  }

  // The player answers a menu the game opened for a short balance: the
  // credits it offers ("Add Credits"), then "Exit".
  void AnswerTheMenu() {
    if (!g.menu.Visible()) return;
    g.menu.addCreditsButton.Click();
    g.menu.exitButton.Click();
  }

  int WinSounds() const {
    int n = 0;
    for (const auto& p : g.sound.played) n += p.fileName == "TQ-Win.wav";
    return n;
  }

  ScriptedGame g;
};

// Resting stops: reels 1, 2 and 3 show a scatter in their top row.
inline constexpr std::array<int, 6> kScattersOn123{0, 20, 8, 17, 5, 5};
// Two nines from reel 1 on the middle row: 2 per credit on line 1.
inline constexpr std::array<int, 6> kTwoNines{0, 7, 8, 5, 5, 5};
// Reels 4 and 5 without a scatter, for free games that renew nothing.
inline constexpr std::array<int, 6> kPlain{0, 5, 5, 5, 5, 5};

}  // namespace tindora
