// The main window's side of the gamble and of the player menu: the commands
// they send, carried out on the game.
#include "display/game_type.h"
#include "platform/picture_catalogue.h"
#include "ui/main_window.h"

namespace tindora {

void MainWindow::ShowAccount() {
  // The win on the gamble is no longer offered.
  if (game_.account.State().gambleOpen) game_.state.gameWin = 0;
  game_.ShowAccount();
}

void MainWindow::BetSettled(const CardBet& bet, int card, std::int64_t amount) {
  // The player holds the balance and the amount the gamble will hand back.
  const std::string choice =
      bet.on == CardBet::On::Suit ? SuitKey(bet.choice) : (bet.choice == kRed ? "red" : "black");
  // The account's count of bets (with this one settled) names the bet:
  // told again after a restart, it is not recorded twice.
  game_.history.AddGamble({choice, SuitKey(card), amount > 0, game_.PlayedMeter() + amount,
                           game_.account.State().gambles});
}

void MainWindow::AddCredits(std::int64_t amount) {
  game_.account.PutIn(amount);
  game_.ShowAccount();
}

bool MainWindow::SwitchGameType(bool percent) {
  // Mid-game (a win still counting up included) the counters belong to the
  // game in flight, and while the records cannot be saved nothing is paid
  // out. The switch zeroes the counters; credits still in the balance or an
  // uncollected win leave as a take-out, so the meters stay whole.
  if (!game_.May(Request::SwitchGameType) || !game_.account.SwitchType(percent)) {
    game_.ShowAccount();
    return false;
  }
  game_.state.gameWin = 0;
  SetGameType(game_.controls, percent);
  game_.ShowAccount();
  return true;
}

std::optional<std::int64_t> MainWindow::OfferTakeOut() {
  // While the gamble holds the last win, taking it out would book it twice;
  // while the records cannot be saved nothing is paid out.
  if (!game_.May(Request::TakeOut)) return std::nullopt;
  if (!game_.account.Retry()) {
    game_.ShowAccount();
    return std::nullopt;
  }
  std::int64_t total = 0;
  if (__builtin_add_overflow(game_.LastWin(), game_.PlayedMeter(), &total)) total = INT64_MAX;
  return total;
}

void MainWindow::TakeOut() {
  // The game went on while the question was open: the account pays out what
  // it holds now, and nothing once the game counts percent or gambles the win.
  if (game_.PercentMode() || !game_.May(Request::TakeOut)) return;
  game_.account.TakeOut();
  game_.ShowAccount();
}

}  // namespace tindora
