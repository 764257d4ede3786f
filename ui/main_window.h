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
#include "platform/layout.h"
#include "platform/services.h"
#include "platform/window.h"
#include "ui/pay_line_markers.h"
#include "ui/screen_mode.h"
#include "ui/sound_control.h"
#include "ui/win_presentation.h"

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
  // The line and bet buttons and the line markers as the game state has them.
  void ShowLinesAndBet();
  void MenuClick();
  void ScoreCardClick();
  void QuitClick();
  // The recalled games (the player menu's "History", the H key); true when
  // they are shown.
  bool HistoryClick();
  // The keyboard's play: a click on the selected bet's button, or on the
  // free-games button while it covers the bet buttons.
  void PlaySelectedBet();

  // The window's own close box: the program ends as by EndInOrder, once a
  // game whose reels turn is settled. True when it ends at once.
  bool CloseBoxClick();
  // The start-up's part: reads the account and shows what the last run left
  // in play, with its game type.
  void RestoreAccount();
  // Every end but Quit (the window closed, a signal to end): nothing is paid
  // out; what is in play stays in the records for the next start.
  void EndInOrder();

  // GameHost
  void DrawReelAtRest(int reel, std::int16_t rowOrder) override;
  void FrameHeldScatters() override;
  void EraseWinLines() override;
  void DrawWinLine(int line) override { winLines.DrawWinLine(line); }
  void WinSettled(const PlayedGame& played) override { winPresentation.Start(played); }
  void ShowPlayerMenu() override;
  void ShowReturned(bool returned) override;
  void ShowRealityCheck() override;

  // Hooks the assembly fills in.
  std::function<void()> showPlayerMenu;
  std::function<void()> showScoreCard;
  std::function<bool()> showHistory;
  std::function<void()> showRealityCheck;
  // Shows a gamble the last run left open (at start-up).
  std::function<void()> resumeGamble;
  // The program's orderly end with its exit status (Quit, EndInOrder).
  std::function<void(int status)> endProgram;
  // The menu as the game finds it open or not when credits are short.
  const Window* playerMenu = nullptr;
  // The menu is being opened because a game was refused for want of
  // credits (not by the player's own Menu click): it says so.
  bool ShortOfCredits() const { return shortOfCredits_; }

  Services& services;
  ScreenMode screenMode;
  Game game;
  WinLines winLines;
  MainLoop mainLoop;
  PayLineMarkers lineMarkers;
  WinPresentation winPresentation;
  // The line colours chosen in the player menu, kept in the preferences;
  // lines on the reels are drawn again in them.
  void SetLinePalette(LinePalette palette);
  // The player menu's reality check interval (0 off, 15, 30, 60 minutes)
  // and "Returned" choice, kept in the preferences and in force at once.
  void SetRealityCheck(int minutes);
  void SetShowReturns(bool on);

  // Controls of the main window besides the game's own.
  PictureBox gameArea{"gameArea"};
  Image signImage{"signImage"};
  PictureBox menuButtonBox{"menuButtonBox"};
  Button menuButton{"menuButton"};
  Label betCaptionLabel{"betCaptionLabel"};
  Label wonCaptionLabel{"wonCaptionLabel"};
  Button scoreCardButton{"scoreCardButton"};
  Button quitButton{"quitButton"};
  SoundControl sound;
  std::array<Image*, 21> markerImages{};      // 1..20
  std::array<Image*, 21> markerOnImages{};    // 1..20, hidden
  std::array<Image*, 21> markerOffImages{};   // 1..20, hidden
  std::array<Image*, 6> betImages{};          // 1..5, hidden
  std::array<Image*, 6> betSelectedImages{};  // 1..5, hidden

  // Waits for the game in flight to settle when the window was closed.
  Timer endWaitTimer;

 private:
  bool shortOfCredits_ = false;
  void GameInit();
  void Layout();
  void PlaceControls();
  std::vector<Place> Places();
  // The desktop size back, the loop stopped, every window closed.
  void CloseProgram(int status);

  bool startedUp_ = false;
  std::vector<std::unique_ptr<Image>> images_;
  Image& NewImage(const char* name, int index);
};

}  // namespace tindora
