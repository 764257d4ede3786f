/*
 * Shows the pay-table picture centred on a black full-screen window, and opens and closes such
 * windows one at a time. The card covers the screen on load, centres and shows the picture on
 * activation and hides it on deactivation; Exit unloads it. The opener builds a fresh card for
 * each opening, hooks it to the main window's presenter and input gate, shows it, and runs its
 * activation handler directly.
 */
#include "ui/score_card.h"

#include "platform/conversions.h"

namespace tindora {

ScoreCard::ScoreCard(Display& display)
    : Window("ScoreCard", "Scorecard", kPictureWidth, kPictureHeight), display_(display) {
  backColour = {0, 0, 0};
  holdsInput = true;  // modal: the main window waits until it closes
  payTablePicture.SetPicture("paytable");
  payTablePicture.backColour = {0, 0, 0};
  payTablePicture.transparent = false;
  payTablePicture.Move(0, 0, kPictureWidth, kPictureHeight);
  // Kept hidden until CentrePicture has placed it, so it never appears first at the top-left.
  payTablePicture.SetVisible(false);
  Add(payTablePicture);
  exitButton.SetCaption("Exit Scorecard");
  exitButton.SetPicture("scorecard-exit");
  // The button is placed in the picture's coordinates, so it moves with the picture.
  exitButton.SetContainer(&payTablePicture);
  exitButton.Move(0, 0, 108, 39);
  Add(exitButton);
  exitButton.onClick = [this] { ExitClick(); };
  onLoad = [this] { CoverScreen(); };
  onActivate = [this] { CentrePicture(); };
  onDeactivate = [this] { HidePicture(); };
}

void ScoreCard::CoverScreen() {
  // Maximized: the window covers the screen.
  const Size screen = display_.ScreenSize();
  Move(0, 0, screen.width, screen.height);
  // The button reaches 8 pixels past the picture's right edge; the picture
  // clips it.
  exitButton.Move(700, 550);
}

void ScoreCard::CentrePicture() {
  const Size screen = display_.ScreenSize();
  // For a 1366-wide screen the left edge is (1366 - 800) / 2 = 283.0; at 1365 it is 282.5, and the
  // picture stands at 282.
  pictureLeft = (screen.width - payTablePicture.Width()) / 2.0;
  pictureTop = (screen.height - payTablePicture.Height()) / 2.0;
  payTablePicture.Move(static_cast<int>(IntegerPart(pictureLeft)),
                       static_cast<int>(IntegerPart(pictureTop)));
  payTablePicture.SetVisible(true);
}

void ScoreCard::HidePicture() {
  payTablePicture.SetVisible(false);
}

void ScoreCard::ExitClick() {
  Unload();
}

bool ScoreCard::Perform(Command command) {
  return command == Command::Exit && PerformAs(exitButton, [this] { ExitClick(); });
}

ScoreCardOpener::ScoreCardOpener(Display& display, const Window& mainWindow)
    : display_(display), mainWindow_(mainWindow) {}

ScoreCardOpener::~ScoreCardOpener() {
  Close();
}

void ScoreCardOpener::Close() {
  // After unloading, card_ still holds the window, so Card() can still reach it and Open must
  // check Loaded.
  if (card_) card_->Unload();
}

void ScoreCardOpener::Open() {
  if (card_ && card_->Loaded()) return;  // modal: only one at a time
  card_ = std::make_unique<ScoreCard>(display_);
  card_->SetPresenter(mainWindow_.Presenter());
  card_->SetInputGate(mainWindow_.Gate());
  card_->Show(true);
  // Run by hand right after showing, so the picture is centred and visible without waiting for an
  // activation event.
  card_->onActivate();
}

}  // namespace tindora
