/*
 * Reads and writes the two [play] choices; a read that finds nothing usable gives off.
 */
#include "engine/play_preferences.h"

#include <string>

#include "engine/reality_check.h"
#include "platform/preferences.h"

namespace tindora {

namespace {

constexpr const char* kPlay = "play";

}  // namespace

int ReadRealityCheckMinutes(SettingsStore& store) {
  const int minutes = ReadPreference(store, kPlay, "RealityCheck", 0, 60).value_or(0);
  // A readable value that is not an offered choice, such as 45, is off too, so the interval is
  // always 0, 15, 30 or 60.
  return RealityCheckOffered(minutes) ? minutes : 0;
}

void WriteRealityCheckMinutes(SettingsStore& store, int minutes) {
  store.WriteSetting(kPreferences, kPlay, "RealityCheck", std::to_string(minutes));
}

bool ReadShowReturns(SettingsStore& store) {
  return ReadPreference(store, kPlay, "ShowReturns", 0, 1).value_or(0) == 1;
}

void WriteShowReturns(SettingsStore& store, bool on) {
  store.WriteSetting(kPreferences, kPlay, "ShowReturns", on ? "1" : "0");
}

}  // namespace tindora
