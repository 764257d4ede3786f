#pragma once
// The recalled games: one recorded game at a time, newest first, with its
// reels at rest as they stopped, its win lines, its wins, its place in a
// free-game series, its gambles and the credits before and after. It only
// reads the history; while it shows, it holds the input.
#include <cstddef>

#include "display/win_lines.h"
#include "engine/command.h"
#include "engine/game_history.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include "platform/window.h"

namespace tindora {

class Game;

class HistoryScreen : public Window {
 public:
  // It reads the game and draws the reels from `pictures`.
  HistoryScreen(const Game& game, const PictureStore& pictures);

  // Shows the newest game; only while the game is at rest, so nothing of
  // the game can change underneath. True when shown.
  bool Open();
  void PreviousClick();  // the game before
  void NextClick();      // the game after
  void CloseClick();
  // Previous, Next and Close, as their buttons; false for a command that is
  // not the screen's.
  bool Perform(Command command);

  // The game shown: 0 is the newest.
  std::size_t Shown() const { return shown_; }

  Label titleLabel{"titleLabel"};
  Label gameLabel{"gameLabel"};
  Label seriesLabel{"seriesLabel"};
  PictureBox reelsBox{"reelsBox"};
  Label winsLabel{"winsLabel"};
  Label gambleLabel{"gambleLabel"};
  Label balanceLabel{"balanceLabel"};
  Button previousButton{"previousButton"};
  Button nextButton{"nextButton"};
  Button closeButton{"closeButton"};

 private:
  void PlaceControls();
  void ShowGame();
  void DrawReels(const PlayedGame& game);

  const Game& game_;
  const PictureStore& pictures_;
  Rgb reelBackground_{128, 0, 0};
  WinLines winLines_;
  std::size_t shown_ = 0;
};

// "Game 17 at 10:04:05 - 9 lines at 2": the header of a recorded game.
std::string GameHeading(const PlayedGame& game);
// Where the game stood in a free-game series.
std::string SeriesText(const PlayedGame& game);
// Its total, each paying line's win and the scatters.
std::string WinsText(const PlayedGame& game);
// Every gamble: the choice, the card drawn, won or lost.
std::string GambleText(const PlayedGame& game);
// Credits: the credits before and after. Percent: the credits the game
// played and what it won, its gambles settled.
std::string BalanceText(const PlayedGame& game, bool percent);

}  // namespace tindora
