/*
 * Builds and runs the reality-check window: the constructor lays out a rim, a title, a message and
 * three picture buttons, each click going to a handler that forwards to the port. Open refills the
 * message from the port and recentres the window over the game area each time. Only Continue hides
 * the window; History and Quit leave it up beneath whatever follows. Perform sends keyboard
 * commands through the same handlers as the buttons.
 */
#include "ui/reality_check_screen.h"

#include "platform/colour.h"
#include "ui/paging_buttons.h"

namespace tindora {

namespace {

constexpr Rgb kBackground{96, 0, 0};
constexpr Rgb kRim{255, 200, 60};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr int kRimWidth = 3;

}  // namespace

RealityCheckScreen::RealityCheckScreen(RealityCheckPort& port)
    : Window("RealityCheckScreen", "Reality Check", kWidth, kHeight), port_(port) {
  // The window's own colour shows only in the 3-pixel strip left around frameLabel, which makes
  // the rim.
  backColour = kRim;
  holdsInput = true;  // nothing plays until it is answered
  PlaceControls();
}

void RealityCheckScreen::PlaceControls() {
  // A darker maroon than the scene's inside an orange rim, so it stands
  // apart from the game behind it.
  frameLabel.transparent = false;
  frameLabel.backColour = kBackground;
  frameLabel.Move(kRimWidth, kRimWidth, kWidth - 2 * kRimWidth, kHeight - 2 * kRimWidth);
  Add(frameLabel);
  auto label = [this](Label& l, double points, Rgb colour, Rect at) {
    l.font = {points, true};
    l.foreColour = colour;
    l.transparent = true;
    l.alignment = Align::Centre;
    l.wordWrap = true;
    l.Move(at.x, at.y, at.w, at.h);
    Add(l);
  };
  label(titleLabel, 13.5, kYellow, {20, 14, kWidth - 40, 24});
  titleLabel.SetCaption("Reality Check");
  label(messageLabel, 12, kWhite, {20, 46, kWidth - 40, 60});

  PlacePictureButton(*this, continueButton, "Continue", "check-continue", 32, 122, kBackground);
  PlacePictureButton(*this, historyButton, "History", "check-history", 165, 122, kBackground);
  PlacePictureButton(*this, quitButton, "Quit", "check-quit", 298, 122, kBackground);
  continueButton.onClick = [this] { ContinueClick(); };
  historyButton.onClick = [this] { HistoryClick(); };
  quitButton.onClick = [this] { QuitClick(); };
}

void RealityCheckScreen::Open() {
  messageLabel.SetCaption(port_.RealityCheckMessage());
  const Rect area = port_.GameAreaRect();
  // Integer centring over the game area: with an 800-wide area at x 0, the left edge is (800 -
  // 440) / 2 = 180.
  Move(area.x + (area.w - kWidth) / 2, area.y + (area.h - kHeight) / 2, kWidth, kHeight);
  // A repeat Open while the window is up only refreshes the message and the place.
  if (!Visible()) Show(true);
}

void RealityCheckScreen::ContinueClick() {
  port_.ContinuePlay();
  Hide();
}

void RealityCheckScreen::HistoryClick() {
  port_.OpenHistory();
}

void RealityCheckScreen::QuitClick() {
  port_.QuitAtRealityCheck();
}

bool RealityCheckScreen::Perform(Command command) {
  switch (command) {
    case Command::Continue:
      return PerformAs(continueButton, [this] { ContinueClick(); });
    case Command::History:
      return PerformAs(historyButton, [this] { HistoryClick(); });
    case Command::Quit:
      return PerformAs(quitButton, [this] { QuitClick(); });
    default:
      return false;
  }
}

}  // namespace tindora
