#include "ui/main_window.h"

#include <cstdio>

#include "display/game_type.h"
#include "display/reel_drawing.h"
#include "engine/play_preferences.h"
#include "engine/reel_building.h"
#include "engine/scoring.h"
#include "platform/layout.h"
#include "platform/picture_catalogue.h"

namespace tindora {

namespace {

constexpr int kSceneWidth = 800;
constexpr int kSceneHeight = 600;
constexpr Rgb kBackground{128, 0, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr int kBetValues[6] = {0, 1, 2, 5, 10, 20};
constexpr int kLineValues[6] = {0, 1, 3, 5, 7, 9};

void StyleLabel(Label& label, double points, bool bold, Rgb colour) {
  label.font = {points, bold};
  label.foreColour = colour;
  label.transparent = true;
}

}  // namespace

MainWindow::MainWindow(Services& s)
    : Window("MainWindow", "Tindora", kSceneWidth, kSceneHeight),
      services(s),
      screenMode(s.display),
      game(s, *this),
      winLines(*game.controls.reelWindow.Surface(), backColour),
      mainLoop(s, game, winLines),
      winPresentation(s.loop, game, winLines),
      sound(s),
      endWaitTimer(s.loop, "endWaitTimer", 50) {
  backColour = kBackground;
  PlaceControls();
  onLoad = [this] { StartUp(); };
  onPaint = [this] { mainLoop.Paint(); };
  // Unloading books nothing: every credit is in the records already.
  onUnload = [this] {
    endWaitTimer.SetEnabled(false);
    winPresentation.stepTimer.SetEnabled(false);
  };
  // A game held by the records' fault does not hold the end.
  endWaitTimer.onTick = [this] {
    if (game.May(Request::EndProgram)) EndInOrder();
  };
}

MainWindow::~MainWindow() = default;

Image& MainWindow::NewImage(const char* name, int index) {
  images_.push_back(std::make_unique<Image>(name, index));
  return *images_.back();
}

// Where each control stands, in drawing order (later ones on top): the game
// area centred on the screen, with the reel window, the counters and the two
// button rows in it; the three buttons at the screen's right edge.
std::vector<Place> MainWindow::Places() {
  GameControls& c = game.controls;
  Control* area = &gameArea;
  std::vector<Place> places = {
      {gameArea, nullptr, {0, 0, kSceneWidth, kSceneHeight}, Anchor::Centre},
      {c.reelWindow, area, {36, 108, 728, 384}},
      {signImage, area, {1, 0, 150, 50}},
      {menuButtonBox, area, {632, 7, 75, 64}},
      {menuButton, &menuButtonBox, {0, 41, 73, 19}},
      {c.betValueLabel, area, {256, 16, 15, 29}},  // right-aligned, ending just left of "Bet"
      {betCaptionLabel, area, {278, 16, 65, 24}},
      {c.wonValueLabel, area, {256, 48, 15, 29}},
      {wonCaptionLabel, area, {278, 48, 65, 24}},
      // The session line, two rows beside the word Bet: left of the
      // counters' column and above "Returned", which reaches x 395 in
      // place of "Won"; free in either game type.
      {c.sessionTimeLabel, area, {350, 14, 96, 15}},
      {c.sessionNetLabel, area, {350, 29, 96, 15}},
      {c.playedCaptionLabel, area, {449, 10, 80, 22}},
      {c.playedMeterLabel, area, {536, 10, 80, 22}},
      {c.returnCaptionLabel, area, {449, 35, 80, 22}},
      {c.scoredMeterLabel, area, {536, 35, 80, 22}},
      {c.percentCaptionLabel, area, {449, 59, 80, 22}},
      {c.returnPercentLabel, area, {536, 59, 62, 24}},
      {c.percentSignLabel, area, {600, 59, 20, 22}},
      {c.freeGamesInfoLabel, area, {8, 77, 553, 27}},
      {c.lineButtons[1], area, {160, 495, 80, 50}},
      {c.lineButtons[2], area, {260, 495, 80, 50}},
      {c.lineButtons[3], area, {360, 495, 80, 50}},
      {c.lineButtons[4], area, {460, 495, 80, 50}},
      {c.lineButtons[5], area, {560, 495, 80, 50}},
      {c.betButtons[1], area, {160, 547, 80, 50}},
      {c.betButtons[2], area, {260, 547, 80, 50}},
      {c.betButtons[3], area, {360, 547, 80, 50}},
      {c.betButtons[4], area, {460, 547, 80, 50}},
      {c.betButtons[5], area, {560, 547, 80, 50}},
      {c.playFreeGamesButton, area, {160, 495, 480, 102}},  // over both rows
      {c.doubleUpButton, area, {35, 510, 100, 72}},
      {c.recordsFaultLabel, area, {80, 215, 640, 150}},
      {winPresentation.lineWinLabel, area, {566, 77, 198, 27}},
  };
  // The marker column left of the reels; the markers' own places come from
  // the pay-line markers.
  for (int i = 1; i <= 20; ++i) places.push_back({*markerImages[i], area, {0, 108, 35, 42}});
  places.push_back({c.autoPlayButton, nullptr, {-82, 0, 80, 33}, Anchor::TopRight});
  places.push_back({scoreCardButton, nullptr, {-82, -58, 80, 28}, Anchor::BottomRight});
  places.push_back({quitButton, nullptr, {-82, -30, 80, 28}, Anchor::BottomRight});
  places.push_back({sound.button, nullptr, {-82, -88, 80, 28}, Anchor::BottomRight});
  return places;
}

// The design of the window: the controls' styling, pictures and handlers,
// then every control in its place.
void MainWindow::PlaceControls() {
  GameControls& c = game.controls;
  gameArea.backColour = kBackground;
  gameArea.transparent = false;
  signImage.SetPicture("sign");
  menuButtonBox.backColour = kBackground;
  menuButtonBox.transparent = false;
  menuButton.SetPicture("menu");

  // The stake and the last win, right-aligned just left of their words.
  for (Label* value : {&c.betValueLabel, &c.wonValueLabel}) {
    StyleLabel(*value, 18, true, kYellow);
    value->alignment = Align::Right;
    value->autoSize = true;
  }
  StyleLabel(betCaptionLabel, 18, true, kYellow);
  betCaptionLabel.SetCaption("Bet");
  StyleLabel(wonCaptionLabel, 18, true, kYellow);
  wonCaptionLabel.SetCaption("Won");
  wonCaptionLabel.autoSize = true;  // "Returned" reaches past the box of "Won"
  for (Label* l :
       {&c.playedCaptionLabel, &c.playedMeterLabel, &c.returnCaptionLabel, &c.scoredMeterLabel,
        &c.percentCaptionLabel, &c.returnPercentLabel, &c.percentSignLabel}) {
    StyleLabel(*l, 13.5, true, kYellow);
    l->autoSize = true;
  }
  c.returnPercentLabel.autoSize = false;
  StyleLabel(c.sessionTimeLabel, 8.25, true, kYellow);
  StyleLabel(c.sessionNetLabel, 8.25, true, kWhite);
  StyleLabel(c.freeGamesInfoLabel, 13.5, false, Rgb{255, 128, 255});
  c.freeGamesInfoLabel.alignment = Align::Centre;

  for (int i = 1; i <= 5; ++i) {
    Image& bet = NewImage("betImages", i);
    bet.SetPicture(BetPicture(i, false));
    bet.SetVisible(false);
    betImages[i] = &bet;
    Image& sel = NewImage("betSelectedImages", i);
    sel.SetPicture(BetPicture(i, true));
    sel.SetVisible(false);
    betSelectedImages[i] = &sel;

    c.betButtons[i].SetPicture(BetPicture(i, false));
    c.betButtons[i].onClick = [this, i] { BetClick(i); };
    // A line button shows its selected picture while disabled.
    c.lineButtons[i].SetPicture(LinesPicture(i, false));
    c.lineButtons[i].SetDisabledPicture(LinesPicture(i, true));
    c.lineButtons[i].SetEnabled(i != 1);
    c.lineButtons[i].onClick = [this, i] { LinesClick(i); };
  }
  c.playFreeGamesButton.SetPicture("playfree");
  c.doubleUpButton.SetPicture("doubleup");

  // Over the middle of the reels, in the counters' yellow on the game's red,
  // while the records cannot be saved or were found damaged: wrapped, and
  // whole at every scale.
  StyleLabel(c.recordsFaultLabel, 13.5, true, kYellow);
  c.recordsFaultLabel.transparent = false;
  c.recordsFaultLabel.backColour = kBackground;
  c.recordsFaultLabel.alignment = Align::Centre;
  c.recordsFaultLabel.wordWrap = true;

  // Twenty marker images; nine of them show the lines' markers, the others
  // stay hidden.
  for (int i = 1; i <= 20; ++i) {
    Image& img = NewImage("markerImages", i);
    img.SetVisible(false);
    img.onClick = [] {};  // a marker click does nothing
    markerImages[i] = &img;
    Image& on = NewImage("markerOnImages", i);
    Image& off = NewImage("markerOffImages", i);
    on.SetVisible(false);
    off.SetVisible(false);
    if (i <= 9) {
      on.SetPicture(MarkerPicture(i, true));
      off.SetPicture(MarkerPicture(i, false));
    }
    markerOnImages[i] = &on;
    markerOffImages[i] = &off;
  }

  c.autoPlayImage.SetPicture("autoplay");
  c.autoPlayStopImage.SetPicture("autoplay-stop");
  c.autoPlayButton.SetPicture("autoplay");
  scoreCardButton.SetPicture("scorecard");
  quitButton.SetPicture("quit");

  menuButton.onClick = [this] { MenuClick(); };
  scoreCardButton.onClick = [this] { ScoreCardClick(); };
  quitButton.onClick = [this] { QuitClick(); };

  AddControls(*this, Places());
}

void MainWindow::StartUp() {
  // Once a run: showing the window again after it was unloaded (the gamble
  // handing back its win as the program ends) starts nothing anew.
  if (startedUp_) return;
  startedUp_ = true;
  SetGameType(game.controls, false);
  screenMode.SaveScreenSize();
  screenMode.SetScreenSize(kSceneWidth, kSceneHeight);
  ClearHolds(game.state);
  game.state.freeGamesLeft = -1;
  services.random.SeedRandom();
  game.state.autoPlayOn = false;
  GameInit();
  winLines.SetPalette(ReadLinePalette(services.settings));
  mainLoop.StartAnimation();
  for (int line = 1; line <= 9; ++line) {
    Image* target = markerImages[kMarkerImageOrder[line]];
    lineMarkers.Add(static_cast<std::int16_t>(line), target, markerOnImages[line],
                    markerOffImages[line]);
    target->SetVisible(true);
  }
  lineMarkers.Arrange(0, 108, 384);
  lineMarkers.Show(1);
  game.state.pollRunning = true;
  game.StartedUp();
  mainLoop.Start();
  Show(false);
  // What the last run left in play, as it was, and the game it cut off.
  RestoreAccount();
  if (game.FinishJournal()) ShowLinesAndBet();
  game.BeginSession();
  if (resumeGamble) resumeGamble();
  Refresh();
}

void MainWindow::GameInit() {
  BuildReels(game.reels, services.pictures);
  Layout();
}

// The layout step, once the screen has its size: the window fills it and
// every control goes to its place.
void MainWindow::Layout() {
  const Size screen = services.display.ScreenSize();
  Move(0, 0, screen.width, screen.height);
  MoveToPlaces(*this, Places());
  game.controls.playFreeGamesButton.SetVisible(false);
  game.state.linesPlayed = 1;
  game.state.betPerLine = 1;
}

void MainWindow::BetClick(int index) {
  if (!game.May(Request::ChooseBet)) return;
  for (int j = 1; j <= 5; ++j)
    game.controls.betButtons[j].SetPicture(
        (j == index ? betSelectedImages[j] : betImages[j])->Picture());
  game.state.betPerLine = static_cast<std::int16_t>(kBetValues[index]);
  game.PlayGame();
}

void MainWindow::LinesClick(int index) {
  if (!game.May(Request::ChooseLines)) return;
  for (int j = 1; j <= 5; ++j) game.controls.lineButtons[j].SetEnabled(j != index);
  game.state.linesPlayed = static_cast<std::int16_t>(kLineValues[index]);
  lineMarkers.Show(game.state.linesPlayed);
}

void MainWindow::ShowLinesAndBet() {
  for (int j = 1; j <= 5; ++j) {
    game.controls.lineButtons[j].SetEnabled(kLineValues[j] != game.state.linesPlayed);
    game.controls.betButtons[j].SetPicture(
        (kBetValues[j] == game.state.betPerLine ? betSelectedImages[j] : betImages[j])->Picture());
  }
  lineMarkers.Show(game.state.linesPlayed);
}

void MainWindow::PlaySelectedBet() {
  GameControls& c = game.controls;
  if (c.playFreeGamesButton.Visible()) {
    c.playFreeGamesButton.Click();
    return;
  }
  for (int i = 1; i <= 5; ++i)
    if (kBetValues[i] == game.state.betPerLine) c.betButtons[i].Click();
}

void MainWindow::DrawReelAtRest(int reel, std::int16_t rowOrder) {
  RepaintReel(game.reels(reel), rowOrder, *game.controls.reelWindow.Surface());
}

void MainWindow::FrameHeldScatters() {
  tindora::FrameHeldScatters(game.state, game.controls, game.reels);
}

void MainWindow::EraseWinLines() {
  winPresentation.Stop();
  winLines.EraseWinLines();
}

void MainWindow::SetLinePalette(LinePalette palette) {
  winPresentation.Stop();
  WriteLinePalette(services.settings, palette);
  winLines.SetPalette(palette);
  winLines.RedrawWinLines();
}

void MainWindow::SetRealityCheck(int minutes) {
  WriteRealityCheckMinutes(services.settings, minutes);
  game.realityCheck.SetInterval(minutes, game.playClock.Ms());
}

void MainWindow::SetShowReturns(bool on) {
  WriteShowReturns(services.settings, on);
  game.showReturns = on;
  game.ShowAccount();
}

void MainWindow::ShowReturned(bool returned) {
  wonCaptionLabel.SetCaption(returned ? "Returned" : "Won");
}

void MainWindow::ShowRealityCheck() {
  winPresentation.Stop();
  if (showRealityCheck) showRealityCheck();
}

void MainWindow::ShowPlayerMenu() {
  winPresentation.Stop();
  // Credits are short. A menu already open stays as it is: a free game
  // refused again and again must not take the focus each time.
  if (playerMenu && playerMenu->Visible()) return;
  shortOfCredits_ = true;
  if (showPlayerMenu) showPlayerMenu();
  shortOfCredits_ = false;
}

void MainWindow::MenuClick() {
  if (game.May(Request::OpenMenu) && showPlayerMenu) showPlayerMenu();
}

void MainWindow::ScoreCardClick() {
  if (game.May(Request::OpenScoreCard) && showScoreCard) showScoreCard();
}

bool MainWindow::HistoryClick() {
  return showHistory && showHistory();
}

void MainWindow::QuitClick() {
  if (!game.May(Request::Quit)) return;
  // Quit pays out the balance and the last win; while the records cannot be
  // saved it waits, as every payout does.
  if (!game.account.EndSession()) {
    game.ShowAccount();
    return;
  }
  game.ShowAccount();
  CloseProgram(0);
}

void MainWindow::RestoreAccount() {
  game.account.Load();
  SetGameType(game.controls, game.PercentMode());
  game.ShowAccount();
  game.UpdateReturnPercent();
}

bool MainWindow::CloseBoxClick() {
  if (game.May(Request::EndProgram)) {
    EndInOrder();
    return true;
  }
  // The reels turn or the game waits for its settlement: it is the last one.
  game.state.endRequested = true;
  game.state.autoPlayOn = false;
  endWaitTimer.SetEnabled(true);
  return false;
}

void MainWindow::EndInOrder() {
  if (services.program.Ending()) return;
  // Every action was written before it was applied: the records hold what
  // the screen shows, even when the store refuses writes now.
  if (!game.account.Retry() && game.account.Damaged().empty())
    std::fprintf(stderr,
                 "tindora: ending in the fault hold; the records hold the last action "
                 "written (%s)\n",
                 game.account.SaveError().c_str());
  CloseProgram(0);
}

void MainWindow::CloseProgram(int status) {
  screenMode.SetScreenSize(screenMode.SavedScreenWidth(), screenMode.SavedScreenHeight());
  game.state.pollRunning = false;
  if (endProgram) {
    endProgram(status);
    return;
  }
  Unload();
  services.program.EndProgram(status);
}

}  // namespace tindora
