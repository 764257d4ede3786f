// A key is a command of its screen and acts exactly as the button that
// stands for it: for every binding of the key map, in each state its screen
// is tried in, one game is given the key and a second game, made alike, the
// click on the button; both must end alike, the game and every screen. Every
// button of every screen has a key, and every key's button is a control of
// its screen.
#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/card_bet.h"
#include "tests/ui/game_fixture.h"
#include "ui/key_map.h"

namespace tindora {
namespace {

constexpr int kLineValues[] = {0, 1, 3, 5, 7, 9};
constexpr int kBetValues[] = {0, 1, 2, 5, 10, 20};

int ButtonIndex(const int (&values)[6], int value) {
  for (int i = 1; i <= 5; ++i)
    if (values[i] == value) return i;
  ADD_FAILURE() << "no button shows " << value;
  return 1;
}

// The option of a group not selected (from `first` on), or the one after the
// selected one, round.
template <std::size_t N>
Control* OtherOption(std::array<OptionButton, N>& group, std::size_t first) {
  for (std::size_t i = first; i < N; ++i)
    if (!group[i].Value()) return &group[i];
  return nullptr;
}
template <std::size_t N>
Control* NextOption(std::array<OptionButton, N>& group) {
  for (std::size_t i = 0; i < N; ++i)
    if (group[i].Value()) return &group[(i + 1) % N];
  return nullptr;
}

// The control a player clicks for the command on its screen; nullptr for
// the commands no control of the screen stands for.
Control* ButtonOf(ScriptedGame& g, const KeyBinding& b) {
  GameControls& c = g.mainWindow.FlowControls();
  PlayerMenu& m = g.menu;
  DoubleUpScreen& d = g.gamble;
  AutoPlayChoice& a = g.assembly.autoPlayChoice;
  RealityCheckScreen& r = g.realityCheck;
  using enum Command;
  switch (b.screen) {
    case Screen::MainWindow:
      switch (b.command) {
        case PlaySelectedBet:  // the free games while their button covers the bets
          if (c.playFreeGamesButton.Visible()) return &c.playFreeGamesButton;
          return &c.betButtons[ButtonIndex(kBetValues, g.game.State().betPerLine)];
        case ChooseLines:
          return &c.lineButtons[ButtonIndex(kLineValues, b.value)];
        case ChooseBet:
          return &c.betButtons[ButtonIndex(kBetValues, b.value)];
        case AutoPlay:
          return &c.autoPlayButton;
        case DoubleUp:
          return &c.doubleUpButton;
        case OpenMenu:
          return &g.MainControl("menuButton");
        case OpenScoreCard:
          return &g.MainControl("scoreCardButton");
        case Quit:
          return &g.MainControl("quitButton");
        default:
          return nullptr;
      }
    case Screen::PlayerMenu:
      switch (b.command) {
        case AddCredits:
          return &m.addCreditsButton;
        case TakeOut:
          return &m.takeOutButton;
        case IncreaseAmount:
          return &m.increaseArrow;
        case DecreaseAmount:
          return &m.decreaseArrow;
        case OtherGameType:
          return OtherOption(m.gameTypeOptions, 0);
        case OtherIncrement:
          return OtherOption(m.incrementOptions, 1);
        case OtherLineColours:
          return OtherOption(m.lineColourOptions, 0);
        case NextRealityCheck:
          return NextOption(m.realityCheckOptions);
        case SwitchReturns:
          return &m.showReturnsBox;
        case History:
          return &m.historyButton;
        case Rules:
          return &m.rulesButton;
        case Exit:
          return &m.exitButton;
        default:
          return nullptr;
      }
    case Screen::ScoreCard:
      return b.command == Exit && g.scoreCard.Card() ? &g.scoreCard.Card()->exitButton : nullptr;
    case Screen::History:
    case Screen::Rules: {
      const bool history = b.screen == Screen::History;
      if (b.command == Previous)
        return history ? &g.history.previousButton : &g.rules.previousButton;
      if (b.command == Next) return history ? &g.history.nextButton : &g.rules.nextButton;
      if (b.command == Close) return history ? &g.history.closeButton : &g.rules.closeButton;
      return nullptr;
    }
    case Screen::Gamble:
      switch (b.command) {
        case Red:
          return &d.redButton;
        case Black:
          return &d.blackButton;
        case Hearts:
          return &d.heartButton;
        case Diamonds:
          return &d.diamondButton;
        case Spades:
          return &d.spadeButton;
        case Clubs:
          return &d.clubButton;
        case TakeWin:
          return &d.takeWinButton;
        default:
          return nullptr;
      }
    case Screen::AutoPlayChoice:
      switch (b.command) {
        case StepGames:
          return &a.gamesArrow;
        case StepLoss:
          return &a.lossArrow;
        case StepWin:
          return &a.winArrow;
        case Start:
          return &a.startButton;
        case Cancel:
          return &a.cancelButton;
        default:
          return nullptr;
      }
    case Screen::RealityCheck:
      if (b.command == Continue) return &r.continueButton;
      if (b.command == History) return &r.historyButton;
      if (b.command == Quit) return &r.quitButton;
      return nullptr;
    case Screen::Any:
      return nullptr;
  }
  return nullptr;
}

// The commands no button of their screen stands for: what the main window
// does for them without a key, or none for a command that should have a
// button.
std::function<void(MainWindow&)> WithoutButton(Command command) {
  switch (command) {
    case Command::ShowHistory:  // as the menu's History and Rules
      return [](MainWindow& w) { w.HistoryClick(); };
    case Command::ShowRules:
      return [](MainWindow& w) { w.OpenRules(); };
    case Command::SwitchMute:  // the sound control's finer steps
      return [](MainWindow& w) { w.SwitchMute(); };
    case Command::Louder:
      return [](MainWindow& w) { w.Louder(); };
    case Command::Softer:
      return [](MainWindow& w) { w.Softer(); };
    default:
      return nullptr;
  }
}

bool FrontEnds(Command command) {
  return command == Command::ToggleFullScreen || command == Command::LeaveFullScreen;
}

Window* WindowOf(ScriptedGame& g, Screen screen) {
  switch (screen) {
    case Screen::MainWindow:
    case Screen::Any:
      return &g.mainWindow;
    case Screen::PlayerMenu:
      return &g.menu;
    case Screen::ScoreCard:
      return g.scoreCard.Card();
    case Screen::History:
      return &g.history;
    case Screen::Gamble:
      return &g.gamble;
    case Screen::Rules:
      return &g.rules;
    case Screen::AutoPlayChoice:
      return &g.assembly.autoPlayChoice;
    case Screen::RealityCheck:
      return &g.realityCheck;
  }
  return nullptr;
}

// Everything a key or a click could change: every window and control as the
// player sees it, the game, the sound, the questions asked and the stores.
std::string Everything(ScriptedGame& g) {
  std::ostringstream o;
  for (const Window* w : {WindowOf(g, Screen::MainWindow), WindowOf(g, Screen::PlayerMenu),
                          WindowOf(g, Screen::ScoreCard), WindowOf(g, Screen::History),
                          WindowOf(g, Screen::Gamble), WindowOf(g, Screen::Rules),
                          WindowOf(g, Screen::AutoPlayChoice), WindowOf(g, Screen::RealityCheck)}) {
    if (!w) {
      o << "none\n";
      continue;
    }
    o << w->Name() << ' ' << w->Loaded() << w->Visible() << ' ' << w->Left() << ',' << w->Top()
      << ',' << w->Width() << ',' << w->Height() << '\n';
    for (const Control* c : w->Controls())
      o << w->Name() << '.' << c->Name() << c->Index() << ' ' << c->Caption() << '|' << c->Picture()
        << '|' << c->Visible() << c->Enabled() << c->Value() << '\n';
  }
  o << static_cast<int>(g.game.CurrentPhase()) << ' ' << g.game.State().autoPlayOn << ' '
    << g.program.ended << ' ' << g.sound.Level().volume << g.sound.Level().muted << ' '
    << g.sound.played.size() << ' ' << g.menu.Amount() << ' ' << g.menu.increment << ' '
    << g.menuPresenter.shows << ' ' << g.history.Shown() << ' ' << g.rules.Shown() << ' '
    << g.gamble.GambleCount() << ' ' << g.messages.shown.size() << ' '
    << (g.messages.shown.empty() ? "" : g.messages.shown.back().prompt) << '\n';
  for (const std::string& file : g.memoryStore.Applications())
    o << file << '\n' << g.memoryStore.FileText(file);
  return o.str();
}

// The first line where two such states differ, or nothing when they agree.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream as(a), bs(b);
  std::string la, lb;
  while (true) {
    const bool moreA = static_cast<bool>(std::getline(as, la));
    const bool moreB = static_cast<bool>(std::getline(bs, lb));
    if (!moreA && !moreB) return "";
    if (!moreA || !moreB || la != lb) return "\n  " + la + "\n  " + lb;
  }
}

void PutIn(ScriptedGame& g) {
  ASSERT_TRUE(g.game.AddCredits(100));
}
void Play(ScriptedGame& g, const std::array<int, 6>& stops) {
  g.ScriptRest(1, stops);
  g.mainWindow.FlowControls().betButtons[1].Click();
  ASSERT_TRUE(g.RunUntilIdle());
}
void WinTwo(ScriptedGame& g) {
  Play(g, kTwoNines);
  ASSERT_TRUE(g.mainWindow.FlowControls().doubleUpButton.Visible());
}

// A state a screen's keys are tried in, made alike in each game.
struct Trial {
  const char* name;
  Screen screen;  // the screen the keys are pressed on
  std::function<void(ScriptedGame&)> make;
};

// The keys of each screen, tried in states where their buttons act and
// where some do not (hidden, disabled).
struct KeysOf {
  Screen bindings;  // the key map's screen
  const char* name;
  std::vector<Trial> trials;
};

void PrintTo(const KeysOf& k, std::ostream* os) {
  *os << k.name;
}

const KeysOf kKeys[] = {
    {Screen::MainWindow,
     "MainWindow",
     {{"at rest on one line", Screen::MainWindow, PutIn},
      {"a win offered on three lines", Screen::MainWindow,
       [](ScriptedGame& g) {
         PutIn(g);
         g.mainWindow.FlowControls().lineButtons[2].Click();
         WinTwo(g);
       }},
      {"free games to start: the rows hidden", Screen::MainWindow,
       [](ScriptedGame& g) {
         PutIn(g);
         Play(g, kScattersOn123);
         ASSERT_TRUE(g.mainWindow.FlowControls().playFreeGamesButton.Visible());
       }}}},
    {Screen::PlayerMenu,
     "PlayerMenu",
     {{"open", Screen::PlayerMenu,
       [](ScriptedGame& g) {
         PutIn(g);
         g.mainWindow.MenuClick();
       }},
      {"open in Percent: the credits disabled", Screen::PlayerMenu,
       [](ScriptedGame& g) {
         g.mainWindow.MenuClick();
         g.menu.gameTypeOptions[1].Click();
         ASSERT_TRUE(g.game.PercentMode());
       }}}},
    {Screen::ScoreCard,
     "ScoreCard",
     {{"open", Screen::ScoreCard, [](ScriptedGame& g) { g.mainWindow.ScoreCardClick(); }}}},
    {Screen::History,
     "History",
     {{"the newest game", Screen::History,
       [](ScriptedGame& g) {
         PutIn(g);
         for (int i = 0; i < 3; ++i) Play(g, kPlain);
         ASSERT_TRUE(g.mainWindow.HistoryClick());
       }},
      {"a game back", Screen::History,
       [](ScriptedGame& g) {
         PutIn(g);
         for (int i = 0; i < 3; ++i) Play(g, kPlain);
         ASSERT_TRUE(g.mainWindow.HistoryClick());
         g.history.previousButton.Click();
       }}}},
    {Screen::Rules,
     "Rules",
     {{"the first page", Screen::Rules,
       [](ScriptedGame& g) { ASSERT_TRUE(g.mainWindow.OpenRules()); }},
      {"the second page", Screen::Rules,
       [](ScriptedGame& g) {
         ASSERT_TRUE(g.mainWindow.OpenRules());
         g.rules.nextButton.Click();
       }}}},
    {Screen::Gamble,
     "Gamble",
     {{"open", Screen::Gamble,
       [](ScriptedGame& g) {
         PutIn(g);
         WinTwo(g);
         g.mainWindow.FlowControls().doubleUpButton.Click();
         g.Script().Script((kHearts + 0.5) / 4);  // the card the next bet draws
       }},
      {"a card shows: the choices disabled", Screen::Gamble,
       [](ScriptedGame& g) {
         PutIn(g);
         WinTwo(g);
         g.mainWindow.FlowControls().doubleUpButton.Click();
         g.Script().Script((kHearts + 0.5) / 4);
         g.gamble.redButton.Click();
         g.Script().Script((kClubs + 0.5) / 4);
       }}}},
    {Screen::AutoPlayChoice,
     "AutoPlayChoice",
     {{"open", Screen::AutoPlayChoice,
       [](ScriptedGame& g) {
         PutIn(g);
         g.mainWindow.AutoPlayClick();
       }}}},
    {Screen::RealityCheck,
     "RealityCheck",
     {{"asked", Screen::RealityCheck,
       [](ScriptedGame& g) {
         PutIn(g);
         // Due in 5 s, and again 5 s after Continue.
         g.game.ShortenRealityChecks(5000);
         g.mainWindow.SetRealityCheck(15);
         ASSERT_TRUE(g.RunUntil([&] { return g.realityCheck.Visible(); }, 10000));
       }}}},
    {Screen::Any,
     "EveryScreen",
     {{"the main window", Screen::MainWindow, PutIn},
      {"softer, the score card over it", Screen::ScoreCard,
       [](ScriptedGame& g) {
         g.mainWindow.Softer();
         g.mainWindow.ScoreCardClick();
       }}}},
};

// A game started and put in the trial's state. Nothing here reads the
// reels' pixels: the games draw none, and cost little.
std::unique_ptr<ScriptedGame> Made(const Trial& trial) {
  HeadlessOptions options;
  options.drawReels = false;
  auto g = std::make_unique<ScriptedGame>(options);
  g->Start();
  g->Run(50);
  trial.make(*g);
  return g;
}

class KeyCommandsTest : public ::testing::TestWithParam<KeysOf> {};

TEST_P(KeyCommandsTest, EachKeyActsExactlyAsItsButton) {
  const KeysOf& keys = GetParam();
  // The bindings whose button acted in some trial: every one must.
  std::vector<const KeyBinding*> acted;
  for (const Trial& trial : keys.trials) {
    for (const KeyBinding& b : KeyMap()) {
      if (b.screen != keys.bindings || FrontEnds(b.command)) continue;
      SCOPED_TRACE(testing::Message() << trial.name << ": key " << static_cast<int>(b.key)
                                      << ", command " << static_cast<int>(b.command));
      const std::unique_ptr<ScriptedGame> pressed = Made(trial);
      const std::unique_ptr<ScriptedGame> clicked = Made(trial);
      if (testing::Test::HasFatalFailure()) return;
      const std::string before = Everything(*clicked);
      ASSERT_EQ(FirstDifference(Everything(*pressed), before), "");  // made alike

      const Window& focus = trial.screen == Screen::PlayerMenu
                                ? static_cast<const Window&>(pressed->menu)
                                : static_cast<const Window&>(pressed->mainWindow);
      EXPECT_EQ(pressed->Press(b.key, focus), KeyOutcome::Taken);
      bool clickable = true;
      if (Control* button = ButtonOf(*clicked, b)) {
        clickable = button->Clickable();
        button->Click();
      } else {
        const auto act = WithoutButton(b.command);
        ASSERT_TRUE(act) << "no button";
        clicked->assembly.gate.PlayerInput();  // as every click tells it
        act(clicked->mainWindow);
      }
      pressed->Run(3000);
      clicked->Run(3000);
      const std::string after = Everything(*clicked);
      EXPECT_EQ(FirstDifference(Everything(*pressed), after), "");
      if (clickable && after != before) acted.push_back(&b);
    }
  }
  for (const KeyBinding& b : KeyMap()) {
    if (b.screen != keys.bindings || FrontEnds(b.command)) continue;
    EXPECT_NE(std::find(acted.begin(), acted.end(), &b), acted.end())
        << "key " << static_cast<int>(b.key) << " never acted";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, KeyCommandsTest, ::testing::ValuesIn(kKeys),
                         [](const testing::TestParamInfo<KeysOf>& keys) {
                           return std::string(keys.param.name);
                         });

TEST(KeyMapTest, EveryButtonOfEveryScreenHasAKeyAndEveryKeyItsButton) {
  ScriptedGame g;
  g.Start();
  g.mainWindow.MenuClick();       // its options as chosen
  g.mainWindow.ScoreCardClick();  // a card to read
  ASSERT_TRUE(g.scoreCard.Card());
  for (const KeyBinding& b : KeyMap()) {
    if (FrontEnds(b.command)) continue;
    SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(b.key) << ", command "
                                    << static_cast<int>(b.command));
    const Window* window = WindowOf(g, b.screen);
    const Control* button = ButtonOf(g, b);
    if (!button) {
      EXPECT_TRUE(WithoutButton(b.command)) << "no button";
      continue;
    }
    const std::vector<Control*>& controls = window->Controls();
    EXPECT_NE(std::find(controls.begin(), controls.end(), button), controls.end());
  }
  for (Screen screen :
       {Screen::MainWindow, Screen::PlayerMenu, Screen::ScoreCard, Screen::History, Screen::Gamble,
        Screen::Rules, Screen::AutoPlayChoice, Screen::RealityCheck}) {
    const Window* window = WindowOf(g, screen);
    for (const Control* c : window->Controls()) {
      // Labels and pictures take no input; a marker's click does nothing.
      const ControlKind k = c->Kind();
      if (!c->onClick || k == ControlKind::Label || k == ControlKind::Image) continue;
      // The free games' button is the keyboard's play while it shows; the
      // sound control's finer steps are the keys M, + and -.
      bool keyed = c == &g.mainWindow.FlowControls().playFreeGamesButton ||
                   c == &g.mainWindow.Sound().button;
      for (const KeyBinding& b : KeyMap()) {
        if (b.screen != screen) continue;
        const Control* button = ButtonOf(g, b);
        // Any option of a group: the key picks the one it clicks.
        keyed |= button && button->Name() == c->Name() &&
                 (k == ControlKind::OptionButton || button->Index() == c->Index());
      }
      EXPECT_TRUE(keyed) << window->Name() << ": " << c->Name() << "(" << c->Index()
                         << ") has no key";
    }
  }
}

}  // namespace
}  // namespace tindora
