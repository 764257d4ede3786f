#pragma once
// The player menu: credits added to the balance and taken out, both booked
// on the meters, and the choice of the game type. A small modeless window
// beside the game; created on first opening, hidden by "Exit" with its state
// kept, discarded by its close box.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/command.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "ui/player_menu_port.h"

namespace tindora {

class PlayerMenu : public Window {
 public:
  // `port` carries out its commands; `messages` asks the take-out.
  PlayerMenu(PlayerMenuPort& port, MessageService& messages);
  ~PlayerMenu() override;

  Frame gameTypeFrame{"gameTypeFrame"};
  std::array<OptionButton, 2> gameTypeOptions{OptionButton{"gameTypeOptions", 0},
                                              OptionButton{"gameTypeOptions", 1}};
  Frame incrementFrame{"incrementFrame"};
  // 1 "100", 2 "1000" (slot 0 unused).
  std::array<OptionButton, 3> incrementOptions{OptionButton{"incrementOptions", 0},
                                               OptionButton{"incrementOptions", 1},
                                               OptionButton{"incrementOptions", 2}};
  Frame creditsFrame{"creditsFrame"};
  Button addCreditsButton{"addCreditsButton"};
  Label amountLabel{"amountLabel"};  // shows the amount
  PictureBox increaseArrow{"increaseArrow"};
  PictureBox decreaseArrow{"decreaseArrow"};
  Button takeOutButton{"takeOutButton"};
  Button exitButton{"exitButton"};
  Button historyButton{"historyButton"};  // in the free place left of Exit
  // In the free place right of the increments.
  Button rulesButton{"rulesButton"};
  // The line colours: 0 "Standard", 1 "Accessible", in a row of their own
  // below History and Exit.
  Frame lineColoursFrame{"lineColoursFrame"};
  std::array<OptionButton, 2> lineColourOptions{OptionButton{"lineColourOptions", 0},
                                                OptionButton{"lineColourOptions", 1}};
  // Playing in control, below the line colours: the reality check's
  // interval (0 "Off", 1 "15", 2 "30", 3 "60" minutes) on one row, and on
  // the next whether a return of no more than the stake shows as "Returned".
  Frame playInControlFrame{"playInControlFrame"};
  Label realityCheckLabel{"realityCheckLabel"};
  std::array<OptionButton, 4> realityCheckOptions{
      OptionButton{"realityCheckOptions", 0}, OptionButton{"realityCheckOptions", 1},
      OptionButton{"realityCheckOptions", 2}, OptionButton{"realityCheckOptions", 3}};
  CheckBox showReturnsBox{"showReturnsBox"};
  // Why the menu opened when a game was refused for want of credits, in a
  // row below the buttons that the menu grows by only then.
  Label reasonLabel{"reasonLabel"};
  static constexpr int kHeight = 292;
  static constexpr int kHeightWithReason = 310;
  static constexpr const char* kShortOfCredits = "Not enough credits for this bet";
  // What holds the game (the records' fault, a failure of its chance), in a
  // row of its own below the others that the menu grows by while it holds.
  Label faultLabel{"faultLabel"};
  static constexpr int kFaultRowHeight = 96;
  // The hold in the game's words; "" when nothing holds it.
  void ShowFault(const std::string& text);

  // The step of the arrows: 1000 or 100.
  std::int32_t increment = 1000;
  // The credits "Add Credits" puts in: 0 to kMaxAmount, changed by the
  // arrows in steps of the increment.
  std::int64_t Amount() const { return amount_; }
  void SetAmount(std::int64_t amount);

  // Loads (first time or after the close box) and shows it modeless.
  void Open();
  // A command of the menu, as its button or option would take it; false
  // for one that is not the menu's.
  bool Perform(Command command);

  // Every load: the design's choices, with the game type in force.
  void ResetChoices();
  void GameTypeClick(int index);
  void IncrementClick(int index);
  void LineColoursClick(int index);
  void RealityCheckClick(int index);
  void ShowReturnsClick();
  void IncreaseClick();
  void DecreaseClick();
  void AddCreditsClick();
  void TakeOutClick();
  void ExitClick();
  // The recalled games, in place of the menu.
  void HistoryClick();
  // The rules, in place of the menu.
  void RulesClick();
  // The window's own close box: the menu is discarded, and the next opening
  // makes it anew.
  void CloseBoxClick();

  // The largest amount the arrows reach.
  static constexpr std::int64_t kMaxAmount = 2147483647;

 private:
  void PlaceControls();
  // The game type's options as `percent` says.
  void ShowGameType(bool percent);
  void SwitchGameType(bool percent);
  // The take-out question for `total`; `onYes` runs on Yes while the menu
  // lives.
  void AskTakeOut(std::int64_t total, std::function<void()> onYes);
  // The height for the rows shown: the reason, the fault.
  void FitRows();

  PlayerMenuPort& port_;
  MessageService& messages_;
  std::int64_t amount_ = 1000;
  // Answers of a take-out message may arrive after the menu is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tindora
