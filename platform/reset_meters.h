#pragma once
// Starting the meters afresh: the files that hold the game's money, meters
// and counters are moved aside, never deleted; the player's preferences stay.
#include <array>
#include <filesystem>
#include <string>

namespace tindora {

// Every file of the settings folder that holds money, meters or counters:
// the history too, whose games carry the game counter's numbers and the
// credits of their time.
inline constexpr std::array<const char*, 4> kMeterFiles{"Tindora.ini", "Tindora-previous.ini",
                                                        "Games.ini", "Tindora.history"};

struct ResetReport {
  bool ok = true;
  std::string text;  // what was moved where, or what went wrong, line by line
};

// Moves each of kMeterFiles in `folder` that exists to
// "<file>.reset-<UTC time stamp>"; moves nothing unless it holds the
// folder's lock.
ResetReport ResetMeters(const std::filesystem::path& folder);

}  // namespace tindora
