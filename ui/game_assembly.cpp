/*
 * Builds the game's windows on shared services, with a message service that holds the input gate
 * while a question is open. It routes keys: Press picks the window that should take a key, looks
 * it up through FindKey as a screen's command and performs it on that screen. ScreenOf tells which
 * screen a window is, counting the current score card if there is one. End unloads every window
 * once, the main window last, and ends the program only when it is given a status.
 */
#include "ui/game_assembly.h"

#include <optional>

namespace tindora {

// Members initialise in declaration order, so gate exists before questions_ wraps the messages
// with it, and questions_ exists before services takes it in place of s.messages.
GameAssembly::GameAssembly(Services& s, WindowPresenter* presenter, PassingScreens* screens)
    : questions_(s.messages, gate),
      services{s.loop,     s.clock,   s.random,  s.settings, s.sound,
               questions_, s.program, s.display, s.pictures},
      faultOverlay(presenter),
      mainWindow(services, screens ? static_cast<Screens&>(*screens) : *this),
      menu(mainWindow, services.messages),
      scoreCard(services.display, mainWindow),
      gamble(services.loop, services.clock, services.sound, mainWindow.Model(), mainWindow),
      history(mainWindow.Model(), services.pictures),
      rules(mainWindow.Model()),
      autoPlayChoice(mainWindow, services.settings),
      realityCheck(mainWindow) {
  // The passing screens send on to this assembly whatever they do not take over.
  if (screens) screens->to = this;
  for (Window* w : std::initializer_list<Window*>{&mainWindow, &menu, &gamble, &history,
                                                  &rules, &autoPlayChoice, &realityCheck})
    w->SetInputGate(&gate);
  // Every player input stops the main window's win show.
  gate.onPlayerInput = [this] { mainWindow.StopWinShow(); };
  // The score card takes the main window's presenter.
  for (Window* w : std::initializer_list<Window*>{&mainWindow, &gamble, &history, &rules,
                                                  &autoPlayChoice, &realityCheck})
    w->SetPresenter(faultOverlay.ScenePresenter());
  faultOverlay.Attach(mainWindow.Model(), mainWindow, menu);
  mainWindow.Model().Watch(faultOverlay);
}

GameAssembly::~GameAssembly() = default;

void GameAssembly::Start() {
  mainWindow.Load();
}

// scoreCard.Card() is null before the first opening, and a null never matches the address of a
// window passed in.
bool GameAssembly::ScreenOf(const Window& window, Screen& screen) const {
  if (&window == &mainWindow) {
    screen = Screen::MainWindow;
  } else if (&window == &menu) {
    screen = Screen::PlayerMenu;
  } else if (&window == &gamble) {
    screen = Screen::Gamble;
  } else if (&window == scoreCard.Card()) {
    screen = Screen::ScoreCard;
  } else if (&window == &history) {
    screen = Screen::History;
  } else if (&window == &rules) {
    screen = Screen::Rules;
  } else if (&window == &autoPlayChoice) {
    screen = Screen::AutoPlayChoice;
  } else if (&window == &realityCheck) {
    screen = Screen::RealityCheck;
  } else {
    return false;
  }
  return true;
}

namespace {

// The command carried out by the screen it was given on, as its button would.
bool PerformOn(GameAssembly& a, Screen screen, Command command, int value) {
  switch (screen) {
    case Screen::MainWindow:
      return a.mainWindow.Perform(command, value);
    case Screen::PlayerMenu:
      return a.menu.Perform(command);
    case Screen::ScoreCard:
      // Before the first opening there is no card, so the command is not performed.
      return a.scoreCard.Card() && a.scoreCard.Card()->Perform(command);
    case Screen::History:
      return a.history.Perform(command);
    case Screen::Gamble:
      return a.gamble.Perform(command);
    case Screen::Rules:
      return a.rules.Perform(command);
    case Screen::AutoPlayChoice:
      return a.autoPlayChoice.Perform(command);
    case Screen::RealityCheck:
      return a.realityCheck.Perform(command);
    case Screen::Any:
      break;
  }
  return false;
}

}  // namespace

KeyOutcome GameAssembly::Press(Key key, const Window& focus) {
  // Counted as input before anything else, so even a swallowed key stops the win show.
  gate.PlayerInput();
  // A question answers its own keys on screen; nothing else takes any.
  if (gate.QuestionOpen()) return KeyOutcome::Taken;
  const Window* holder = gate.Holder();
  const Window* target = holder ? holder : &focus;
  // Escape on the main window goes to a visible menu first, so it closes the menu before it leaves
  // full screen.
  if (!holder && key == Key::Escape && &focus == &mainWindow && menu.Visible()) target = &menu;
  // A screen that holds the input swallows every key, bound or not.
  const KeyOutcome unbound = holder ? KeyOutcome::Taken : KeyOutcome::Ignored;
  Screen screen;
  // A window that is no screen takes nothing, unless a holder is set, in which case the key is
  // still swallowed.
  if (!ScreenOf(*target, screen)) return unbound;
  const KeyBinding* binding = FindKey(screen, key);
  if (!binding) return unbound;
  switch (binding->command) {
    // Full-screen changes are left to the front end: the outcome tells it what to do, and no
    // screen performs anything.
    case Command::ToggleFullScreen:
      return KeyOutcome::ToggleFullScreen;
    case Command::LeaveFullScreen:
      return KeyOutcome::LeaveFullScreen;
    default:
      break;
  }
  // The keys of every screen (the sound) are the main window's commands.
  PerformOn(*this, binding->screen == Screen::Any ? Screen::MainWindow : screen, binding->command,
            binding->value);
  // The key counts as taken even when the screen declines the command.
  return KeyOutcome::Taken;
}

bool GameAssembly::CloseBox() {
  // After an end the close box only lets the window close.
  if (ended_) return true;
  return mainWindow.CloseBoxClick();
}

void GameAssembly::Signal() {
  // The main window settles the game in flight in order before the program ends.
  if (!ended_) mainWindow.EndInOrder();
}

void GameAssembly::Finish() {
  End(std::nullopt);
}

void GameAssembly::End(std::optional<int> status) {
  // ended_ makes the first of CloseBox, Signal, Finish or EndProgram the only one that takes
  // effect.
  if (ended_) return;
  ended_ = true;
  // Nothing is booked here: what is in play, an open gamble included, is in
  // the records already and comes back at the next start.
  menu.Unload();
  scoreCard.Close();
  history.Unload();
  rules.Unload();
  realityCheck.Unload();
  autoPlayChoice.Unload();
  gamble.Unload();
  faultOverlay.Unload();
  mainWindow.Unload();
  // Finish passes no status, so a loop that has already stopped does not end the program a second
  // time.
  if (status) services.program.EndProgram(*status);
}

}  // namespace tindora
