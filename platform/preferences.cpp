/*
 * Reads, writes and steps the player's sound level in the preferences file of the settings store.
 * ReadSoundLevel relies on ReadPreference to turn a stored string into a checked whole number,
 * falling back on SoundLevel's own default volume and on unmuted. The step functions only compute
 * a new level; ChangeSoundLevel sets it on the player first and then stores it.
 */
#include "platform/preferences.h"

#include <algorithm>
#include <charconv>

namespace tindora {

std::optional<int> ReadPreference(SettingsStore& store, const std::string& section,
                                  const std::string& key, int low, int high) {
  const std::string text = store.ReadSetting(kPreferences, section, key, "");
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars must use up the whole text, so "12a" or " 5" read as nothing, and "120" with a high
  // of 100 is nothing too.
  if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high)
    return std::nullopt;
  return value;
}

SoundLevel ReadSoundLevel(SettingsStore& store) {
  SoundLevel level;
  level.volume = ReadPreference(store, "sound", "Volume", 0, 100).value_or(level.volume);
  // A missing value, or any stored value other than 1, reads as not muted.
  level.muted = ReadPreference(store, "sound", "Muted", 0, 1).value_or(0) == 1;
  return level;
}

void WriteSoundLevel(SettingsStore& store, SoundLevel level) {
  store.WriteSetting(kPreferences, "sound", "Volume", std::to_string(level.volume));
  store.WriteSetting(kPreferences, "sound", "Muted", level.muted ? "1" : "0");
}

SoundLevel Louder(SoundLevel level) {
  return {std::min(100, level.volume + kVolumeStep), false};
}

SoundLevel Softer(SoundLevel level) {
  return {std::max(0, level.volume - kVolumeStep), level.muted};
}

SoundLevel MuteSwitched(SoundLevel level) {
  return {level.volume, !level.muted};
}

SoundLevel NextSoundStep(SoundLevel level) {
  // From 100 the clicks give 60, then 30, then muted at 30, then 100; a start of 45 goes to 30,
  // and 20 goes straight to muted with its volume kept.
  if (level.muted || level.volume == 0) return {100, false};
  if (level.volume > 60) return {60, false};
  if (level.volume > 30) return {30, false};
  return {level.volume, true};
}

int SoundWaves(SoundLevel level) {
  if (level.muted || level.volume == 0) return 0;
  if (level.volume > 60) return 3;
  return level.volume > 30 ? 2 : 1;
}

void ChangeSoundLevel(SettingsStore& store, SoundPlayer& player, SoundLevel level) {
  player.SetLevel(level);
  WriteSoundLevel(store, level);
}

}  // namespace tindora
