#pragma once
// The player's choices for playing in control, kept with the other
// preferences: [play] RealityCheck (0 off, or 15, 30, 60 minutes) and
// [play] ShowReturns (1: a return of no more than the stake is shown as
// "Returned", without the win sound). Both are off when absent or unreadable.
#include "platform/settings_store.h"

namespace tindora {

int ReadRealityCheckMinutes(SettingsStore& store);
void WriteRealityCheckMinutes(SettingsStore& store, int minutes);
bool ReadShowReturns(SettingsStore& store);
void WriteShowReturns(SettingsStore& store, bool on);

}  // namespace tindora
