// What holds the game shown over every screen: the records' fault and a
// failure of the game's chance above the gamble, the history, the rules, the
// score card, the auto-play choice and the reality check, the topmost
// window of the scene and never the one that takes the input; in the player
// menu's own row; and on the main window by its own label alone.
#include <functional>
#include <ostream>
#include <string>

#include "tests/support/failing_settings_store.h"
#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

constexpr double kMinute = 60'000;
constexpr const char* kFull = "No space left on device";
constexpr const char* kChance = "the system's randomness cannot be read";

// The store made before the game, so the game writes through it.
struct StoreThatFails {
  MemorySettingsStore backing;
  FailingSettingsStore store{backing};
};

class FaultOverlayTest : private StoreThatFails, public GameFixture {
  static HeadlessOptions Options(SettingsStore& store) {
    HeadlessOptions o;
    o.store = &store;
    return o;
  }

 public:
  FaultOverlayTest() : GameFixture(Options(store)) {}

  // A win of 2 on the gamble screen.
  void OpenTheGamble() {
    PutIn(100);
    PlayAt(1, 1, kTwoNines);
    ASSERT_TRUE(g.RunUntil([&] { return Controls().doubleUpButton.Visible(); }, 10000));
    Controls().doubleUpButton.Click();
    ASSERT_TRUE(g.gamble.Visible());
  }
  void OpenTheRealityCheck() {
    PutIn(100);
    g.mainWindow.SetRealityCheck(15);
    ASSERT_TRUE(g.RunUntil([&] { return g.realityCheck.Visible(); }, 16 * kMinute));
  }

 protected:
  FaultOverlay& Overlay() { return g.assembly.faultOverlay; }
  // The overlay is the topmost window of the scene, as the scene stacks them.
  bool OverlayOnTop() {
    return !g.presenter.stack.empty() && g.presenter.stack.back() == &Overlay();
  }
  // The store refuses writes from now on, and `write` tries one.
  void FailTheStore(const std::function<void()>& write) {
    store.FailWith(kFull);
    write();
    ASSERT_TRUE(TheGame().Held());
  }
  // The store takes writes again: the retry within three seconds ends the hold.
  void HealTheStore() {
    store.Heal();
    g.Run(3500);
    ASSERT_FALSE(TheGame().Held());
  }
};

// Each screen as the player opens it, the window it is in the scene (none
// for the player menu, a window of its own) and a write it lets the store
// refuse.
struct Covering {
  const char* name;
  std::function<void(FaultOverlayTest&, ScriptedGame&)> open;
  std::function<const Window*(ScriptedGame&)> window;
  std::function<void(ScriptedGame&)> write;
};

void PrintTo(const Covering& c, std::ostream* os) {
  *os << c.name;
}

// Credits put in, which the game hears under every screen but the reality
// check.
void PutInOne(ScriptedGame& g) {
  g.game.AddCredits(1);
}

const Covering kCoverings[] = {
    {"Gamble", [](FaultOverlayTest& t, ScriptedGame&) { t.OpenTheGamble(); },
     [](ScriptedGame& g) -> const Window* { return &g.gamble; },
     // A card bet: the card is written before it shows.
     [](ScriptedGame& g) { g.gamble.redButton.Click(); }},
    {"History", [](FaultOverlayTest&, ScriptedGame& g) { g.mainWindow.HistoryClick(); },
     [](ScriptedGame& g) -> const Window* { return &g.history; }, PutInOne},
    {"Rules", [](FaultOverlayTest&, ScriptedGame& g) { g.mainWindow.OpenRules(); },
     [](ScriptedGame& g) -> const Window* { return &g.rules; }, PutInOne},
    {"ScoreCard",
     [](FaultOverlayTest&, ScriptedGame& g) { g.MainControl("scoreCardButton").Click(); },
     [](ScriptedGame& g) -> const Window* { return g.scoreCard.Card(); }, PutInOne},
    {"AutoPlayChoice",
     [](FaultOverlayTest&, ScriptedGame& g) { g.mainWindow.FlowControls().autoPlayButton.Click(); },
     [](ScriptedGame& g) -> const Window* { return &g.assembly.autoPlayChoice; }, PutInOne},
    // Its Quit pays out, which the store refuses; the question stays.
    {"RealityCheck", [](FaultOverlayTest& t, ScriptedGame&) { t.OpenTheRealityCheck(); },
     [](ScriptedGame& g) -> const Window* { return &g.realityCheck; },
     [](ScriptedGame& g) { g.realityCheck.quitButton.Click(); }},
    {"PlayerMenu", [](FaultOverlayTest&, ScriptedGame& g) { g.MainControl("menuButton").Click(); },
     [](ScriptedGame&) -> const Window* { return nullptr; },
     [](ScriptedGame& g) { g.menu.addCreditsButton.Click(); }},
};

class OverAScreen : public FaultOverlayTest, public ::testing::WithParamInterface<Covering> {};

TEST_P(OverAScreen, TheRecordsFaultShowsAboveItUntilTheStoreTakesWritesAgain) {
  const Covering& c = GetParam();
  c.open(*this, g);
  if (HasFatalFailure()) return;
  const Window* screen = c.window(g);
  EXPECT_FALSE(Overlay().Visible());
  FailTheStore([&] { c.write(g); });
  if (HasFatalFailure()) return;
  const std::string text = TheGame().FaultText();
  EXPECT_NE(text.find(kFull), std::string::npos) << text;
  EXPECT_NE(text.find("No game, credit or payout until they can be."), std::string::npos);

  if (screen) {
    ASSERT_TRUE(screen->Visible());
    EXPECT_TRUE(Overlay().Visible());
    EXPECT_TRUE(OverlayOnTop());
    EXPECT_EQ(Overlay().messageLabel.Caption(), text);
    // The screen beneath keeps the input.
    EXPECT_FALSE(Overlay().holdsInput);
    EXPECT_EQ(g.assembly.gate.Holder(), screen);
  } else {
    // The menu says it in its own row; over the reels the main window's
    // label says it, once.
    ASSERT_TRUE(g.menu.Visible());
    EXPECT_TRUE(g.menu.faultLabel.Visible());
    EXPECT_EQ(g.menu.faultLabel.Caption(), text);
    EXPECT_EQ(g.menu.Height(), PlayerMenu::kHeight + PlayerMenu::kFaultRowHeight);
    EXPECT_FALSE(Overlay().Visible());
    EXPECT_TRUE(Controls().recordsFaultLabel.Visible());
  }

  HealTheStore();
  EXPECT_FALSE(Overlay().Visible());
  EXPECT_FALSE(g.menu.faultLabel.Visible());
  EXPECT_EQ(g.menu.Height(), PlayerMenu::kHeight);
  if (screen) {
    EXPECT_TRUE(screen->Visible()) << "the screen stays open";
  }
}

TEST_P(OverAScreen, AFailureOfTheChanceShowsAboveItForGood) {
  const Covering& c = GetParam();
  c.open(*this, g);
  if (HasFatalFailure()) return;
  const Window* screen = c.window(g);
  TheGame().Fail(kChance);
  g.Run(10000);
  const std::string text = std::string("The game cannot go on: ") + kChance + ".";
  if (screen) {
    EXPECT_TRUE(screen->Visible());
    EXPECT_TRUE(Overlay().Visible());
    EXPECT_TRUE(OverlayOnTop());
    EXPECT_EQ(Overlay().messageLabel.Caption(), text);
  } else {
    EXPECT_EQ(g.menu.faultLabel.Caption(), text);
    EXPECT_TRUE(g.menu.faultLabel.Visible());
    EXPECT_FALSE(Overlay().Visible());
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, OverAScreen, ::testing::ValuesIn(kCoverings),
                         [](const auto& c) { return std::string(c.param.name); });

// On the main window alone the fault is its own label's; a screen opened
// over it brings the overlay above it, and a screen opened over the overlay
// puts it back on top.
TEST_F(FaultOverlayTest, ScreensOpenedInTheHoldHaveTheOverlayAboveThem) {
  PutIn(100);
  g.mainWindow.SetRealityCheck(15);
  FailTheStore([&] { TheGame().AddCredits(1); });
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(Controls().recordsFaultLabel.Visible());
  EXPECT_FALSE(Overlay().Visible()) << "not twice on the main window";

  g.MainControl("scoreCardButton").Click();
  EXPECT_TRUE(OverlayOnTop());
  g.scoreCard.Card()->exitButton.Click();
  EXPECT_FALSE(Overlay().Visible());

  // The check asks in the hold; its History opens over both.
  ASSERT_TRUE(g.RunUntil([&] { return g.realityCheck.Visible(); }, 16 * kMinute));
  EXPECT_TRUE(OverlayOnTop());
  g.realityCheck.historyButton.Click();
  ASSERT_TRUE(g.history.Visible());
  EXPECT_TRUE(OverlayOnTop());
  EXPECT_EQ(g.assembly.gate.Holder(), &g.history);
  g.history.closeButton.Click();
  EXPECT_TRUE(OverlayOnTop());
  EXPECT_EQ(g.assembly.gate.Holder(), &g.realityCheck);
}

// Over the gamble the amount stays on offer while the store refuses
// writes; the player's Take Win, refused, is taken once it takes them.
TEST_F(FaultOverlayTest, OverTheGambleTheAmountStaysOnOfferAndTakeWinIsTakenOnceTheStoreIsBack) {
  OpenTheGamble();
  ASSERT_FALSE(HasFatalFailure());
  FailTheStore([&] { g.gamble.takeWinButton.Click(); });
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_NE(
      Overlay().messageLabel.Caption().find("The gamble's 2 stays on offer and is settled then."),
      std::string::npos)
      << Overlay().messageLabel.Caption();
  EXPECT_TRUE(g.gamble.Visible());
  EXPECT_EQ(TheGame().CurrentPhase(), Phase::Gambling);
  EXPECT_EQ(TheGame().Money().State().gambleAmount, 2);

  HealTheStore();
  ASSERT_FALSE(HasFatalFailure());
  g.gamble.takeWinButton.Click();
  EXPECT_FALSE(g.gamble.Visible());
  EXPECT_FALSE(Overlay().Visible());
  ASSERT_TRUE(g.RunUntilIdle());
  EXPECT_EQ(TheGame().ScoredMeter(), 2);
}

// The close box ends the program in the hold, with the overlay above the
// screen it closes.
TEST_F(FaultOverlayTest, TheCloseBoxEndsTheProgramUnderTheOverlay) {
  g.mainWindow.HistoryClick();
  FailTheStore([&] { TheGame().AddCredits(1); });
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(OverlayOnTop());
  EXPECT_TRUE(g.assembly.CloseBox());
  EXPECT_TRUE(g.program.ended);
  EXPECT_EQ(g.program.status, 0);
  EXPECT_FALSE(Overlay().Loaded());
}

// After a failure nothing stakes: auto play has stopped and the next game
// never starts; the main window says why over its reels.
TEST_F(FaultOverlayTest, AfterAFailureAutoPlayHasStoppedAndNoGameIsStaked) {
  PutIn(1000);
  StartAutoPlay(g);
  ASSERT_TRUE(TheGame().AutoPlayOn());
  const std::int64_t first = TheGame().Money().State().gameNumber;
  ASSERT_TRUE(g.RunUntil([&] { return TheGame().Money().State().gameNumber > first + 1; }, 60000));
  TheGame().Fail(kChance);
  const std::int64_t games = TheGame().Money().State().gameNumber;
  EXPECT_FALSE(TheGame().AutoPlayOn());
  g.Run(10000);
  EXPECT_EQ(TheGame().Money().State().gameNumber, games);
  EXPECT_FALSE(Unsettled(TheGame().CurrentPhase()));
  EXPECT_TRUE(Controls().recordsFaultLabel.Visible());
  EXPECT_EQ(Controls().recordsFaultLabel.Caption(),
            std::string("The game cannot go on: ") + kChance + ".");
  EXPECT_FALSE(Overlay().Visible());
}

}  // namespace
}  // namespace tindora
