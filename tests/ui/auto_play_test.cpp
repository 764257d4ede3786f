// Auto play with the player's limits: the choice, the run's games counted
// when they are over (free games and double-up included), the limits that
// stop it, Stop, and auto play without limits as it always played.
#include "engine/card_bet.h"
#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

// Two nines on line 1 pay 2 at one line of 1; the plain reels pay nothing.
constexpr std::array<int, 6> kLose = kPlain;
constexpr std::array<int, 6> kWinTwo = kTwoNines;

// One game of a run as scripted: where its reels rest, and whether its win
// is gambled on red and won (doubled) before it is taken.
struct Scripted {
  std::array<int, 6> stops;
  bool doubled = false;
};

class AutoPlayTest : public GameFixture {
 protected:
  std::int64_t GameNumber() { return TheGame().Money().State().gameNumber; }
  AutoPlayChoice& Choice() { return g.assembly.autoPlayChoice; }

  // Plays the games under auto play with these limits, one after another:
  // each game's draws are queued once the game before has come to rest (the
  // turning reels draw their blur too). Returns when auto play has stopped.
  void Play(const AutoPlayLimits& limits, const std::vector<Scripted>& games) {
    const std::int64_t first = GameNumber();
    g.ScriptRest(1, games[0].stops);
    StartAutoPlay(g, limits);
    for (std::size_t i = 0; i < games.size(); ++i) {
      ASSERT_TRUE(g.RunUntil(
          [&] {
            return !State().autoPlayOn ||
                   (GameNumber() == first + static_cast<std::int64_t>(i) + 1 &&
                    TheGame().CurrentPhase() != Phase::Spinning);
          },
          60000));
      if (!State().autoPlayOn) break;
      if (games[i].doubled) {
        ASSERT_TRUE(g.RunUntil([&] { return Controls().doubleUpButton.Visible(); }, 5000));
        Controls().doubleUpButton.Click();
        DoubleUpScreen& gamble = g.gamble;
        g.Script().Script((kHearts + 0.5) / 4);
        gamble.redButton.Click();
        ASSERT_TRUE(g.RunUntil([&] { return gamble.takeWinButton.Visible(); }, 5000));
        gamble.takeWinButton.Click();
      }
      if (i + 1 < games.size()) g.ScriptRest(1, games[i + 1].stops);
    }
    ASSERT_TRUE(g.RunUntil([&] { return !State().autoPlayOn; }, 60000));
    ASSERT_TRUE(g.RunUntilIdle());
  }
};

struct LimitCase {
  const char* name;
  AutoPlayLimits limits;
  std::vector<Scripted> games;  // paid and free, as they start
  std::int64_t paidGames;       // the run's when it stopped
  std::int64_t started;         // every game started, free ones included
  AutoPlayStop stop;
};

class AutoPlayLimitTest : public AutoPlayTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(AutoPlayLimitTest, StopsAfterTheGameThatReachedTheLimit) {
  const LimitCase& c = GetParam();
  PutIn(1000);
  const std::int64_t first = GameNumber();
  Play(c.limits, c.games);
  const AutoPlayRun& run = TheGame().AutoPlay();
  EXPECT_EQ(run.Stop(), c.stop);
  EXPECT_EQ(run.GamesPlayed(), c.paidGames);
  // No game beyond the one that reached it, its free games included.
  EXPECT_EQ(GameNumber() - first, c.started);
  EXPECT_TRUE(Controls().autoPlayNoticeLabel.Visible());
  EXPECT_EQ(Controls().autoPlayNoticeLabel.Caption(), AutoPlayStopText(c.stop, c.limits));
  EXPECT_FALSE(Controls().autoPlayLeftLabel.Visible());
  EXPECT_EQ(Controls().autoPlayButton.Picture(), "autoplay");
  // Stopped for good: the clock runs on and nothing starts.
  const std::int64_t after = GameNumber();
  g.Run(5000);
  EXPECT_EQ(GameNumber(), after);
}

const Scripted kL{kLose}, kW{kWinTwo}, kWDoubled{kWinTwo, true}, kS{kScattersOn123};

INSTANTIATE_TEST_SUITE_P(
    Limits, AutoPlayLimitTest,
    ::testing::Values(
        LimitCase{"Games", {3, 0, 0}, {kL, kL, kL, kL}, 3, 3, AutoPlayStop::Games},
        LimitCase{"LossOfStakes", {0, 4, 0}, {kL, kL, kL, kL, kL}, 4, 4, AutoPlayStop::Loss},
        // 1, 0 after the win of 2, then 1, 2, 3, 4.
        LimitCase{
            "LossLessWins", {0, 4, 0}, {kL, kW, kL, kL, kL, kL, kL}, 6, 6, AutoPlayStop::Loss},
        LimitCase{"SingleWin", {0, 0, 2}, {kL, kL, kW, kL}, 3, 3, AutoPlayStop::SingleWin},
        // The win of 2 alone stays below 4: the count stops the run.
        LimitCase{"SingleWinNotReached", {3, 0, 4}, {kW, kL, kL, kL}, 3, 3, AutoPlayStop::Games},
        // Doubled to 4 on red: the game's win is what the double-up gave.
        LimitCase{
            "SingleWinByDoubleUp", {0, 0, 4}, {kL, kWDoubled, kL}, 2, 2, AutoPlayStop::SingleWin},
        // The scatters pay 5 and each of the three free games 5 again: only
        // with its free games does the paid game win 20.
        LimitCase{"SingleWinOfAFreeGameSeries",
                  {0, 0, 20},
                  {kS, kL, kL, kL, kL},
                  1,
                  4,
                  AutoPlayStop::SingleWin},
        LimitCase{"SeriesBelowTheSingleWin",
                  {2, 0, 25},
                  {kS, kL, kL, kL, kL, kL},
                  2,
                  5,
                  AutoPlayStop::Games},
        // Both at once: the single win is named.
        LimitCase{"SingleWinBeforeGames", {2, 0, 2}, {kL, kW, kL}, 2, 2, AutoPlayStop::SingleWin}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AutoPlayTest, StopDuringARunFinishesTheGameInFlightAndStartsNoOther) {
  PutIn(1000);
  const std::int64_t first = GameNumber();
  StartAutoPlay(g, {10, 0, 0});
  // The first game started at once: nine are left to begin.
  EXPECT_TRUE(Controls().autoPlayLeftLabel.Visible());
  EXPECT_EQ(Controls().autoPlayLeftLabel.Caption(), "9 left");
  ASSERT_TRUE(g.RunUntil(
      [&] { return GameNumber() == first + 3 && TheGame().CurrentPhase() == Phase::Spinning; },
      60000));
  EXPECT_EQ(Controls().autoPlayLeftLabel.Caption(), "7 left");

  Controls().autoPlayButton.Click();  // Stop
  EXPECT_FALSE(State().autoPlayOn);
  EXPECT_FALSE(Choice().Visible());
  EXPECT_FALSE(Controls().autoPlayLeftLabel.Visible());
  EXPECT_EQ(Controls().autoPlayButton.Picture(), "autoplay");
  ASSERT_TRUE(g.RunUntilIdle());
  g.Run(5000);
  EXPECT_EQ(GameNumber(), first + 3);
  // The player stopped it: no limit is named.
  EXPECT_EQ(TheGame().AutoPlay().Stop(), AutoPlayStop::None);
  EXPECT_FALSE(Controls().autoPlayNoticeLabel.Visible());
}

TEST_F(AutoPlayTest, TheChoiceStepsByItsKeysStartsOnEnterAndIsRemembered) {
  PutIn(1000);
  g.Press(Key::A);
  ASSERT_TRUE(Choice().Visible());
  EXPECT_FALSE(State().autoPlayOn);
  // It holds the input: a bet key plays nothing behind it.
  const std::int64_t first = GameNumber();
  g.Press(Key::F1);
  g.Run(1000);
  EXPECT_EQ(GameNumber(), first);

  struct Step {
    Key key;
    const char *games, *loss, *win;
  };
  const Step steps[] = {
      {Key::Escape, nullptr, nullptr, nullptr},  // nothing remembered yet: cancelled
      {Key::A, "10", "Off", "Off"},              // the first choice offered
      {Key::G, "25", "Off", "Off"},
      {Key::G, "50", "Off", "Off"},
      {Key::G, "100", "Off", "Off"},
      {Key::G, "Until stopped", "Off", "Off"},
      {Key::G, "10", "Off", "Off"},  // round again
      {Key::L, "10", "50", "Off"},
      {Key::L, "10", "100", "Off"},
      {Key::W, "10", "100", "50"},
      {Key::W, "10", "100", "100"},
      {Key::W, "10", "100", "250"},
      {Key::W, "10", "100", "500"},
      {Key::W, "10", "100", "1000"},
      {Key::W, "10", "100", "Off"},
      {Key::W, "10", "100", "50"},
  };
  for (const Step& s : steps) {
    g.Press(s.key);
    if (!s.games) {
      EXPECT_FALSE(Choice().Visible());
      continue;
    }
    ASSERT_TRUE(Choice().Visible());
    EXPECT_EQ(Choice().gamesValueLabel.Caption(), s.games);
    EXPECT_EQ(Choice().lossValueLabel.Caption(), s.loss);
    EXPECT_EQ(Choice().winValueLabel.Caption(), s.win);
  }
  EXPECT_EQ(g.store.ReadSetting("Preferences", "autoplay", "Games", "none"), "none");

  g.Press(Key::Enter);
  EXPECT_FALSE(Choice().Visible());
  EXPECT_TRUE(State().autoPlayOn);
  const AutoPlayLimits& limits = TheGame().AutoPlay().Limits();
  EXPECT_EQ(limits.games, 10);
  EXPECT_EQ(limits.loss, 100);
  EXPECT_EQ(limits.singleWin, 50);
  EXPECT_EQ(g.store.ReadSetting("Preferences", "autoplay", "Games", ""), "10");
  EXPECT_EQ(g.store.ReadSetting("Preferences", "autoplay", "LossLimit", ""), "100");
  EXPECT_EQ(g.store.ReadSetting("Preferences", "autoplay", "WinLimit", ""), "50");

  // While it runs, A stops it without asking; the next A offers the last choice.
  g.Press(Key::A);
  EXPECT_FALSE(State().autoPlayOn);
  EXPECT_FALSE(Choice().Visible());
  ASSERT_TRUE(g.RunUntilIdle());
  g.Press(Key::A);
  ASSERT_TRUE(Choice().Visible());
  EXPECT_EQ(Choice().gamesValueLabel.Caption(), "10");
  EXPECT_EQ(Choice().lossValueLabel.Caption(), "100");
  EXPECT_EQ(Choice().winValueLabel.Caption(), "50");
  // Cancel changes nothing, remembered or running.
  Choice().gamesArrow.Click();
  Choice().cancelButton.Click();
  EXPECT_FALSE(Choice().Visible());
  EXPECT_FALSE(State().autoPlayOn);
  EXPECT_EQ(g.store.ReadSetting("Preferences", "autoplay", "Games", ""), "10");
}

TEST(AutoPlayChoiceTest, ARememberedValueNotOfferedIsTheFirstChoice) {
  struct Stored {
    const char *games, *loss, *win;
    AutoPlayLimits read;
  };
  const Stored cases[] = {
      {"0", "1000", "250", {0, 1000, 250}},
      {"100", "0", "0", {100, 0, 0}},
      {"7", "60", "-50", {10, 0, 0}},
      {"ten", "", "1e3", {10, 0, 0}},
  };
  for (const Stored& c : cases) {
    MemorySettingsStore store;
    store.WriteSetting("Preferences", "autoplay", "Games", c.games);
    store.WriteSetting("Preferences", "autoplay", "LossLimit", c.loss);
    store.WriteSetting("Preferences", "autoplay", "WinLimit", c.win);
    const AutoPlayLimits read = ReadAutoPlayChoice(store);
    EXPECT_EQ(read.games, c.read.games) << c.games;
    EXPECT_EQ(read.loss, c.read.loss) << c.loss;
    EXPECT_EQ(read.singleWin, c.read.singleWin) << c.win;
  }
}

// Auto play under limits it never reaches plays the very games of auto play
// until stopped: the same records, byte for byte.
TEST(AutoPlayRecordsTest, LimitsNeverReachedChangeNoRecord) {
  auto records = [](const AutoPlayLimits& limits) {
    HeadlessOptions o;
    o.seed = 30;
    o.drawReels = false;
    HeadlessGame g(o);
    g.Start();
    g.Run(50);
    EXPECT_TRUE(g.game.AddCredits(2000));
    StartAutoPlay(g, limits);
    EXPECT_TRUE(g.RunUntil([&] { return g.game.Money().State().gameNumber >= 60; }, 1e7));
    g.mainWindow.FlowControls().autoPlayButton.Click();
    EXPECT_TRUE(g.RunUntilIdle());
    std::string all = g.memoryStore.FileText("Tindora") + g.memoryStore.FileText("Games");
    for (const PlayedGame& played : g.game.History().Games()) all += FormatPlayedGame(played) + "\n";
    return all;
  };
  const std::string untilStopped = records({});
  EXPECT_EQ(records({100, 1000, 1000}), untilStopped);
  EXPECT_NE(untilStopped.find("GameNumber=60"), std::string::npos);
}

}  // namespace
}  // namespace tindora
