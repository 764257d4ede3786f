#include "ui/game_assembly.h"

namespace tindora {

GameAssembly::GameAssembly(Services& s, WindowPresenter* presenter)
    : questions_(s.messages, gate),
      services{s.loop,     s.clock,   s.random,  s.settings, s.sound,
               questions_, s.program, s.display, s.pictures},
      mainWindow(services),
      menu(mainWindow),
      scoreCard(mainWindow),
      gamble(mainWindow) {
  for (Window* w : std::initializer_list<Window*>{&mainWindow, &menu, &gamble.screen})
    w->SetInputGate(&gate);
  mainWindow.SetPresenter(presenter);
  gamble.screen.SetPresenter(presenter);

  mainWindow.showPlayerMenu = [this] { menu.Open(); };
  mainWindow.playerMenu = &menu;
  mainWindow.showScoreCard = [this] { scoreCard.Open(); };
  mainWindow.gambleOpen = [this] { return gamble.screen.Visible(); };
  mainWindow.game.controls.doubleUpButton.onClick = [this] { gamble.screen.DoubleUpClick(); };
  mainWindow.endProgram = [this] { End(true); };
}

GameAssembly::~GameAssembly() = default;

void GameAssembly::Start() {
  mainWindow.Load();
}

bool GameAssembly::ScreenOf(const Window& window, Screen& screen) const {
  if (&window == &mainWindow) {
    screen = Screen::MainWindow;
  } else if (&window == &menu) {
    screen = Screen::PlayerMenu;
  } else if (&window == &gamble.screen) {
    screen = Screen::Gamble;
  } else if (&window == scoreCard.Card()) {
    screen = Screen::ScoreCard;
  } else {
    return false;
  }
  return true;
}

KeyOutcome GameAssembly::Press(Key key, const Window& focus) {
  // A question answers its own keys on screen; nothing else takes any.
  if (gate.QuestionOpen()) return KeyOutcome::Taken;
  const Window* holder = gate.Holder();
  const Window* target = holder ? holder : &focus;
  if (!holder && key == Key::Escape && &focus == &mainWindow && menu.Visible()) target = &menu;
  // A screen that holds the input swallows every key, bound or not.
  const KeyOutcome unbound = holder ? KeyOutcome::Taken : KeyOutcome::Ignored;
  Screen screen;
  if (!ScreenOf(*target, screen)) return unbound;
  const KeyBinding* binding = FindKey(screen, key);
  if (!binding) return unbound;
  switch (binding->action) {
    case KeyAction::Click:
      if (Control* c = target->Find(binding->control, binding->index)) c->Click();
      break;
    case KeyAction::OtherOption:
      for (Control* c : target->Controls())
        if (c->Name() == binding->control && !c->Value()) {
          c->Click();
          break;
        }
      break;
    case KeyAction::PlaySelectedBet:
      mainWindow.PlaySelectedBet();
      break;
    case KeyAction::ToggleFullScreen:
      return KeyOutcome::ToggleFullScreen;
    case KeyAction::LeaveFullScreen:
      return KeyOutcome::LeaveFullScreen;
  }
  return KeyOutcome::Taken;
}

void GameAssembly::CloseBox() {
  End(true);
}

void GameAssembly::Signal() {
  End(true);
}

void GameAssembly::Finish() {
  End(false);
}

void GameAssembly::End(bool endProgram) {
  if (ended_) return;
  ended_ = true;
  // Ending while a win is gambled: the player keeps the amount in play.
  if (gamble.screen.Visible()) gamble.screen.TakeWinAtEnd();
  mainWindow.BookTakeOutOnEnd();
  menu.Unload();
  scoreCard.Close();
  gamble.screen.Unload();
  mainWindow.Unload();
  if (endProgram) services.program.EndProgram(0);
}

}  // namespace tindora
