#pragma once
// The player's preferences, kept in their own file of the settings store
// ("Preferences.ini") so that resetting the meters never touches them:
// [sound] Volume (0 to 100) and Muted (0 or 1); [window] is the front end's.
#include <optional>
#include <string>

#include "platform/settings_store.h"
#include "platform/sound.h"

namespace tindora {

inline constexpr const char* kPreferences = "Preferences";
inline constexpr int kVolumeStep = 10;

// A whole number stored under the preferences, or nothing when absent or
// not a whole number in [low, high].
std::optional<int> ReadPreference(SettingsStore& store, const std::string& section,
                                  const std::string& key, int low, int high);

SoundLevel ReadSoundLevel(SettingsStore& store);
void WriteSoundLevel(SettingsStore& store, SoundLevel level);

// The steps the keys and the sound control take. Louder also ends muting.
SoundLevel Louder(SoundLevel level);
SoundLevel Softer(SoundLevel level);
SoundLevel MuteSwitched(SoundLevel level);

// The sound control's steps, one a click: loud (100), medium (60), soft
// (30), silenced, and loud again.
SoundLevel NextSoundStep(SoundLevel level);
// How many waves the control's speaker shows: 0 when silent, else 1 to 3.
int SoundWaves(SoundLevel level);

// Applies a level to the player at once and keeps it for the next run.
void ChangeSoundLevel(SettingsStore& store, SoundPlayer& player, SoundLevel level);

}  // namespace tindora
