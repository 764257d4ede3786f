#pragma once
// The choice made each time auto play starts: how many games (or until
// stopped), a loss limit and a single-win limit, each stepped round a few
// values by its arrow or its key. Start begins auto play with them and remembers them in the
// preferences ([autoplay] Games, LossLimit, WinLimit; 0 is until stopped or
// off); Cancel leaves everything as it was. It lies over the middle of the
// game and holds the input while it shows.
#include <array>
#include <cstdint>
#include <span>

#include "engine/auto_play_limits.h"
#include "engine/command.h"
#include "platform/controls.h"
#include "platform/settings_store.h"
#include "platform/window.h"

namespace tindora {

// What the choice's Start does: auto play begins with the limits chosen.
class AutoPlayStarter {
 public:
  virtual ~AutoPlayStarter() = default;
  virtual void StartAutoPlay(const AutoPlayLimits& limits) = 0;
};

// The values offered, in the order the arrows step through them.
inline constexpr std::int64_t kAutoPlayGameChoices[] = {10, 25, 50, 100, 0};
inline constexpr std::int64_t kAutoPlayLimitChoices[] = {0, 50, 100, 250, 500, 1000};

inline constexpr const char* kAutoPlaySection = "autoplay";
// The choice remembered; a value missing or not among those offered is
// taken as 10 games, or off.
AutoPlayLimits ReadAutoPlayChoice(SettingsStore& store);
void WriteAutoPlayChoice(SettingsStore& store, const AutoPlayLimits& limits);

class AutoPlayChoice : public Window {
 public:
  AutoPlayChoice(AutoPlayStarter& starter, SettingsStore& preferences);

  // Shows the choice as last remembered.
  void Open();
  void StartClick();
  void CancelClick();
  // A row stepped, Start and Cancel, as their buttons; false for a command
  // that is not the choice's.
  bool Perform(Command command);

  // One row's value: the next of its choices, round.
  enum class Row { Games, Loss, Win };
  void Step(Row row);
  const AutoPlayLimits& Chosen() const { return chosen_; }

  Label titleLabel{"titleLabel"};
  Label gamesCaptionLabel{"gamesCaptionLabel"};
  Label lossCaptionLabel{"lossCaptionLabel"};
  Label winCaptionLabel{"winCaptionLabel"};
  Label gamesValueLabel{"gamesValueLabel"};
  Label lossValueLabel{"lossValueLabel"};
  Label winValueLabel{"winValueLabel"};
  Button gamesArrow{"gamesArrow"};
  Button lossArrow{"lossArrow"};
  Button winArrow{"winArrow"};
  Label keysLabel{"keysLabel"};
  Button startButton{"startButton"};
  Button cancelButton{"cancelButton"};
  // A yellow rim, so the window stands apart where it lies over the game's red.
  std::array<Label, 4> rimLabels{Label{"rimLabels", 0}, Label{"rimLabels", 1},
                                 Label{"rimLabels", 2}, Label{"rimLabels", 3}};

 private:
  void PlaceControls();
  void ShowChosen();

  AutoPlayStarter& starter_;
  SettingsStore& preferences_;
  AutoPlayLimits chosen_;
};

// A value as the choice shows it: "Until stopped", "Off" or the number.
std::string AutoPlayChoiceText(AutoPlayChoice::Row row, std::int64_t value);

}  // namespace tindora
