/*
 * Builds the full-screen score card: the pay-table picture stays hidden until the window is
 * activated, then is centred on the screen and shown with its exit button inside it, which unloads
 * the window. ScoreCardScreen fills the main window's score-card hook. It makes a fresh card on
 * each opening while none is loaded, and on its own destruction clears the hook and unloads its
 * card.
 */
#include "ui/frm_score_card.h"

#include "platform/conversions.h"
#include "ui/form1.h"

namespace tindora {

frmScoreCard::frmScoreCard(Display& display)
    : Window("frmScoreCard", "Scorecard", kPictureWidth, kPictureHeight), display_(display) {
  backColour = {0, 0, 0};
  Picture1.SetPicture("paytable");
  Picture1.backColour = {0, 0, 0};
  Picture1.transparent = false;
  Picture1.Move(0, 0, kPictureWidth, kPictureHeight);
  // Kept hidden until FormActivate has placed it, so it never shows at the window's corner first.
  Picture1.SetVisible(false);
  Add(Picture1);
  Command2.SetCaption("Exit Scorecard");
  Command2.SetContainer(&Picture1);
  Command2.Move(0, 0, 108, 39);
  Add(Command2);
  Command2.OnClick = [this] { Command2Click(); };
  OnLoad = [this] { FormLoad(); };
  OnActivate = [this] { FormActivate(); };
  OnDeactivate = [this] { FormDeactivate(); };
}

void frmScoreCard::FormLoad() {
  // Maximized: the window covers the screen.
  const Size screen = display_.ScreenSize();
  Move(0, 0, screen.width, screen.height);
  // The button reaches 8 pixels past the picture's right edge; the picture
  // clips it.
  Command2.Move(700, 550);
}

void frmScoreCard::FormActivate() {
  const Size screen = display_.ScreenSize();
  // On a 1024 by 768 screen this gives (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84.
  pictureLeft = (screen.width - Picture1.Width()) / 2.0;
  pictureTop = (screen.height - Picture1.Height()) / 2.0;
  Picture1.Move(static_cast<int>(IntegerPart(pictureLeft)),
                static_cast<int>(IntegerPart(pictureTop)));
  Picture1.SetVisible(true);
}

void frmScoreCard::FormDeactivate() {
  // The next activation places and shows the picture again.
  Picture1.SetVisible(false);
}

void frmScoreCard::Command2Click() {
  Unload();
}

ScoreCardScreen::ScoreCardScreen(Form1& form) : form_(form) {
  form_.showScoreCard = [this] { Open(); };
}

ScoreCardScreen::~ScoreCardScreen() {
  form_.showScoreCard = nullptr;
  if (card_) card_->Unload();
}

void ScoreCardScreen::Open() {
  // A card still loaded is left as it is; an unloaded one is replaced by a new window.
  if (card_ && card_->Loaded()) return;  // modal: only one at a time
  card_ = std::make_unique<frmScoreCard>(form_.services.display);
  card_->SetPresenter(form_.Presenter());
  card_->Show(true);
  // Called directly so the picture is centred and shown on the first showing as well.
  card_->OnActivate();
}

}  // namespace tindora
