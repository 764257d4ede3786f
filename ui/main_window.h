#pragma once
// The main window: the game area with the reel window, the two button rows and
// the counters, the buttons at the screen's right edge, and the start-up of
// the game. It carries the game's effects that the engine asks for, and the
// commands of the gamble and the player menu through their ports; it opens
// the other screens through Screens.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "display/main_loop.h"
#include "display/win_lines.h"
#include "engine/command.h"
#include "engine/game.h"
#include "engine/game_host.h"
#include "gamble/gamble_host.h"
#include "platform/layout.h"
#include "platform/services.h"
#include "platform/window.h"
#include "ui/auto_play_choice.h"
#include "ui/pay_line_markers.h"
#include "ui/player_menu_port.h"
#include "ui/reality_check_screen.h"
#include "ui/screen_mode.h"
#include "ui/screens.h"
#include "ui/sound_control.h"
#include "ui/win_presentation.h"

namespace tindora {

class MainWindow : public Window,
                   public GameHost,
                   public GameWatcher,
                   public GambleHost,
                   public PlayerMenuPort,
                   public AutoPlayStarter,
                   public RealityCheckPort {
 public:
  // `screens` opens the other screens; it outlives the window.
  MainWindow(Services& services, Screens& screens);
  ~MainWindow() override;

  // The start-up: game type, screen, reels, layout, markers, timers; then the
  // window is shown and the poll tick runs. Runs once, on Load().
  void StartUp();

  // Buttons: each a command to the game.
  void BetClick(int index);
  void LinesClick(int index);
  void MenuClick();
  void ScoreCardClick();
  void QuitClick();
  void AutoPlayClick();
  // The recalled games (the player menu's "History", the H key); true when
  // they are shown.
  bool HistoryClick();
  // A command of the main window (ChooseLines and ChooseBet with their
  // value), straight to the game while its button could be clicked; false
  // for one that is not the main window's.
  bool Perform(Command command, int value = 0);
  // The sound control's keys.
  void Louder() { sound_.Louder(); }
  void Softer() { sound_.Softer(); }
  void SwitchMute() { sound_.SwitchMute(); }
  // Any input of the player ends the show of the last win.
  void StopWinShow() { winPresentation_.Stop(); }

  // The window's own close box: the program ends as by EndInOrder, once a
  // game whose reels turn is settled. True when it ends at once.
  bool CloseBoxClick();
  // Every end but Quit (the window closed, a signal to end): nothing is paid
  // out; what is in play stays in the records for the next start.
  void EndInOrder();

  // The game: its commands, and what it is for the screens that only read
  // it and for tests.
  Game& Model() { return game_; }
  const Game& Model() const { return game_; }
  // The controls the game's flow shows and hides, to lay out, read and
  // click as the player does.
  GameControls& FlowControls() { return controls_; }
  const GameControls& FlowControls() const { return controls_; }
  const WinLines& Lines() const { return winLines_; }
  const MainLoop& Loop() const { return mainLoop_; }
  const PayLineMarkers& Markers() const { return lineMarkers_; }
  const WinPresentation& WinShow() const { return winPresentation_; }
  const SoundControl& Sound() const { return sound_; }

  // GameHost
  void DrawReelAtRest(int reel, std::int16_t rowOrder) override;
  void FrameHeldScatters() override;
  void EraseWinLines() override;
  void DrawWinLine(int line) override { winLines_.DrawWinLine(line); }
  void WinSettled(const PlayedGame& played) override { winPresentation_.Start(played); }
  void ShowPlayerMenu() override;
  void ShowRealityCheck() override;
  bool Open(Opening opening) override;
  void ProgramEnds(int status) override { CloseProgram(status); }

  // GameWatcher: the one place the window draws what the game tells.
  void GameChanged(News news) override;

  // GambleHost
  void ShowMainWindow() override { Show(false); }
  void RefreshMainWindow() override { Refresh(); }

  // AutoPlayStarter
  void StartAutoPlay(const AutoPlayLimits& limits) override { game_.StartAutoPlay(limits); }

  // PlayerMenuPort
  bool PercentMode() const override { return game_.PercentMode(); }
  LinePalette LinePaletteInUse() const override { return winLines_.Palette(); }
  bool ShortOfCredits() const override { return shortOfCredits_; }
  void AddCredits(std::int64_t amount) override;
  bool SwitchGameType(bool percent) override;
  std::optional<std::int64_t> OfferTakeOut() override;
  void TakeOut() override;
  // The line colours, kept in the preferences; lines on the reels are drawn
  // again in them.
  void SetLinePalette(LinePalette palette) override;
  bool OpenHistory() override { return HistoryClick(); }
  bool OpenRules() override { return game_.Open(Opening::Rules); }
  // The reality check's interval (0 off, 15, 30, 60 minutes) and the
  // "Returned" choice, kept in the preferences and in force at once.
  int RealityCheckMinutes() const override { return game_.RealityCheckMinutes(); }
  bool ShowingReturns() const override { return game_.ShowsReturns(); }
  void SetRealityCheck(int minutes) override { game_.SetRealityCheck(minutes); }
  void SetShowReturns(bool on) override { game_.SetShowReturns(on); }

  // RealityCheckPort
  std::string RealityCheckMessage() override;
  Rect GameAreaRect() const override;
  void ContinuePlay() override;
  bool QuitAtRealityCheck() override;

 private:
  // The money's captions, the double-up offer and "Returned"/"Won".
  void ShowAccount();
  void ShowSessionLine();
  void ShowFault();
  void ShowAutoPlay();
  // The line and bet buttons and the line markers as the game state has them.
  void ShowLinesAndBet();
  void GameInit();
  void Layout();
  void PlaceControls();
  std::vector<Place> Places();
  // The desktop size back, the loop stopped, every window closed.
  void CloseProgram(int status);
  Image& NewImage(const char* name, int index);

  Services& services_;
  Screens& screens_;
  ScreenMode screenMode_;
  GameControls controls_;
  Game game_;
  WinLines winLines_;
  MainLoop mainLoop_;
  PayLineMarkers lineMarkers_;
  WinPresentation winPresentation_;

  // Controls of the main window besides the game's own.
  PictureBox gameArea_{"gameArea"};
  Image signImage_{"signImage"};
  PictureBox menuButtonBox_{"menuButtonBox"};
  Button menuButton_{"menuButton"};
  Label betCaptionLabel_{"betCaptionLabel"};
  Label wonCaptionLabel_{"wonCaptionLabel"};
  Button scoreCardButton_{"scoreCardButton"};
  Button quitButton_{"quitButton"};
  SoundControl sound_;
  std::array<Image*, 21> markerImages_{};      // 1..20
  std::array<Image*, 21> markerOnImages_{};    // 1..20, hidden
  std::array<Image*, 21> markerOffImages_{};   // 1..20, hidden
  std::array<Image*, 6> betImages_{};          // 1..5, hidden
  std::array<Image*, 6> betSelectedImages_{};  // 1..5, hidden
  // Waits for the game in flight to settle when the window was closed.
  Timer endWaitTimer_;

  bool shortOfCredits_ = false;
  bool startedUp_ = false;
  std::vector<std::unique_ptr<Image>> images_;
};

}  // namespace tindora
