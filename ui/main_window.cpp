#include "ui/main_window.h"

#include <cstdio>

#include "display/game_type.h"
#include "display/reel_drawing.h"
#include "engine/reel_building.h"
#include "engine/scoring.h"
#include "platform/conversions.h"
#include "platform/picture_catalogue.h"

namespace tindora {

namespace {

constexpr int kSceneWidth = 800;
constexpr int kSceneHeight = 600;
constexpr Rgb kBackground{128, 0, 0};
constexpr Rgb kYellow{255, 255, 0};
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
      sound(s),
      endWaitTimer(s.loop, "endWaitTimer", 50) {
  backColour = kBackground;
  PlaceControls();
  onLoad = [this] { StartUp(); };
  onPaint = [this] { mainLoop.Paint(); };
  // Unloading books nothing: every credit is in the records already.
  onUnload = [this] {
    endWaitTimer.SetEnabled(false);
    if (closeOtherWindows) closeOtherWindows();
  };
  endWaitTimer.onTick = [this] {
    if (!GameInFlight()) EndInOrder();
  };
}

MainWindow::~MainWindow() = default;

Image& MainWindow::NewImage(const char* name, int index) {
  images_.push_back(std::make_unique<Image>(name, index));
  return *images_.back();
}

// The design of the window: every control with its container, styling and
// pictures, in drawing order. Places that the layout step computes are set
// there.
void MainWindow::PlaceControls() {
  GameControls& c = game.controls;
  gameArea.Move(0, 0, kSceneWidth, kSceneHeight);
  gameArea.backColour = kBackground;
  gameArea.transparent = false;
  Add(gameArea);

  auto inArea = [this](Control& control, int left, int top, int width, int height) {
    control.SetContainer(&gameArea);
    control.Move(left, top, width, height);
    Add(control);
  };

  c.reelWindow.SetContainer(&gameArea);
  Add(c.reelWindow);

  signImage.SetPicture("sign");
  inArea(signImage, 1, 0, 150, 50);
  menuButtonBox.backColour = kBackground;
  menuButtonBox.transparent = false;
  inArea(menuButtonBox, 632, 7, 75, 64);
  menuButton.SetPicture("menu");
  menuButton.SetContainer(&menuButtonBox);
  menuButton.Move(0, 41, 73, 19);
  Add(menuButton);

  // The stake and the last win, right-aligned just left of their words.
  for (Label* value : {&c.betValueLabel, &c.wonValueLabel}) {
    StyleLabel(*value, 18, true, kYellow);
    value->alignment = Align::Right;
    value->autoSize = true;
  }
  inArea(c.betValueLabel, 256, 16, 15, 29);
  StyleLabel(betCaptionLabel, 18, true, kYellow);
  betCaptionLabel.SetCaption("Bet");
  inArea(betCaptionLabel, 278, 16, 65, 24);
  inArea(c.wonValueLabel, 256, 48, 15, 29);
  StyleLabel(wonCaptionLabel, 18, true, kYellow);
  wonCaptionLabel.SetCaption("Won");
  inArea(wonCaptionLabel, 278, 48, 65, 24);

  for (Label* l :
       {&c.playedCaptionLabel, &c.playedMeterLabel, &c.returnCaptionLabel, &c.scoredMeterLabel,
        &c.percentCaptionLabel, &c.returnPercentLabel, &c.percentSignLabel}) {
    StyleLabel(*l, 13.5, true, kYellow);
    l->autoSize = true;
  }
  c.returnPercentLabel.autoSize = false;
  inArea(c.playedCaptionLabel, 449, 10, 80, 22);
  inArea(c.playedMeterLabel, 536, 10, 80, 22);
  inArea(c.returnCaptionLabel, 449, 35, 80, 22);
  inArea(c.scoredMeterLabel, 536, 35, 80, 22);
  inArea(c.percentCaptionLabel, 449, 59, 80, 22);
  inArea(c.returnPercentLabel, 536, 59, 62, 24);
  inArea(c.percentSignLabel, 600, 59, 20, 22);

  StyleLabel(c.freeGamesInfoLabel, 13.5, false, Rgb{255, 128, 255});
  c.freeGamesInfoLabel.alignment = Align::Centre;
  inArea(c.freeGamesInfoLabel, 8, 77, 553, 27);
  c.creditValueLabel.SetContainer(&gameArea);
  Add(c.creditValueLabel);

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
    c.betButtons[i].SetContainer(&gameArea);
    Add(c.betButtons[i]);
    // A line button shows its selected picture while disabled.
    c.lineButtons[i].SetPicture(LinesPicture(i, false));
    c.lineButtons[i].SetDisabledPicture(LinesPicture(i, true));
    c.lineButtons[i].SetEnabled(i != 1);
    c.lineButtons[i].onClick = [this, i] { LinesClick(i); };
    c.lineButtons[i].SetContainer(&gameArea);
    Add(c.lineButtons[i]);
  }
  c.playFreeGamesButton.SetPicture("playfree");
  c.playFreeGamesButton.SetContainer(&gameArea);
  Add(c.playFreeGamesButton);
  c.doubleUpButton.SetPicture("doubleup");
  c.doubleUpButton.SetContainer(&gameArea);
  Add(c.doubleUpButton);

  // Over the middle of the reels, in the counters' yellow on the game's red,
  // while the records cannot be saved.
  StyleLabel(c.recordsFaultLabel, 13.5, true, kYellow);
  c.recordsFaultLabel.transparent = false;
  c.recordsFaultLabel.backColour = kBackground;
  c.recordsFaultLabel.alignment = Align::Centre;
  inArea(c.recordsFaultLabel, 100, 250, 600, 76);

  // Twenty marker images in a column left of the reels; nine of them show
  // the lines' markers, the others stay hidden.
  for (int i = 1; i <= 20; ++i) {
    Image& img = NewImage("markerImages", i);
    img.SetVisible(false);
    img.onClick = [] {};  // a marker click does nothing
    inArea(img, 0, 108, 35, 42);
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
  Add(c.autoPlayButton);
  scoreCardButton.SetPicture("scorecard");
  Add(scoreCardButton);
  quitButton.SetPicture("quit");
  Add(quitButton);
  Add(sound.button);

  menuButton.onClick = [this] { MenuClick(); };
  scoreCardButton.onClick = [this] { ScoreCardClick(); };
  quitButton.onClick = [this] { QuitClick(); };
}

void MainWindow::StartUp() {
  // Once a run: showing the window again after it was unloaded (the gamble
  // handing back its win as the program ends) starts nothing anew.
  if (startedUp_) return;
  startedUp_ = true;
  SetGameType(game.state, game.controls, false);
  screenMode.SaveScreenSize();
  screenMode.SetScreenSize(kSceneWidth, kSceneHeight);
  ClearHolds(game.state);
  game.state.freeGamesLeft = -1;
  services.random.SeedRandom();
  game.state.autoPlayOn = false;
  GameInit();
  mainLoop.animation.Init(10);
  for (int line = 1; line <= 9; ++line) {
    Image* target = markerImages[kMarkerImageOrder[line]];
    lineMarkers.Add(static_cast<std::int16_t>(line), target, markerOnImages[line],
                    markerOffImages[line]);
    target->SetVisible(true);
  }
  lineMarkers.Arrange(0, 108, 384);
  lineMarkers.Show(1);
  game.state.pollRunning = true;
  game.state.gameReady = true;
  mainLoop.Start();
  Show(false);
  // What the last run left in play, as it was.
  RestoreAccount();
  if (resumeGamble) resumeGamble();
  Refresh();
}

void MainWindow::GameInit() {
  BuildReels(game.reels, services.pictures);
  Layout();
}

void MainWindow::Layout() {
  GameControls& c = game.controls;
  gameArea.Move(gameArea.Left(), gameArea.Top(), 800, 600);
  c.reelWindow.Move(c.reelWindow.Left(), c.reelWindow.Top(), 728, 384);
  const Size screen = services.display.ScreenSize();
  Move(0, 0, screen.width, screen.height);
  const int areaWidth = gameArea.Width();
  for (int i = 1; i <= 5; ++i) {
    const int left = (areaWidth - 480) / 2 + 100 * (i - 1);
    c.betButtons[i].Move(left, 547, 80, 50);
    c.lineButtons[i].Move(left, 495, 80, 50);
  }
  c.playFreeGamesButton.SetVisible(false);
  c.playFreeGamesButton.Move((areaWidth - 480) / 2, 495, 480, 102);
  gameArea.Move(static_cast<int>(IntegerPart(screen.width / 2.0 - areaWidth / 2.0)),
                static_cast<int>(IntegerPart(screen.height / 2.0 - gameArea.Height() / 2.0)));
  c.reelWindow.Move(static_cast<int>(IntegerPart(800 / 2.0 - 728 / 2.0)),
                    static_cast<int>(IntegerPart(600 / 2.0 - 384 / 2.0)));
  c.autoPlayButton.Move(screen.width - 82, 0, 80, 33);
  scoreCardButton.Move(screen.width - 82, screen.height - 58, 80, 28);
  quitButton.Move(screen.width - 82, screen.height - 30, 80, 28);
  sound.Place(screen.width, screen.height);
  c.doubleUpButton.Move(35, 510, 100, 72);
  game.state.linesPlayed = 1;
  game.state.betPerLine = 1;
}

void MainWindow::BetClick(int index) {
  const GameState& s = game.state;
  if (AnimationEnabled() || !s.gameReady || s.countUpLeft != 0) return;
  for (int j = 1; j <= 5; ++j)
    game.controls.betButtons[j].SetPicture(
        (j == index ? betSelectedImages[j] : betImages[j])->Picture());
  game.state.betPerLine = static_cast<std::int16_t>(kBetValues[index]);
  game.PlayGame();
}

void MainWindow::LinesClick(int index) {
  if (AnimationEnabled() || !game.state.gameReady) return;
  for (int j = 1; j <= 5; ++j) game.controls.lineButtons[j].SetEnabled(j != index);
  game.state.linesPlayed = static_cast<std::int16_t>(kLineValues[index]);
  lineMarkers.Show(game.state.linesPlayed);
}

void MainWindow::PlaySelectedBet() {
  for (int i = 1; i <= 5; ++i)
    if (kBetValues[i] == game.state.betPerLine) game.controls.betButtons[i].Click();
}

void MainWindow::DrawReelAtRest(int reel, std::int16_t rowOrder) {
  RepaintReel(game.reels(reel), rowOrder, *game.controls.reelWindow.Surface());
}

void MainWindow::FrameHeldScatters() {
  tindora::FrameHeldScatters(game.state, game.controls, game.reels);
}

void MainWindow::ShowPlayerMenu() {
  if (showPlayerMenu) showPlayerMenu();
}

void MainWindow::MenuClick() {
  if (game.state.gameReady) ShowPlayerMenu();
}

void MainWindow::ScoreCardClick() {
  if (game.state.gameReady && showScoreCard) showScoreCard();
}

void MainWindow::QuitClick() {
  if (!game.state.gameReady) return;
  // Quit pays out the balance and the last win; while the records cannot be
  // saved it waits, as every payout does.
  if (!game.account.EndSession()) {
    game.ShowAccount();
    return;
  }
  game.ShowAccount();
  screenMode.SetScreenSize(screenMode.SavedScreenWidth(), screenMode.SavedScreenHeight());
  game.state.pollRunning = false;
  Unload();
  services.program.EndProgram(0);
}

void MainWindow::RestoreAccount() {
  game.account.Load();
  SetGameType(game.state, game.controls, game.account.State().percent);
  game.ShowAccount();
  game.UpdateReturnPercent();
}

bool MainWindow::GameInFlight() const {
  return AnimationEnabled() || game.controls.endOfGameTimer.Enabled();
}

bool MainWindow::CloseBoxClick() {
  if (!GameInFlight()) {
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
  const bool saved = game.account.Retry();
  if (!saved)
    std::fprintf(stderr, "tindora: ending with the records not saved: %s\n",
                 game.account.SaveError().c_str());
  screenMode.SetScreenSize(screenMode.SavedScreenWidth(), screenMode.SavedScreenHeight());
  game.state.pollRunning = false;
  Unload();
  services.program.EndProgram(saved ? 0 : 1);
}

}  // namespace tindora
