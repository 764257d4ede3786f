#pragma once
// The gamble screen on the main window: the double-up button opens it, and
// while it is shown it has the win, so the main window takes no input and
// starts no game.
#include "gamble/double_up.h"
#include "gamble/gamble_host.h"
#include "ui/form1.h"

namespace tindora {

class DoubleUpWiring : public GambleHost {
 public:
  // Made after the main window, once the handlers of its controls are set.
  explicit DoubleUpWiring(Form1& form);
  DoubleUpWiring(const DoubleUpWiring&) = delete;
  DoubleUpWiring& operator=(const DoubleUpWiring&) = delete;

  // GambleHost
  std::int32_t DoubUpStake() const override { return form_.game.state.DoubUpStake; }
  void EndDoubleUpOffer() override;
  std::int64_t ScoredMeter() const override { return form_.game.ScoredMeter(); }
  void SetScoredMeter(std::int64_t value) override { form_.game.SetScoredMeter(value); }
  void SetLastWinCaption(const std::string& caption) override;
  bool PercentMode() const override { return form_.game.state.PercentMode; }
  void CountUpWins(std::int64_t credits) override { form_.game.CountUpWins(credits); }
  void ShowMainWindow() override { form_.Show(false); }
  void RefreshMainWindow() override { form_.Refresh(); }

 private:
  Form1& form_;

 public:
  doubleUp screen;
};

}  // namespace tindora
