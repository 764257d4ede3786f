// The screens the main window opens, and when: each asked for while a game
// is under way, while its win counts up and at rest; and the player menu the
// game opens itself whenever a game is refused for want of credits.
#include <functional>
#include <ostream>

#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

// Each screen asked for as the player asks for it, through the way the main
// window opens it: its button, or the menu's command.
struct Opening {
  const char* name;
  std::function<void(ScriptedGame&)> ask;
  std::function<bool(ScriptedGame&)> opened;
  bool whileCountingUp;  // opens while the win still counts up
};

void PrintTo(const Opening& o, std::ostream* os) {
  *os << o.name;
}

bool ScoreCardShown(ScriptedGame& g) {
  return g.scoreCard.Card() && g.scoreCard.Card()->Visible();
}

// Quit ends the program at once: the loop stopped and the desktop's size
// back.
bool ProgramEnded(ScriptedGame& g) {
  return g.program.ended && !g.game.State().pollRunning &&
         g.display.ScreenSize() == g.display.DesktopSize();
}

const Opening kOpenings[] = {
    {"MenuButton", [](ScriptedGame& g) { g.MainControl("menuButton").Click(); },
     [](ScriptedGame& g) { return g.menu.Visible(); }, true},
    {"ScorecardButton", [](ScriptedGame& g) { g.MainControl("scoreCardButton").Click(); },
     ScoreCardShown, true},
    {"QuitButton", [](ScriptedGame& g) { g.MainControl("quitButton").Click(); }, ProgramEnded,
     true},
    {"MenusHistory", [](ScriptedGame& g) { g.mainWindow.OpenHistory(); },
     [](ScriptedGame& g) { return g.history.Visible(); }, false},
    {"MenusRules", [](ScriptedGame& g) { g.mainWindow.OpenRules(); },
     [](ScriptedGame& g) { return g.rules.Visible(); }, false},
};

class ScreenWhileAGameIsUnderWay : public GameFixture,
                                   public ::testing::WithParamInterface<Opening> {};

TEST_P(ScreenWhileAGameIsUnderWay, WaitsUntilTheGameIsSettled) {
  const Opening& o = GetParam();
  PutIn(100);
  PlayAt(1, 1, kTwoNines);
  o.ask(g);
  EXPECT_FALSE(o.opened(g)) << "while the reels turn";
  EXPECT_FALSE(g.program.ended);

  // Settled, its win of 2 still counting up.
  ASSERT_TRUE(g.RunUntil([&] { return ReadyForPlay(TheGame()); }, 5000));
  ASSERT_GT(State().countUpLeft, 0);
  o.ask(g);
  EXPECT_EQ(o.opened(g), o.whileCountingUp) << "while the win counts up";
  if (o.whileCountingUp) return;

  ASSERT_TRUE(g.RunUntilIdle());
  o.ask(g);
  EXPECT_TRUE(o.opened(g)) << "at rest";
}

INSTANTIATE_TEST_SUITE_P(Openings, ScreenWhileAGameIsUnderWay, ::testing::ValuesIn(kOpenings),
                         [](const auto& c) { return std::string(c.param.name); });

// A game asked for with too few credits, each way the player can ask.
struct ShortAsk {
  const char* name;
  std::function<void(ScriptedGame&)> setUp;
  std::function<void(ScriptedGame&)> ask;
  // What the refusal leaves besides the menu.
  std::function<void(ScriptedGame&)> leaves;
};

void PrintTo(const ShortAsk& c, std::ostream* os) {
  *os << c.name;
}

const ShortAsk kShortAsks[] = {
    {"BetOne",
     {},
     [](ScriptedGame& g) { g.mainWindow.FlowControls().betButtons[1].Click(); },
     [](ScriptedGame& g) { EXPECT_EQ(g.game.State().betPerLine, 1); }},
    // The bet chosen stays chosen.
    {"BetTwenty",
     {},
     [](ScriptedGame& g) { g.mainWindow.FlowControls().betButtons[5].Click(); },
     [](ScriptedGame& g) {
       EXPECT_EQ(g.game.State().betPerLine, 20);
       EXPECT_EQ(g.mainWindow.FlowControls().betButtons[5].Picture(), "bet-5-sel");
     }},
    // Auto play stops.
    {"AutoPlay",
     {},
     [](ScriptedGame& g) { StartAutoPlay(g); },
     [](ScriptedGame& g) {
       EXPECT_FALSE(g.game.State().autoPlayOn);
       EXPECT_EQ(g.mainWindow.FlowControls().autoPlayButton.Picture(), "autoplay");
       EXPECT_TRUE(ReadyForPlay(g.game));
     }},
    // A free game of a series won with the last credit, the balance and the
    // win taken out before it starts: refused again at every free-game tick.
    {"FreeGame",
     [](ScriptedGame& g) {
       ASSERT_TRUE(g.game.AddCredits(1));
       g.ScriptRest(1, kScattersOn123);
       g.mainWindow.FlowControls().betButtons[1].Click();
       ASSERT_TRUE(g.RunUntilIdle());
       ASSERT_TRUE(g.game.TakeOut());
     },
     [](ScriptedGame& g) { g.Press(Key::Space); },
     [](ScriptedGame& g) { EXPECT_EQ(g.game.State().freeGamesLeft, 3); }},
};

class ShortBalance : public GameFixture, public ::testing::WithParamInterface<ShortAsk> {};

TEST_P(ShortBalance, OpensTheMenuOnceSaysWhyAndTheGameGoesOnWithCreditsIn) {
  const ShortAsk& c = GetParam();
  if (c.setUp) c.setUp(g);
  if (HasFatalFailure()) return;
  const std::string games = GamesPlayed();
  c.ask(g);
  EXPECT_TRUE(g.menu.Visible());
  EXPECT_FALSE(g.menu.Modal());
  EXPECT_TRUE(g.menu.reasonLabel.Visible());
  EXPECT_EQ(g.menu.Height(), PlayerMenu::kHeightWithReason);
  EXPECT_EQ(g.menuPresenter.shows, 1);
  EXPECT_EQ(GamesPlayed(), games);
  c.leaves(g);

  // Refused again, the open menu is left as it is: it does not take the
  // focus each time.
  c.ask(g);
  g.Run(10000);
  EXPECT_EQ(g.menuPresenter.shows, 1);

  // Closed without credits, it opens once more at the next refusal.
  g.menu.exitButton.Click();
  c.ask(g);
  g.Run(10000);
  EXPECT_TRUE(g.menu.Visible());
  EXPECT_EQ(g.menuPresenter.shows, 2);
  EXPECT_EQ(GamesPlayed(), games);

  // The player's own Menu click opens it without the reason.
  g.menu.exitButton.Click();
  g.MainControl("menuButton").Click();
  EXPECT_FALSE(g.menu.reasonLabel.Visible());
  EXPECT_EQ(g.menu.Height(), PlayerMenu::kHeight);

  // Credits in: the game goes on.
  g.ScriptRest(1, kPlain);
  g.menu.addCreditsButton.Click();
  c.ask(g);
  ASSERT_TRUE(g.RunUntil([&] { return GamesPlayed() != games; }, 5000));
  EXPECT_EQ(g.menuPresenter.shows, 3);
}

INSTANTIATE_TEST_SUITE_P(Asks, ShortBalance, ::testing::ValuesIn(kShortAsks),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace tindora
