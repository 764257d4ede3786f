#pragma once
// The reality check: at the interval the player chose, a small window over
// the game says how long the session has been played and where the player
// stands ("You have played N minutes. Staked S, won W, net -X."), with
// Continue, History and Quit. It comes only once the game is at rest, and
// nothing plays until it is answered: it holds the input, and the game's
// phase refuses every request but reading the history.
#include <string>

#include "engine/command.h"
#include "platform/colour.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace tindora {

// What the question needs of the game, implemented by the main window.
class RealityCheckPort {
 public:
  virtual ~RealityCheckPort() = default;
  // "You have played N minutes. Staked S, won W, net ±X." as the session stands.
  virtual std::string RealityCheckMessage() = 0;
  // Where the game area lies, to show the question over its middle.
  virtual Rect GameAreaRect() const = 0;
  // Continue: play goes on, the next check an interval later.
  virtual void ContinuePlay() = 0;
  // The history, over the question.
  virtual bool OpenHistory() = 0;
  // Quit as the main window's button does; true when the payout was refused
  // (the records cannot be saved) and the question is asked again.
  virtual bool QuitAtRealityCheck() = 0;
};

class RealityCheckScreen : public Window {
 public:
  static constexpr int kWidth = 440;
  static constexpr int kHeight = 170;

  explicit RealityCheckScreen(RealityCheckPort& port);

  // Shows the question with the session's facts as they stand, over the
  // middle of the game area.
  void Open();
  // Play goes on; the next check is an interval later.
  void ContinueClick();
  // The history of games, over the question, which waits beneath it.
  void HistoryClick();
  // Pays out and ends as the main window's Quit does.
  void QuitClick();
  // Continue, History and Quit, as their buttons; false for a command that
  // is not the question's.
  bool Perform(Command command);

  Label frameLabel{"frameLabel"};  // the window's rim
  Label titleLabel{"titleLabel"};
  Label messageLabel{"messageLabel"};
  Button continueButton{"continueButton"};
  Button historyButton{"historyButton"};
  Button quitButton{"quitButton"};

 private:
  void PlaceControls();

  RealityCheckPort& port_;
};

}  // namespace tindora
