#pragma once
// The player menu: credits added to the balance and taken out, both booked
// on the meters, and the choice of the game type. A small modeless window
// beside the game; created on first opening, hidden by "Exit" with its state
// kept, discarded by its close box.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/window.h"

namespace tindora {

class Form1;

class frmMenu : public Window {
 public:
  // Fills in the main window's hook that opens the menu.
  explicit frmMenu(Form1& form);
  ~frmMenu() override;

  Frame Frame3{"Frame3"};
  std::array<OptionButton, 2> optGType{OptionButton{"optGType", 0}, OptionButton{"optGType", 1}};
  Frame fraInc{"fraInc"};
  // 1 "100", 2 "1000" (slot 0 unused).
  std::array<OptionButton, 3> optInc{OptionButton{"optInc", 0}, OptionButton{"optInc", 1},
                                     OptionButton{"optInc", 2}};
  Frame fraCreds{"fraCreds"};
  Button cmdSet{"cmdSet"};
  Label txtCredits{"txtCredits"};  // the amount; changed only by the arrows
  PictureBox picAdd{"picAdd"};
  PictureBox picSub{"picSub"};
  Button cmdClear{"cmdClear"};
  Button cmdExit{"cmdExit"};

  // The step of the arrows: 1000 or 100.
  std::int32_t Increment = 1000;

  // Loads (first time or after the close box) and shows it modeless.
  void Open();

  void FormLoad();
  void optGTypeClick(int Index);
  void optIncClick(int Index);
  void picAddClick();
  void picSubClick();
  void cmdSetClick();
  void cmdClearClick();
  void cmdExitClick();
  // The window's own close box: the menu is discarded, and the next opening
  // makes it anew.
  void CloseBoxClick();

  // The largest amount the arrows reach.
  static constexpr std::int64_t kMaxAmount = 2147483647;

 private:
  void PlaceControls();
  // Reels at rest, game settled, no gamble open: the game type may change.
  bool GameAtRest() const;

  Form1& form_;
  // Answers of a take-out message may arrive after the menu is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tindora
