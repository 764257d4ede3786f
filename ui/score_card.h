#pragma once
// The score card: the pay table as one picture, centred on a black screen,
// until the player leaves it with "Exit Scorecard". Each opening makes a
// fresh window; leaving it discards it.
#include <memory>

#include "engine/command.h"
#include "platform/display.h"
#include "platform/window.h"

namespace tindora {

class ScoreCard : public Window {
 public:
  explicit ScoreCard(Display& display);

  PictureBox payTablePicture{"payTablePicture"};  // 800 by 600
  Button exitButton{"exitButton"};                // "Exit Scorecard", inside the picture

  // The picture's place as exact halves of the free screen. Control places
  // are whole pixels, so the picture stands at their integer parts; at even
  // screen sizes (800 by 600, 1024 by 768, ...) the halves are whole anyway.
  double pictureLeft = 0;
  double pictureTop = 0;

  void CoverScreen();    // on load
  void CentrePicture();  // also when first shown
  void HidePicture();    // another program became active
  void ExitClick();
  // Exit, as its button; false for a command that is not the card's.
  bool Perform(Command command);

  static constexpr int kPictureWidth = 800;
  static constexpr int kPictureHeight = 600;

 private:
  Display& display_;
};

// A fresh score card at each opening, shown modal over the main window
// through its presenter and behind its input gate.
class ScoreCardOpener {
 public:
  ScoreCardOpener(Display& display, const Window& mainWindow);
  ~ScoreCardOpener();
  ScoreCardOpener(const ScoreCardOpener&) = delete;
  ScoreCardOpener& operator=(const ScoreCardOpener&) = delete;

  void Open();
  // Unloads the card if one is open.
  void Close();
  // The card open now, or the last one (already unloaded); null before the
  // first opening.
  ScoreCard* Card() const { return card_.get(); }

 private:
  Display& display_;
  const Window& mainWindow_;
  std::unique_ptr<ScoreCard> card_;
};

}  // namespace tindora
