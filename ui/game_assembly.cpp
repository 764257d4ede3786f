#include "ui/game_assembly.h"

#include <optional>
#include <vector>

namespace tindora {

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
  if (screens) screens->to = this;
  for (Window* w : std::initializer_list<Window*>{&mainWindow, &menu, &gamble, &history,
                                                  &rules, &autoPlayChoice, &realityCheck})
    w->SetInputGate(&gate);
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

KeyOutcome GameAssembly::Press(Key key, const Window& focus) {
  gate.PlayerInput();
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
    case KeyAction::NextOption: {
      std::vector<Control*> group;
      for (Control* c : target->Controls())
        if (c->Name() == binding->control) group.push_back(c);
      for (std::size_t i = 0; i < group.size(); ++i)
        if (group[i]->Value()) {
          group[(i + 1) % group.size()]->Click();
          break;
        }
      break;
    }
    case KeyAction::PlaySelectedBet:
      mainWindow.Model().PlaySelectedBet();
      break;
    case KeyAction::ShowHistory:
      mainWindow.HistoryClick();
      break;
    case KeyAction::ShowRules:
      OpenRules();
      break;
    case KeyAction::SwitchMute:
      mainWindow.SwitchMute();
      break;
    case KeyAction::Louder:
      mainWindow.Louder();
      break;
    case KeyAction::Softer:
      mainWindow.Softer();
      break;
    case KeyAction::ToggleFullScreen:
      return KeyOutcome::ToggleFullScreen;
    case KeyAction::LeaveFullScreen:
      return KeyOutcome::LeaveFullScreen;
  }
  return KeyOutcome::Taken;
}

bool GameAssembly::CloseBox() {
  if (ended_) return true;
  return mainWindow.CloseBoxClick();
}

void GameAssembly::Signal() {
  if (!ended_) mainWindow.EndInOrder();
}

void GameAssembly::Finish() {
  End(std::nullopt);
}

void GameAssembly::End(std::optional<int> status) {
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
  if (status) services.program.EndProgram(*status);
}

}  // namespace tindora
