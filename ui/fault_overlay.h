#pragma once
// What holds the game, shown over whatever screen is open: the records'
// fault (with the gamble's amount kept on offer), a damaged record, or a
// failure of the game's chance, in the game's own words (Game::FaultText)
// with what the player can do. While nothing covers the reels the main
// window says it there itself; once another window of the scene lies over
// them (the gamble, the history, the rules, the score card, the auto-play
// choice, the reality check) this banner says it, the topmost window of the
// scene, across its top. The player menu, a window of its own, says it in a
// row of its own. It holds no input: a click on it reaches the screen
// beneath, so Take Win, Quit and the close box work as ever.
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/game_news.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "ui/player_menu.h"

namespace tindora {

class FaultOverlay : public Window, public GameWatcher {
 public:
  // Across the top of the scene, above the gamble's cards and the small
  // windows over the middle (the auto-play choice, the reality check).
  static constexpr Rect kPlace{60, 4, 680, 100};

  // `scene` is the front end's presenter of the scene, or none.
  explicit FaultOverlay(WindowPresenter* scene);
  FaultOverlay(const FaultOverlay&) = delete;
  FaultOverlay& operator=(const FaultOverlay&) = delete;

  // What it follows: the game's holds, shown over every window of the scene
  // but `base` (the main window, which shows its own), and in `menu`.
  void Attach(const Game& game, const Window& base, PlayerMenu& menu);
  // The presenter every window of the scene is given: the front end's,
  // with this window put back on top whenever another is shown.
  WindowPresenter* ScenePresenter() { return &onTop_; }

  void GameChanged(News news) override;

  Label frameLabel{"frameLabel"};  // the maroon inside the rim
  Label messageLabel{"messageLabel"};

 private:
  // Passes everything on to the scene and keeps the windows it shows in
  // their order, as the scene stacks them (the last shown on top).
  class OnTop : public WindowPresenter {
   public:
    OnTop(FaultOverlay& overlay, WindowPresenter* scene) : overlay_(overlay), scene_(scene) {}
    void WindowShown(Window& window) override;
    void WindowHidden(Window& window) override;
    void WindowUnloaded(Window& window) override;
    void WindowChanged(Window& window, Rect area) override;
    void WindowRefresh(Window& window) override;
    // A window besides `base` and the overlay is shown.
    bool Covers(const Window& base) const;
    bool OverlayOnTop() const { return !shown_.empty() && shown_.back() == &overlay_; }

   private:
    void Gone(Window& window);

    FaultOverlay& overlay_;
    WindowPresenter* scene_;
    std::vector<const Window*> shown_;
  };

  // Shown, on top, or hidden as the game and the scene stand now.
  void Update();

  OnTop onTop_;
  const Game* game_ = nullptr;
  const Window* base_ = nullptr;
  PlayerMenu* menu_ = nullptr;
};

}  // namespace tindora
