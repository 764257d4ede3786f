#pragma once
// The screen as the game sees it. The front end never changes the user's
// display mode: "switching to 800 by 600" means showing the scene full screen,
// scaled to fit, so the game reads the screen as 800 by 600.
namespace tindora {

struct Size {
  int width = 0, height = 0;
  friend constexpr bool operator==(Size, Size) = default;
};

class Display {
 public:
  virtual ~Display() = default;
  // The size of the user's desktop now.
  virtual Size DesktopSize() = 0;
  // The screen as the game reads it (HORZRES by VERTRES).
  virtual Size ScreenSize() = 0;
  // Asks for a screen of this size: the scene size gives the game's full
  // screen, any other size (the saved desktop) leaves it.
  virtual void SetScreenSize(int width, int height) = 0;
};

// Headless display: a fixed desktop that accepts (or refuses) 800 by 600.
class FakeDisplay : public Display {
 public:
  explicit FakeDisplay(Size desktop = {1920, 1080}, bool acceptsSceneSize = true)
      : desktop_(desktop), screen_(desktop), accepts_(acceptsSceneSize) {}
  Size DesktopSize() override { return desktop_; }
  Size ScreenSize() override { return screen_; }
  void SetScreenSize(int width, int height) override {
    ++changes;
    if (width == desktop_.width && height == desktop_.height) screen_ = desktop_;
    else if (accepts_) screen_ = {width, height};
  }
  int changes = 0;

 private:
  Size desktop_, screen_;
  bool accepts_;
};

}  // namespace tindora
