#pragma once
// The gamble screen over the main window: what it needs of the main window.
// While it is shown it has the win, so no game starts (Phase::Gambling).
#include "gamble/double_up_screen.h"
#include "gamble/gamble_host.h"
#include "ui/main_window.h"

namespace tindora {

class DoubleUpWiring : public GambleHost {
 public:
  explicit DoubleUpWiring(MainWindow& mainWindow);
  DoubleUpWiring(const DoubleUpWiring&) = delete;
  DoubleUpWiring& operator=(const DoubleUpWiring&) = delete;

  // GambleHost
  Account& GameAccount() override { return mainWindow_.game.account; }
  void ShowAccount() override;
  void CountUpWins(std::int64_t credits) override { mainWindow_.game.CountUpWins(credits); }
  void GambleOpened() override { mainWindow_.game.GambleOpened(); }
  void GambleClosed() override { mainWindow_.game.GambleClosed(); }
  void ShowMainWindow() override { mainWindow_.Show(false); }
  void RefreshMainWindow() override { mainWindow_.Refresh(); }
  void BetSettled(const CardBet& bet, int card, std::int64_t amount) override;

 private:
  MainWindow& mainWindow_;

 public:
  DoubleUpScreen screen;
};

}  // namespace tindora
