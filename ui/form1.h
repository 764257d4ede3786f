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
#include "ui/meters.h"
#include "ui/mod_res.h"
#include "ui/pay_lines.h"

namespace tindora {

class Form1 : public Window, public GameHost {
 public:
  explicit Form1(Services& services);
  ~Form1() override;

  // The start-up: game type, screen, reels, layout, markers, timers; then the
  // window is shown and the poll tick runs. Runs once, on Load().
  void FormLoad();

  // Buttons.
  void cmdBetClick(int Index);
  void cmdPlayLinesClick(int Index);
  void MenuClick();       // Command2
  void ScoreCardClick();  // cmdScoreCard
  void QuitClick();       // QuitCommand
  // A game at the selected bet, as a click on that bet button (the keyboard).
  void PlaySelectedBet();

  // The orderly end of the program (Quit, the window closed, an internal
  // failure): the balance and the last win are booked as taken out.
  void BookTakeOutOnEnd();

  // GameHost
  bool AnimationEnabled() const override { return mainLoop.animation.Enabled(); }
  void SetAnimationEnabled(bool on) override { mainLoop.animation.Enabled(on); }
  void EraseWinLines() override { winLines.EraseWinLines(); }
  void DrawWinLine(int line) override { winLines.DrawWinLine(line); }
  void ShowPlayerMenu() override;
  void AddToCreditsWon(std::int64_t amount) override { meters.AddToCreditsWon(amount); }
  void AddToCreditsPlayed(std::int64_t amount) override { meters.AddToCreditsPlayed(amount); }
  bool GambleOpen() const override { return gambleOpen ? gambleOpen() : false; }

  // Hooks the screens above this one fill in.
  std::function<void()> showPlayerMenu;
  std::function<void()> showScoreCard;
  std::function<bool()> gambleOpen;
  std::function<void()> closeOtherWindows;

  Services& services;
  frmMeter meters;
  modRes res;
  Game game;
  WinLines winLines;
  MainLoop mainLoop;
  clsPayLines payLines;

  // Controls of the main window besides the game's own.
  PictureBox GameContainer{"GameContainer"};
  Image Picture1{"Picture1"};  // the sign
  PictureBox picContainer{"picContainer"};
  Button Command2{"Command2"};  // Menu
  Label lblBet{"lblBet"};
  Label lblWon{"lblWon"};
  Button cmdScoreCard{"cmdScoreCard"};
  Button QuitCommand{"QuitCommand"};
  std::array<Image*, 21> imgPay{};          // 1..20
  std::array<Image*, 21> imgPayEnabled{};   // 1..20, hidden
  std::array<Image*, 21> imgPayDisabled{};  // 1..20, hidden
  std::array<Image*, 6> imgBet{};           // 1..5, hidden
  std::array<Image*, 6> imgBetSel{};        // 1..5, hidden

 private:
  void GameInit();
  void Layout();
  void PlaceControls();

  std::vector<std::unique_ptr<Image>> images_;
  Image& NewImage(const char* name, int index);
};

}  // namespace tindora
