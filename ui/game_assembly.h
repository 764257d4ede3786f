#pragma once
// The game put together from its services: the main window, the player menu,
// the score card, the gamble, the history and the rules, behind one input
// gate. The main window opens the others through the assembly's Screens; the
// others send their commands to the main window through its ports. The Qt
// program and the headless game are both built by it, and the ends of the
// program run here, once.
#include <optional>

#include "gamble/double_up_screen.h"
#include "platform/input_gate.h"
#include "platform/services.h"
#include "platform/window.h"
#include "ui/auto_play_choice.h"
#include "ui/fault_overlay.h"
#include "ui/history_screen.h"
#include "ui/key_map.h"
#include "ui/main_window.h"
#include "ui/player_menu.h"
#include "ui/reality_check_screen.h"
#include "ui/rules_screen.h"
#include "ui/score_card.h"
#include "ui/screens.h"

namespace tindora {

class GameAssembly : public Screens {
 public:
  // `presenter` shows the main window and the screens drawn over it (the
  // score card, the gamble, ...), through the fault's overlay, which stays
  // on top of them; the menu is shown by the front end's own presenter, set
  // on it afterwards, or by none. `screens`, when given, stands in for the
  // assembly's own openings (it passes on what it does not take over).
  GameAssembly(Services& services, WindowPresenter* presenter, PassingScreens* screens = nullptr);
  ~GameAssembly() override;
  GameAssembly(const GameAssembly&) = delete;
  GameAssembly& operator=(const GameAssembly&) = delete;

  // The start-up: loads and shows the main window.
  void Start();

  // A key pressed while `focus` (the main window or the menu) had the
  // keyboard. It goes to the screen that holds the input, else to `focus`;
  // Escape closes the screen on top, the menu before full screen.
  KeyOutcome Press(Key key, const Window& focus);

  // The ends of the program. Each runs once, whichever comes first; none
  // but Quit pays out: what is in play stays in the records for the next
  // start, every window closes and the program ends.
  // The player closed the main window: true when the program ends at once,
  // false while a game in flight is settled first.
  bool CloseBox();
  void Signal();  // the system asked the program to end
  // After the event loop has stopped without one of the ends above (an
  // internal failure): the same, without ending the program again.
  void Finish();
  bool Ended() const { return ended_; }

  // The screen a window is, for the key map; false for another window.
  bool ScreenOf(const Window& window, Screen& screen) const;

  // Screens
  void OpenPlayerMenu() override { menu.Open(); }
  bool PlayerMenuOpen() const override { return menu.Visible(); }
  void OpenScoreCard() override { scoreCard.Open(); }
  bool OpenHistory() override { return history.Open(); }
  bool OpenRules() override { return rules.Open(); }
  void OpenGamble() override { gamble.Open(); }
  void OpenAutoPlayChoice() override { autoPlayChoice.Open(); }
  // The question over the middle of the scene, where the menu would hide it.
  void OpenRealityCheck() override {
    menu.Hide();
    realityCheck.Open();
  }
  void ResumeGamble() override { gamble.Resume(); }
  void EndProgram(int status) override { End(status); }

  InputGate gate;

 private:
  GatedMessages questions_;

 public:
  Services services;  // as given, but questions hold the input
  // What holds the game, above every other window of the scene. Made
  // before the windows it is shown over and gone after them: their
  // presenter is its own.
  FaultOverlay faultOverlay;
  MainWindow mainWindow;
  PlayerMenu menu;
  ScoreCardOpener scoreCard;
  DoubleUpScreen gamble;
  HistoryScreen history;
  RulesScreen rules;
  AutoPlayChoice autoPlayChoice;
  RealityCheckScreen realityCheck;

 private:
  void End(std::optional<int> status);  // no status: the loop has stopped already

  bool ended_ = false;
};

}  // namespace tindora
