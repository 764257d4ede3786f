#pragma once
// What the player menu asks of the game: what it shows, read from the model,
// and the commands its buttons send. One narrow port, implemented by the main
// window.
#include <cstdint>
#include <optional>

#include "display/line_palette.h"

namespace tindora {

class PlayerMenuPort {
 public:
  virtual ~PlayerMenuPort() = default;

  // The game type in force: "Percent" or "Credits".
  virtual bool PercentMode() const = 0;
  virtual LinePalette LinePaletteInUse() const = 0;
  // The menu is being opened because a game was refused for want of
  // credits (not by the player's own Menu click): it says so.
  virtual bool ShortOfCredits() const = 0;

  // "Add Credits": the amount into the balance and onto the meters.
  virtual void AddCredits(std::int64_t amount) = 0;
  // The game type switched; false when refused (a game in flight, the
  // records cannot be saved): the type in force stays.
  virtual bool SwitchGameType(bool percent) = 0;
  // "Take Out Credits" asked for: the credits it would pay out now (the
  // balance and the last win), or none while it may not (the gamble holds the
  // win, the records cannot be saved).
  virtual std::optional<std::int64_t> OfferTakeOut() = 0;
  // The take-out confirmed: pays out what the account holds now, and nothing
  // once the game counts percent or gambles the win.
  virtual void TakeOut() = 0;
  virtual void SetLinePalette(LinePalette palette) = 0;
  // The screens the menu gives way to; true when shown.
  virtual bool OpenHistory() = 0;
  virtual bool OpenRules() = 0;
  // "Play in Control": the reality check's interval in minutes (0 is off)
  // and whether a return of no more than the stake shows as "Returned".
  virtual int RealityCheckMinutes() const = 0;
  virtual bool ShowingReturns() const = 0;
  virtual void SetRealityCheck(int minutes) = 0;
  virtual void SetShowReturns(bool on) = 0;
};

}  // namespace tindora
