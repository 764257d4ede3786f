#pragma once
// What the gamble screen needs of the main window: the win it takes, the
// meters it rewrites and the count-up that hands the amount back. One narrow
// port, implemented over the main window.
#include <cstdint>
#include <string>

namespace tindora {

class GambleHost {
 public:
  virtual ~GambleHost() = default;
  virtual std::int32_t DoubUpStake() const = 0;
  // The win is gone from the main window: the offer ends, the stake is 0.
  virtual void EndDoubleUpOffer() = 0;
  virtual std::int64_t ScoredMeter() const = 0;
  virtual void SetScoredMeter(std::int64_t value) = 0;
  // The caption of wonValueLabel, the last win.
  virtual void SetLastWinCaption(const std::string& caption) = 0;
  virtual bool PercentMode() const = 0;
  virtual void CountUpWins(std::int64_t credits) = 0;
  // The main window shown and brought to the front; repainted at once.
  virtual void ShowMainWindow() = 0;
  virtual void RefreshMainWindow() = 0;
  // A bet was settled: the choice ("red", "black" or a suit), the suit drawn,
  // whether it won, and the amount at stake after it.
  virtual void BetSettled(const std::string& choice, const std::string& card, bool won,
                          std::int64_t amount) = 0;
};

}  // namespace tindora
