/*
 * Builds and starts the main game window. The constructor places every control and sets the Load,
 * Paint and Unload hooks. FormLoad sets the game type, switches the screen to 800 by 600, builds
 * the reels, lays out the controls, registers nine pay-line markers and starts the main loop. A
 * bet click sets the stake from kBetValues and plays a game. A line click sets the line count from
 * kLineValues and shows that many markers. Quit restores the saved screen size and ends the
 * program; unloading books the remaining balance and last win as taken out.
 */
#include "ui/form1.h"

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
// Index 0 is unused: bet buttons 1 to 5 give 1, 2, 5, 10 and 20 per line, and line buttons give 1,
// 3, 5, 7 and 9 lines.
constexpr int kBetValues[6] = {0, 1, 2, 5, 10, 20};
constexpr int kLineValues[6] = {0, 1, 3, 5, 7, 9};

void StyleLabel(Label& label, double points, bool bold, Rgb colour) {
  label.font = {points, bold};
  label.foreColour = colour;
  label.transparent = true;
}

}  // namespace

// Members are built in declaration order, so game exists before winLines takes its reel window's
// surface, and mainLoop takes both after that.
Form1::Form1(Services& s)
    : Window("Form1", "Tindora", kSceneWidth, kSceneHeight),
      services(s),
      meters(s.settings),
      res(s.display),
      game(s, *this),
      winLines(*game.controls.Target.Surface(), backColour),
      mainLoop(s, game, winLines) {
  backColour = kBackground;
  PlaceControls();
  OnLoad = [this] { FormLoad(); };
  OnPaint = [this] { mainLoop.Paint(); };
  // The take-out is booked before the other windows are closed.
  OnUnload = [this] {
    BookTakeOutOnEnd();
    if (closeOtherWindows) closeOtherWindows();
  };
}

Form1::~Form1() = default;

// Each image lives on the heap, so the pointers kept in imgPay and the other arrays stay valid
// while images_ grows.
Image& Form1::NewImage(const char* name, int index) {
  images_.push_back(std::make_unique<Image>(name, index));
  return *images_.back();
}

// The design of the window: every control with its container, styling and
// pictures, in drawing order. Places that the layout step computes are set
// there.
void Form1::PlaceControls() {
  GameControls& c = game.controls;
  GameContainer.Move(0, 0, kSceneWidth, kSceneHeight);
  GameContainer.backColour = kBackground;
  GameContainer.transparent = false;
  Add(GameContainer);

  // A control placed here is positioned relative to GameContainer, so it moves along when Layout
  // centres the container.
  auto inArea = [this](Control& control, int left, int top, int width, int height) {
    control.SetContainer(&GameContainer);
    control.Move(left, top, width, height);
    Add(control);
  };

  c.Target.SetContainer(&GameContainer);
  Add(c.Target);

  Picture1.SetPicture("sign");
  inArea(Picture1, 1, 0, 150, 50);
  picContainer.backColour = kBackground;
  picContainer.transparent = false;
  inArea(picContainer, 632, 7, 75, 64);
  Command2.SetPicture("menu");
  Command2.SetContainer(&picContainer);
  Command2.Move(0, 41, 73, 19);
  Add(Command2);

  // The stake and the last win, right-aligned just left of their words.
  for (Label* value : {&c.lblBetValue, &c.lblWonValue}) {
    StyleLabel(*value, 18, true, kYellow);
    value->alignment = Align::Right;
    value->autoSize = true;
  }
  inArea(c.lblBetValue, 256, 16, 15, 29);
  StyleLabel(lblBet, 18, true, kYellow);
  lblBet.SetCaption("Bet");
  inArea(lblBet, 278, 16, 65, 24);
  inArea(c.lblWonValue, 256, 48, 15, 29);
  StyleLabel(lblWon, 18, true, kYellow);
  lblWon.SetCaption("Won");
  inArea(lblWon, 278, 48, 65, 24);

  for (Label* l : {&c.Label5, &c.played, &c.Label8, &c.scored, &c.Label9, &c.percent, &c.Label1}) {
    StyleLabel(*l, 13.5, true, kYellow);
    l->autoSize = true;
  }
  // The percent label keeps a fixed 62-pixel box ending at 598, so the label at 600 beside it does
  // not shift.
  c.percent.autoSize = false;
  inArea(c.Label5, 449, 10, 80, 22);
  inArea(c.played, 536, 10, 80, 22);
  inArea(c.Label8, 449, 35, 80, 22);
  inArea(c.scored, 536, 35, 80, 22);
  inArea(c.Label9, 449, 59, 80, 22);
  inArea(c.percent, 536, 59, 62, 24);
  inArea(c.Label1, 600, 59, 20, 22);

  StyleLabel(c.lblFreeInfo, 13.5, false, Rgb{255, 128, 255});
  c.lblFreeInfo.alignment = Align::Centre;
  inArea(c.lblFreeInfo, 8, 77, 553, 27);
  c.lblCreditValue.SetContainer(&GameContainer);
  Add(c.lblCreditValue);

  for (int i = 1; i <= 5; ++i) {
    Image& bet = NewImage("imgBet", i);
    bet.SetPicture(BetPicture(i, false));
    bet.SetVisible(false);
    imgBet[i] = &bet;
    Image& sel = NewImage("imgBetSel", i);
    sel.SetPicture(BetPicture(i, true));
    sel.SetVisible(false);
    imgBetSel[i] = &sel;

    c.cmdBet[i].SetPicture(BetPicture(i, false));
    c.cmdBet[i].OnClick = [this, i] { cmdBetClick(i); };
    c.cmdBet[i].SetContainer(&GameContainer);
    Add(c.cmdBet[i]);
    // A line button shows its selected picture while disabled.
    c.cmdPlayLines[i].SetPicture(LinesPicture(i, false));
    c.cmdPlayLines[i].SetDisabledPicture(LinesPicture(i, true));
    // Line button 1 starts disabled, showing its selected picture, which matches the one line set
    // in Layout and shown by payLines.Show(1).
    c.cmdPlayLines[i].SetEnabled(i != 1);
    c.cmdPlayLines[i].OnClick = [this, i] { cmdPlayLinesClick(i); };
    c.cmdPlayLines[i].SetContainer(&GameContainer);
    Add(c.cmdPlayLines[i]);
  }
  c.cmdGoPlayFree.SetPicture("playfree");
  c.cmdGoPlayFree.SetContainer(&GameContainer);
  Add(c.cmdGoPlayFree);
  c.cmdDoubleUp.SetPicture("doubleup");
  c.cmdDoubleUp.SetContainer(&GameContainer);
  Add(c.cmdDoubleUp);

  // Twenty marker images in a column left of the reels; nine of them show
  // the lines' markers, the others stay hidden.
  for (int i = 1; i <= 20; ++i) {
    Image& img = NewImage("imgPay", i);
    img.SetVisible(false);
    img.OnClick = [] {};  // a marker click does nothing
    // All twenty markers start at the same place; payLines.Arrange later spreads out the nine that
    // are used.
    inArea(img, 0, 108, 35, 42);
    imgPay[i] = &img;
    Image& on = NewImage("imgPayEnabled", i);
    Image& off = NewImage("imgPayDisabled", i);
    on.SetVisible(false);
    off.SetVisible(false);
    if (i <= 9) {
      on.SetPicture(MarkerPicture(i, true));
      off.SetPicture(MarkerPicture(i, false));
    }
    imgPayEnabled[i] = &on;
    imgPayDisabled[i] = &off;
  }

  c.imgAutoPlay.SetPicture("autoplay");
  c.imgAutoPlayStop.SetPicture("autoplay-stop");
  c.AutoPlay.SetPicture("autoplay");
  Add(c.AutoPlay);
  cmdScoreCard.SetPicture("scorecard");
  Add(cmdScoreCard);
  QuitCommand.SetPicture("quit");
  Add(QuitCommand);

  Command2.OnClick = [this] { MenuClick(); };
  cmdScoreCard.OnClick = [this] { ScoreCardClick(); };
  QuitCommand.OnClick = [this] { QuitClick(); };
}

void Form1::FormLoad() {
  SetGameType(game.state, game.controls, false);
  res.SaveScreenSize();
  res.SetScreenSize(kSceneWidth, kSceneHeight);
  ClearHolds(game.state);
  game.state.FreeGamesLeft = -1;
  services.random.SeedRandom();
  game.state.AutoPlayOn = false;
  GameInit();
  mainLoop.animation.HighResTimerInit(10);
  for (int line = 1; line <= 9; ++line) {
    // MarkerImageOrder picks which imgPay slot shows each line, while the enabled and disabled
    // pictures are taken by line number; only those nine targets become visible.
    Image* target = imgPay[MarkerImageOrder[line]];
    payLines.Add(static_cast<std::int16_t>(line), target, imgPayEnabled[line],
                 imgPayDisabled[line]);
    target->SetVisible(true);
  }
  payLines.Arrange(0, 108, 384);
  payLines.Show(1);
  // Setting GameReady last keeps the button handlers, which return while it is false, from acting
  // during setup.
  game.state.PollRunning = true;
  game.state.GameReady = true;
  mainLoop.Start();
  Show(false);
  Refresh();
}

void Form1::GameInit() {
  BuildReels(game.reels, services.pictures);
  Layout();
}

void Form1::Layout() {
  GameControls& c = game.controls;
  GameContainer.Move(GameContainer.Left(), GameContainer.Top(), 800, 600);
  c.Target.Move(c.Target.Left(), c.Target.Top(), 728, 384);
  const Size screen = services.display.ScreenSize();
  Move(0, 0, screen.width, screen.height);
  const int areaWidth = GameContainer.Width();
  for (int i = 1; i <= 5; ++i) {
    // With an 800-wide area, the buttons start at (800 - 480) / 2 = 160 and sit at 160, 260, 360,
    // 460 and 560, each 80 wide.
    const int left = (areaWidth - 480) / 2 + 100 * (i - 1);
    c.cmdBet[i].Move(left, 547, 80, 50);
    c.cmdPlayLines[i].Move(left, 495, 80, 50);
  }
  c.cmdGoPlayFree.SetVisible(false);
  c.cmdGoPlayFree.Move((areaWidth - 480) / 2, 495, 480, 102);
  // Centres the container on the screen: at 800 by 600 it sits at 0, 0, and at 1024 by 768 it sits
  // at 112, 84.
  GameContainer.Move(static_cast<int>(IntegerPart(screen.width / 2.0 - areaWidth / 2.0)),
                     static_cast<int>(IntegerPart(screen.height / 2.0 - GameContainer.Height() / 2.0)));
  // The reel window sits at (800 - 728) / 2 = 36 and (600 - 384) / 2 = 108, level with the marker
  // column's top.
  c.Target.Move(static_cast<int>(IntegerPart(800 / 2.0 - 728 / 2.0)),
                static_cast<int>(IntegerPart(600 / 2.0 - 384 / 2.0)));
  // These buttons are placed against the screen's right edge, not inside the container.
  c.AutoPlay.Move(screen.width - 82, 0, 80, 33);
  cmdScoreCard.Move(screen.width - 82, screen.height - 58, 80, 28);
  QuitCommand.Move(screen.width - 82, screen.height - 30, 80, 28);
  c.cmdDoubleUp.Move(35, 510, 100, 72);
  // Resets to one line at 1 per line, matching the disabled line button 1.
  game.state.LinesPlayed = 1;
  game.state.BetPerLine = 1;
}

void Form1::cmdBetClick(int Index) {
  const GameState& s = game.state;
  // A bet is refused while animating, before the game is ready, or while a win is still counting
  // up.
  if (AnimationEnabled() || !s.GameReady || s.CountUpLeft != 0) return;
  for (int j = 1; j <= 5; ++j)
    game.controls.cmdBet[j].SetPicture((j == Index ? imgBetSel[j] : imgBet[j])->Picture());
  // Index 1 to 5 picks the stake; for example, button 3 sets 5 per line.
  game.state.BetPerLine = static_cast<std::int16_t>(kBetValues[Index]);
  game.PlayGame();
}

void Form1::cmdPlayLinesClick(int Index) {
  if (AnimationEnabled() || !game.state.GameReady) return;
  // The chosen line button is disabled, so it shows its selected picture, and the others are
  // enabled again.
  for (int j = 1; j <= 5; ++j) game.controls.cmdPlayLines[j].SetEnabled(j != Index);
  game.state.LinesPlayed = static_cast<std::int16_t>(kLineValues[Index]);
  payLines.Show(game.state.LinesPlayed);
}

void Form1::PlaySelectedBet() {
  for (int i = 1; i <= 5; ++i)
    if (kBetValues[i] == game.state.BetPerLine) game.controls.cmdBet[i].Click();
}

void Form1::ShowPlayerMenu() {
  if (showPlayerMenu) showPlayerMenu();
}

void Form1::MenuClick() {
  if (game.state.GameReady) ShowPlayerMenu();
}

void Form1::ScoreCardClick() {
  if (game.state.GameReady && showScoreCard) showScoreCard();
}

void Form1::QuitClick() {
  if (!game.state.GameReady) return;
  // Restores the size saved in FormLoad, and Unload runs OnUnload, which books the take-out before
  // the program ends.
  res.SetScreenSize(res.SavedScreenWidth(), res.SavedScreenHeight());
  game.state.PollRunning = false;
  Unload();
  services.program.EndProgram(0);
}

void Form1::BookTakeOutOnEnd() {
  // Nothing is booked in percent mode.
  if (game.state.PercentMode) return;
  const std::int64_t lastWin = game.LastWin();
  const std::int64_t balance = game.PlayedMeter();
  if (lastWin == 0 && balance == 0) return;
  // For example, a last win of 40 and a balance of 60 book 100 out and 40 won; both are then
  // zeroed, so a second call books nothing.
  meters.AddToCreditsOut(lastWin + balance);
  meters.AddToCreditsWon(lastWin);
  game.SetPlayedMeter(0);
  game.SetLastWin(0);
}

}  // namespace tindora
