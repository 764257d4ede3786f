#pragma once
// The main window: the game area with the reel window, the two button rows and
// the counters, the buttons at the screen's right edge, and the start-up of
// the game. It carries the game's effects that the engine asks for.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "display/main_loop.h"
#include "display/win_lines.h"
#include "engine/game.h"
#include "engine/game_host.h"
#include "platform/services.h"
#include "platform/window.h"
#include "ui/meter_book.h"
#include "ui/pay_line_markers.h"
#include "ui/screen_mode.h"

namespace tindora {

class MainWindow : public Window, public GameHost {
 public:
  explicit MainWindow(Services& services);
  ~MainWindow() override;

  // The start-up (was FormLoad): game type, screen, reels, layout, markers, timers; then the
  // window is shown and the poll tick runs. Runs once, on Load().
  void StartUp();

  // Buttons.
  void BetClick(int index);
  void LinesClick(int index);
  void MenuClick();
  void ScoreCardClick();
  void QuitClick();
  // The recalled games (the player menu's "History", the H key); true when
  // they are shown.
  bool HistoryClick();
  // A game at the selected bet, as a click on that bet button (the keyboard).
  void PlaySelectedBet();

  // The orderly end of the program (Quit, the window closed, an internal
  // failure): the balance and the last win are booked as taken out.
  void BookTakeOutOnEnd();

  // GameHost
  bool AnimationEnabled() const override { return mainLoop.animation.Enabled(); }
  void SetAnimationEnabled(bool on) override { mainLoop.animation.Enabled(on); }
  void DrawReelAtRest(int reel, std::int16_t rowOrder) override;
  void FrameHeldScatters() override;
  void EraseWinLines() override { winLines.EraseWinLines(); }
  void DrawWinLine(int line) override { winLines.DrawWinLine(line); }
  void ShowPlayerMenu() override;
  void AddToCreditsWon(std::int64_t amount) override { meters.AddToCreditsWon(amount); }
  void AddToCreditsPlayed(std::int64_t amount) override { meters.AddToCreditsPlayed(amount); }
  bool GambleOpen() const override { return gambleOpen ? gambleOpen() : false; }

  // Hooks the screens above this one fill in.
  std::function<void()> showPlayerMenu;
  std::function<void()> showScoreCard;
  std::function<bool()> showHistory;
  std::function<bool()> gambleOpen;
  std::function<void()> closeOtherWindows;

  Services& services;
  MeterBook meters;       // was frmMeter
  ScreenMode screenMode;  // was modRes
  Game game;
  WinLines winLines;
  MainLoop mainLoop;
  PayLineMarkers lineMarkers;

  // Controls of the main window besides the game's own.
  PictureBox gameArea{"gameArea"};            // was GameContainer
  Image signImage{"signImage"};               // was Picture1
  PictureBox menuButtonBox{"menuButtonBox"};  // was picContainer
  Button menuButton{"menuButton"};            // was Command2
  Label betCaptionLabel{"betCaptionLabel"};
  Label wonCaptionLabel{"wonCaptionLabel"};
  Button scoreCardButton{"scoreCardButton"};
  Button quitButton{"quitButton"};            // was QuitCommand
  std::array<Image*, 21> markerImages{};      // 1..20, was imgPay
  std::array<Image*, 21> markerOnImages{};    // 1..20, hidden
  std::array<Image*, 21> markerOffImages{};   // 1..20, hidden
  std::array<Image*, 6> betImages{};          // 1..5, hidden
  std::array<Image*, 6> betSelectedImages{};  // 1..5, hidden

 private:
  void GameInit();
  void Layout();
  void PlaceControls();

  std::vector<std::unique_ptr<Image>> images_;
  Image& NewImage(const char* name, int index);
};

}  // namespace tindora
