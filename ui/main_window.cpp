#include "ui/main_window.h"

#include <algorithm>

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

MainWindow::MainWindow(Services& s, Screens& screens)
    : Window("MainWindow", "Tindora", kSceneWidth, kSceneHeight),
      services_(s),
      screens_(screens),
      screenMode_(s.display),
      controls_(s.loop),
      game_(s, *this, controls_),
      winLines_(*controls_.reelWindow.Surface(), backColour),
      mainLoop_(s, game_, controls_, winLines_),
      winPresentation_(s.loop, game_, controls_, winLines_),
      sound_(s),
      endWaitTimer_(s.loop, "endWaitTimer", 50) {
  backColour = kBackground;
  game_.Watch(*this);
  PlaceControls();
  onLoad = [this] { StartUp(); };
  onPaint = [this] { mainLoop_.Paint(); };
  // Unloading books nothing: every credit is in the records already.
  onUnload = [this] {
    endWaitTimer_.SetEnabled(false);
    winPresentation_.stepTimer.SetEnabled(false);
  };
  // A game held by the records' fault does not hold the end.
  endWaitTimer_.onTick = [this] {
    if (game_.May(Request::EndProgram)) EndInOrder();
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
  GameControls& c = controls_;
  Control* area = &gameArea_;
  std::vector<Place> places = {
      {gameArea_, nullptr, {0, 0, kSceneWidth, kSceneHeight}, Anchor::Centre},
      {c.reelWindow, area, {36, 108, 728, 384}},
      {signImage_, area, {1, 0, 150, 50}},
      {menuButtonBox_, area, {632, 7, 75, 64}},
      {menuButton_, &menuButtonBox_, {0, 41, 73, 19}},
      {c.betValueLabel, area, {256, 16, 15, 29}},  // right-aligned, ending just left of "Bet"
      {betCaptionLabel_, area, {278, 16, 65, 24}},
      {c.wonValueLabel, area, {256, 48, 15, 29}},
      {wonCaptionLabel_, area, {278, 48, 65, 24}},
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
      {c.autoPlayNoticeLabel, area, {130, 274, 540, 52}},
      {winPresentation_.lineWinLabel, area, {566, 77, 198, 27}},
  };
  // The marker column left of the reels; the markers' own places come from
  // the pay-line markers.
  for (int i = 1; i <= 20; ++i) places.push_back({*markerImages_[i], area, {0, 108, 35, 42}});
  places.push_back({c.autoPlayButton, nullptr, {-82, 0, 80, 33}, Anchor::TopRight});
  places.push_back({c.autoPlayLeftLabel, nullptr, {-82, 35, 80, 22}, Anchor::TopRight});
  places.push_back({scoreCardButton_, nullptr, {-82, -58, 80, 28}, Anchor::BottomRight});
  places.push_back({quitButton_, nullptr, {-82, -30, 80, 28}, Anchor::BottomRight});
  places.push_back({sound_.button, nullptr, {-82, -88, 80, 28}, Anchor::BottomRight});
  return places;
}

// The design of the window: the controls' styling, pictures and handlers,
// then every control in its place.
void MainWindow::PlaceControls() {
  GameControls& c = controls_;
  gameArea_.backColour = kBackground;
  gameArea_.transparent = false;
  signImage_.SetPicture("sign");
  menuButtonBox_.backColour = kBackground;
  menuButtonBox_.transparent = false;
  menuButton_.SetPicture("menu");

  // The stake and the last win, right-aligned just left of their words.
  for (Label* value : {&c.betValueLabel, &c.wonValueLabel}) {
    StyleLabel(*value, 18, true, kYellow);
    value->alignment = Align::Right;
    value->autoSize = true;
  }
  StyleLabel(betCaptionLabel_, 18, true, kYellow);
  betCaptionLabel_.SetCaption("Bet");
  StyleLabel(wonCaptionLabel_, 18, true, kYellow);
  wonCaptionLabel_.SetCaption("Won");
  wonCaptionLabel_.autoSize = true;  // "Returned" reaches past the box of "Won"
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
    betImages_[i] = &bet;
    Image& sel = NewImage("betSelectedImages", i);
    sel.SetPicture(BetPicture(i, true));
    sel.SetVisible(false);
    betSelectedImages_[i] = &sel;

    c.betButtons[i].SetPicture(BetPicture(i, false));
    c.betButtons[i].onClick = [this, i] { BetClick(i); };
    // A line button shows its selected picture while disabled.
    c.lineButtons[i].SetPicture(LinesPicture(i, false));
    c.lineButtons[i].SetDisabledPicture(LinesPicture(i, true));
    c.lineButtons[i].SetEnabled(i != 1);
    c.lineButtons[i].onClick = [this, i] { LinesClick(i); };
  }
  c.playFreeGamesButton.SetPicture("playfree");
  c.playFreeGamesButton.onClick = [this] { game_.PlayFreeGames(); };
  c.doubleUpButton.SetPicture("doubleup");

  // Over the middle of the reels, in the counters' yellow on the game's red,
  // while the records cannot be saved or were found damaged: wrapped, and
  // whole at every scale.
  StyleLabel(c.recordsFaultLabel, 13.5, true, kYellow);
  c.recordsFaultLabel.transparent = false;
  c.recordsFaultLabel.backColour = kBackground;
  c.recordsFaultLabel.alignment = Align::Centre;
  c.recordsFaultLabel.wordWrap = true;
  // What stopped auto play, over the reels in the same look, and the games
  // a run has left under the Auto-Play button.
  StyleLabel(c.autoPlayNoticeLabel, 13.5, true, kYellow);
  c.autoPlayNoticeLabel.transparent = false;
  c.autoPlayNoticeLabel.backColour = kBackground;
  c.autoPlayNoticeLabel.alignment = Align::Centre;
  c.autoPlayNoticeLabel.wordWrap = true;
  StyleLabel(c.autoPlayLeftLabel, 12, true, kYellow);
  c.autoPlayLeftLabel.alignment = Align::Centre;

  // Twenty marker images; nine of them show the lines' markers, the others
  // stay hidden.
  for (int i = 1; i <= 20; ++i) {
    Image& img = NewImage("markerImages", i);
    img.SetVisible(false);
    img.onClick = [] {};  // a marker click does nothing
    markerImages_[i] = &img;
    Image& on = NewImage("markerOnImages", i);
    Image& off = NewImage("markerOffImages", i);
    on.SetVisible(false);
    off.SetVisible(false);
    if (i <= 9) {
      on.SetPicture(MarkerPicture(i, true));
      off.SetPicture(MarkerPicture(i, false));
    }
    markerOnImages_[i] = &on;
    markerOffImages_[i] = &off;
  }

  c.autoPlayImage.SetPicture("autoplay");
  c.autoPlayStopImage.SetPicture("autoplay-stop");
  c.autoPlayButton.SetPicture("autoplay");
  scoreCardButton_.SetPicture("scorecard");
  quitButton_.SetPicture("quit");

  menuButton_.onClick = [this] { MenuClick(); };
  scoreCardButton_.onClick = [this] { ScoreCardClick(); };
  // The gamble takes the offered win over through the game.
  c.doubleUpButton.onClick = [this] { game_.Open(Opening::Gamble); };
  quitButton_.onClick = [this] { QuitClick(); };
  c.autoPlayButton.onClick = [this] { AutoPlayClick(); };

  AddControls(*this, Places());
}

void MainWindow::AutoPlayClick() {
  // Auto play starts through the player's choice of its limits; while it
  // runs the same button stops it.
  if (game_.AutoPlayOn()) {
    game_.StopAutoPlay();
  } else {
    game_.Open(Opening::AutoPlayChoice);
  }
}

void MainWindow::StartUp() {
  // Once a run: showing the window again after it was unloaded (the gamble
  // handing back its win as the program ends) starts nothing anew.
  if (startedUp_) return;
  startedUp_ = true;
  SetGameType(controls_, false);
  screenMode_.SaveScreenSize();
  screenMode_.SetScreenSize(kSceneWidth, kSceneHeight);
  game_.Prepare();
  GameInit();
  winLines_.SetPalette(ReadLinePalette(services_.settings));
  mainLoop_.StartAnimation();
  for (int line = 1; line <= 9; ++line) {
    Image* target = markerImages_[kMarkerImageOrder[line]];
    lineMarkers_.Add(static_cast<std::int16_t>(line), target, markerOnImages_[line],
                     markerOffImages_[line]);
    target->SetVisible(true);
  }
  lineMarkers_.Arrange(0, 108, 384);
  lineMarkers_.Show(1);
  game_.StartedUp();
  mainLoop_.Start();
  Show(false);
  // What the last run left in play, as it was, and the game it cut off.
  game_.RestoreAccount();
  if (game_.FinishJournal()) ShowLinesAndBet();
  game_.BeginSession();
  if (game_.ResumeGamble()) screens_.ResumeGamble();
  Refresh();
}

void MainWindow::GameInit() {
  BuildReels(game_.ReelsToDraw(), services_.pictures);
  Layout();
}

// The layout step, once the screen has its size: the window fills it and
// every control goes to its place.
void MainWindow::Layout() {
  const Size screen = services_.display.ScreenSize();
  Move(0, 0, screen.width, screen.height);
  MoveToPlaces(*this, Places());
  controls_.playFreeGamesButton.SetVisible(false);
}

void MainWindow::BetClick(int index) {
  game_.ChooseBet(kBetValues[index]);
}

void MainWindow::LinesClick(int index) {
  game_.ChooseLines(kLineValues[index]);
}

void MainWindow::ShowLinesAndBet() {
  const GameState& s = game_.State();
  for (int j = 1; j <= 5; ++j) {
    controls_.lineButtons[j].SetEnabled(kLineValues[j] != s.linesPlayed);
    controls_.betButtons[j].SetPicture(
        (kBetValues[j] == s.betPerLine ? betSelectedImages_[j] : betImages_[j])->Picture());
  }
  lineMarkers_.Show(s.linesPlayed);
}

void MainWindow::DrawReelAtRest(int reel, std::int16_t rowOrder) {
  RepaintReel(game_.ReelsToDraw()(reel), rowOrder, *controls_.reelWindow.Surface());
}

void MainWindow::FrameHeldScatters() {
  tindora::FrameHeldScatters(game_.State(), controls_, game_.Reels());
}

void MainWindow::EraseWinLines() {
  winPresentation_.Stop();
  winLines_.EraseWinLines();
}

void MainWindow::SetLinePalette(LinePalette palette) {
  winPresentation_.Stop();
  WriteLinePalette(services_.settings, palette);
  winLines_.SetPalette(palette);
  winLines_.RedrawWinLines();
}

void MainWindow::ShowRealityCheck() {
  winPresentation_.Stop();
  screens_.OpenRealityCheck();
}

std::string MainWindow::RealityCheckMessage() {
  const SessionFacts& facts = game_.Money().State().facts;
  return RealityCheckText(game_.PlayedMs(), facts.staked, facts.won);
}

Rect MainWindow::GameAreaRect() const {
  return gameArea_.WindowRect();
}

void MainWindow::ContinuePlay() {
  game_.ContinueAfterRealityCheck();
}

bool MainWindow::QuitAtRealityCheck() {
  // The payout waits while the records cannot be saved: so does the question.
  return !game_.QuitAtRealityCheck();
}

void MainWindow::ShowPlayerMenu() {
  winPresentation_.Stop();
  // Credits are short. A menu already open stays as it is: a free game
  // refused again and again must not take the focus each time.
  if (screens_.PlayerMenuOpen()) return;
  shortOfCredits_ = true;
  screens_.OpenPlayerMenu();
  shortOfCredits_ = false;
}

void MainWindow::MenuClick() {
  game_.Open(Opening::PlayerMenu);
}

void MainWindow::ScoreCardClick() {
  game_.Open(Opening::ScoreCard);
}

bool MainWindow::HistoryClick() {
  return game_.Open(Opening::History);
}

void MainWindow::QuitClick() {
  game_.Quit();
}

bool MainWindow::Perform(Command command, int value) {
  GameControls& c = controls_;
  // The button of a row that shows `value`, or none.
  const auto row = [value](const int(&values)[6]) {
    const auto at = std::find(values + 1, values + 6, value);
    return at == values + 6 ? 0 : static_cast<int>(at - values);
  };
  switch (command) {
    case Command::PlaySelectedBet:
      game_.PlaySelectedBet();
      return true;
    case Command::ChooseLines: {
      const int i = row(kLineValues);
      return i > 0 && PerformAs(c.lineButtons[i], [&] { game_.ChooseLines(value); });
    }
    case Command::ChooseBet: {
      const int i = row(kBetValues);
      return i > 0 && PerformAs(c.betButtons[i], [&] { game_.ChooseBet(value); });
    }
    case Command::AutoPlay:
      return PerformAs(c.autoPlayButton, [this] { AutoPlayClick(); });
    case Command::DoubleUp:
      return PerformAs(c.doubleUpButton, [this] { game_.Open(Opening::Gamble); });
    case Command::OpenMenu:
      return PerformAs(menuButton_, [this] { MenuClick(); });
    case Command::OpenScoreCard:
      return PerformAs(scoreCardButton_, [this] { ScoreCardClick(); });
    case Command::Quit:
      return PerformAs(quitButton_, [this] { QuitClick(); });
    case Command::ShowHistory:
      HistoryClick();
      return true;
    case Command::ShowRules:
      OpenRules();
      return true;
    case Command::SwitchMute:
      sound_.SwitchMute();
      return true;
    case Command::Louder:
      sound_.Louder();
      return true;
    case Command::Softer:
      sound_.Softer();
      return true;
    default:
      return false;
  }
}

bool MainWindow::Open(Opening opening) {
  switch (opening) {
    case Opening::PlayerMenu:
      screens_.OpenPlayerMenu();
      return true;
    case Opening::ScoreCard:
      screens_.OpenScoreCard();
      return true;
    case Opening::History:
      return screens_.OpenHistory();
    case Opening::Rules:
      return screens_.OpenRules();
    case Opening::AutoPlayChoice:
      screens_.OpenAutoPlayChoice();
      return true;
    case Opening::Gamble:
      screens_.OpenGamble();
      return true;
  }
  return false;
}

bool MainWindow::CloseBoxClick() {
  if (game_.EndProgram()) {
    EndInOrder();
    return true;
  }
  // The reels turn or the game waits for its settlement: the end waits.
  endWaitTimer_.SetEnabled(true);
  return false;
}

void MainWindow::EndInOrder() {
  if (services_.program.Ending()) return;
  game_.EndInOrder();
}

void MainWindow::CloseProgram(int status) {
  screenMode_.SetScreenSize(screenMode_.SavedScreenWidth(), screenMode_.SavedScreenHeight());
  game_.Stop();
  screens_.EndProgram(status);
}

}  // namespace tindora
