#pragma once
// The gamble screen on the main window: the double-up button opens it, and
// while it is shown it has the win, so the main window takes no input and
// starts no game.
#include "gamble/double_up_screen.h"
#include "gamble/gamble_host.h"
#include "ui/main_window.h"

namespace tindora {

class DoubleUpWiring : public GambleHost {
 public:
  // Made after the main window, once the handlers of its controls are set.
  explicit DoubleUpWiring(MainWindow& mainWindow);
  DoubleUpWiring(const DoubleUpWiring&) = delete;
  DoubleUpWiring& operator=(const DoubleUpWiring&) = delete;

  // GambleHost
  std::int32_t DoubUpStake() const override { return mainWindow_.game.state.doubUpStake; }
  void EndDoubleUpOffer() override;
  std::int64_t ScoredMeter() const override { return mainWindow_.game.ScoredMeter(); }
  void SetScoredMeter(std::int64_t value) override { mainWindow_.game.SetScoredMeter(value); }
  void SetLastWinCaption(const std::string& caption) override;
  bool PercentMode() const override { return mainWindow_.game.state.percentMode; }
  void CountUpWins(std::int64_t credits) override { mainWindow_.game.CountUpWins(credits); }
  void ShowMainWindow() override { mainWindow_.Show(false); }
  void RefreshMainWindow() override { mainWindow_.Refresh(); }
  void BetSettled(const std::string& choice, const std::string& card, bool won,
                  std::int64_t amount) override;

 private:
  MainWindow& mainWindow_;

 public:
  DoubleUpScreen screen;
};

}  // namespace tindora
