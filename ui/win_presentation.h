#pragma once
// The win shown after the reels stop. The settled picture stays as it is
// drawn for one step; then the symbols that won are framed in their lines'
// colours (the paying scatters in black), and the paying lines take turns
// alone, each with its own win beside the reels ("Line 3: 20"), the
// scatters' pay last, round and round until the next game, any input, a
// screen opening over the game or the end of the program. It only draws:
// nothing of the account changes.
#include "display/win_lines.h"
#include "engine/game.h"
#include "engine/win_showing.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace tindora {

class WinPresentation {
 public:
  static constexpr int kStepMs = 1500;

  WinPresentation(EventLoop& loop, Game& game, GameControls& controls, WinLines& lines);

  // The win of the game just settled, drawn as the settlement drew it.
  void Start(const PlayedGame& played);
  // Back to the settled picture (all paying lines, no frames), the cycle over.
  void Stop();
  bool Running() const { return stepTimer.Enabled(); }
  // What is shown: -1 the settled picture, 0 every paying line framed,
  // 1.. each paying line alone in turn, then the scatters when they pay.
  int Step() const { return step_; }
  const WinShowing& Shown() const { return shown_; }

  Label lineWinLabel{"lineWinLabel"};  // beside the reels, above their right end
  Timer stepTimer;

 private:
  void NextStep();
  // The reels at rest and the held scatters' frames, with no line.
  void ClearLines();
  void DrawAllLines();
  int StepCount() const;

  Game& game_;
  GameControls& controls_;
  WinLines& lines_;
  WinShowing shown_;
  int step_ = -1;
};

}  // namespace tindora
