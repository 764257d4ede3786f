#pragma once
// What the gamble screen needs of the main window: the account that holds the
// win on the gamble, the main window's view of it, and the count-up that
// shows the amount handed back. One narrow port, implemented over the main
// window.
#include <cstdint>

#include "engine/account.h"

namespace tindora {

class GambleHost {
 public:
  virtual ~GambleHost() = default;
  virtual Account& GameAccount() = 0;
  // The main window shows the account again after the gamble moved money;
  // the offer it took is gone.
  virtual void ShowAccount() = 0;
  virtual void CountUpWins(std::int64_t credits) = 0;
  // The gamble took the win, or handed it back: the game's phase follows.
  virtual void GambleOpened() = 0;
  virtual void GambleClosed() = 0;
  // The main window shown and brought to the front; repainted at once.
  virtual void ShowMainWindow() = 0;
  virtual void RefreshMainWindow() = 0;
  // A bet is being settled by its card: the bet, the card, and the amount
  // at stake after it; told before the account settles it.
  virtual void BetSettled(const CardBet& bet, int card, std::int64_t amount) = 0;
};

}  // namespace tindora
