#pragma once
// The rules and help: how the game plays, page by page, paged like the
// history (Previous, Next, Close) in the game's own look: the nine pay
// lines, the beer glass and the apple, the free games, the double-up, the
// game's return at each number of lines, and every key. It only reads; while
// it shows, it holds the input.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/command.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace tindora {

class Game;

class RulesScreen : public Window {
 public:
  // It asks `game` whether it may open.
  explicit RulesScreen(const Game& game);

  // Shows the first page; only while the game is at rest, as the history.
  // True when shown.
  bool Open();
  void PreviousClick();
  void NextClick();
  void CloseClick();
  // Previous, Next and Close, as their buttons; false for a command that is
  // not the screen's.
  bool Perform(Command command);

  // The page shown: 0 is the first.
  std::size_t Shown() const { return shown_; }

  static constexpr int kRows = 20;
  Label titleLabel{"titleLabel"};
  Label headingLabel{"headingLabel"};
  PictureBox linesBox{"linesBox"};  // the nine pay lines
  std::array<Image, 10> lineMarkers{Image{"lineMarkers", 0}, Image{"lineMarkers", 1},
                                    Image{"lineMarkers", 2}, Image{"lineMarkers", 3},
                                    Image{"lineMarkers", 4}, Image{"lineMarkers", 5},
                                    Image{"lineMarkers", 6}, Image{"lineMarkers", 7},
                                    Image{"lineMarkers", 8}, Image{"lineMarkers", 9}};  // 1..9
  // Each row of a page: the first column (a key, a name) and what it says.
  Label& KeyLabel(int row) { return *keyLabels_[row]; }
  Label& TextLabel(int row) { return *textLabels_[row]; }
  Button previousButton{"previousButton"};
  Button nextButton{"nextButton"};
  Button closeButton{"closeButton"};

 private:
  void PlaceControls();
  void ShowPage();

  const Game& game_;
  std::vector<std::unique_ptr<Label>> keyLabels_, textLabels_;
  std::size_t shown_ = 0;
};

}  // namespace tindora
