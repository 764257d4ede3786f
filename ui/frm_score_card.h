#pragma once
// The score card: the pay table as one picture, centred on a black screen,
// until the player leaves it with "Exit Scorecard". Each opening makes a
// fresh window; leaving it discards it.
#include <memory>

#include "platform/display.h"
#include "platform/window.h"

namespace tindora {

class Form1;

class frmScoreCard : public Window {
 public:
  explicit frmScoreCard(Display& display);

  PictureBox Picture1{"Picture1"};  // the pay-table picture, 800 by 600
  Button Command2{"Command2"};      // "Exit Scorecard", inside the picture

  // The picture's place as exact halves of the free screen. Control places
  // are whole pixels, so the picture stands at their integer parts; at even
  // screen sizes (800 by 600, 1024 by 768, ...) the halves are whole anyway.
  double pictureLeft = 0;
  double pictureTop = 0;

  void FormLoad();
  void FormActivate();    // also when first shown
  void FormDeactivate();  // another program became active
  void Command2Click();

  static constexpr int kPictureWidth = 800;
  static constexpr int kPictureHeight = 600;

 private:
  Display& display_;
};

// Fills in the main window's hook: a fresh score card, shown modal over it
// through the main window's presenter.
class ScoreCardScreen {
 public:
  explicit ScoreCardScreen(Form1& form);
  ~ScoreCardScreen();
  ScoreCardScreen(const ScoreCardScreen&) = delete;
  ScoreCardScreen& operator=(const ScoreCardScreen&) = delete;

  void Open();
  // The card open now, or the last one (already unloaded); null before the
  // first opening.
  frmScoreCard* Card() const { return card_.get(); }

 private:
  Form1& form_;
  std::unique_ptr<frmScoreCard> card_;
};

}  // namespace tindora
