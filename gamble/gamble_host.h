#pragma once
// What the gamble screen needs of the main window it lies over: the window
// shown again and repainted once the amount is handed back. The gamble's
// commands go to the game itself.
namespace tindora {

class GambleHost {
 public:
  virtual ~GambleHost() = default;
  // The main window shown and brought to the front; repainted at once.
  virtual void ShowMainWindow() = 0;
  virtual void RefreshMainWindow() = 0;
};

}  // namespace tindora
