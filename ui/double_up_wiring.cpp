#include "ui/double_up_wiring.h"

#include "platform/picture_catalogue.h"

namespace tindora {

DoubleUpWiring::DoubleUpWiring(MainWindow& mainWindow)
    : mainWindow_(mainWindow),
      screen(mainWindow.services.loop, mainWindow.services.clock, mainWindow.services.random,
             mainWindow.services.sound, *this) {}

void DoubleUpWiring::ShowAccount() {
  // The win on the gamble is no longer offered.
  if (mainWindow_.game.account.State().gambleOpen) mainWindow_.game.state.gameWin = 0;
  mainWindow_.game.ShowAccount();
}

void DoubleUpWiring::BetSettled(const CardBet& bet, int card, std::int64_t amount) {
  // The player holds the balance and the amount the gamble will hand back.
  Game& game = mainWindow_.game;
  const std::string choice =
      bet.on == CardBet::On::Suit ? SuitKey(bet.choice) : (bet.choice == kRed ? "red" : "black");
  // The account's count of bets (with this one settled) names the bet:
  // told again after a restart, it is not recorded twice.
  game.history.AddGamble({choice, SuitKey(card), amount > 0, game.PlayedMeter() + amount,
                          game.account.State().gambles});
}

}  // namespace tindora
