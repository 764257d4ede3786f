// The main window's side of the game's news and of the player menu's
// commands: what the game tells is drawn here, and only here.
#include "display/game_type.h"
#include "engine/reality_check.h"
#include "platform/conversions.h"
#include "ui/main_window.h"

namespace tindora {

// Each check names the kinds of news that concern one part of the window, so a part is redrawn
// only when news of one of its kinds arrives. For example, GameType news both sets the game type's
// look and refreshes the account.
void MainWindow::GameChanged(News news) {
  if (Tells(news, News::GameType)) SetGameType(controls_, game_.PercentMode());
  if (Tells(news, News::Money | News::GameType)) ShowAccount();
  if (Tells(news, News::Money | News::Session)) ShowSessionLine();
  if (Tells(news, News::Fault | News::Money)) ShowFault();
  if (Tells(news, News::LinesAndBet)) ShowLinesAndBet();
  if (Tells(news, News::AutoPlay)) ShowAutoPlay();
}

void MainWindow::ShowAccount() {
  const Session& s = game_.Money().State();
  controls_.playedMeterLabel.SetCaption(PlainForm(s.balance));
  controls_.scoredMeterLabel.SetCaption(PlainForm(game_.ScoredMeter()));
  controls_.wonValueLabel.SetCaption(PlainForm(s.lastWin));
  // The double-up button shows only while an offer above 0 stands and no gamble is already open.
  controls_.doubleUpButton.SetVisible(s.doubleUpOffer > 0 && !s.gambleOpen);
  wonCaptionLabel_.SetCaption(game_.LastWinReturned() ? "Returned" : "Won");
}

void MainWindow::ShowSessionLine() {
  controls_.sessionTimeLabel.SetCaption(SessionTimeText(game_.PlayedMs()));
  controls_.sessionNetLabel.SetCaption(SessionNetText(game_.Money().State().facts.Net()));
}

void MainWindow::ShowFault() {
  // Over the middle of the reels: the fault hold, a failure, or what the
  // start found.
  const std::string fault = game_.FaultText();
  // An empty text leaves the last caption in place and only hides the label, so the caption is
  // never blanked.
  if (!fault.empty()) controls_.recordsFaultLabel.SetCaption(fault);
  controls_.recordsFaultLabel.SetVisible(!fault.empty());
}

void MainWindow::ShowAutoPlay() {
  const bool on = game_.AutoPlayOn();
  controls_.autoPlayButton.SetPicture(
      (on ? controls_.autoPlayStopImage : controls_.autoPlayImage).Picture());
  const std::int64_t left = game_.AutoPlayGamesLeft();
  // The games-left label shows only while auto play is on and the count is not negative. The
  // caption is still kept current whenever the count is 0 or more.
  controls_.autoPlayLeftLabel.SetVisible(on && left >= 0);
  if (left >= 0) controls_.autoPlayLeftLabel.SetCaption(std::to_string(left) + " left");
  const std::string& notice = game_.AutoPlayNotice();
  // The notice follows the same rule as the fault: the caption changes only for a non-empty
  // notice, and visibility follows emptiness.
  if (!notice.empty()) controls_.autoPlayNoticeLabel.SetCaption(notice);
  controls_.autoPlayNoticeLabel.SetVisible(!notice.empty());
}

// These commands from the player menu pass straight to the game. Nothing is drawn here.
void MainWindow::AddCredits(std::int64_t amount) {
  game_.AddCredits(amount);
}

bool MainWindow::SwitchGameType(bool percent) {
  return game_.SwitchGameType(percent);
}

std::optional<std::int64_t> MainWindow::OfferTakeOut() {
  return game_.OfferTakeOut();
}

void MainWindow::TakeOut() {
  game_.TakeOut();
}

}  // namespace tindora
