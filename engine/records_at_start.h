#pragma once
// What a start reads of the account's records: the newer good copy of the
// two (engine/account_record.h), a damaged copy beside a good one moved aside
// under a name of its own, and the game counter of "Games.ini".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/account_record.h"
#include "platform/settings_store.h"

namespace tindora {

struct RecordsAtStart {
  // The copy to go on from; none on a first start.
  std::optional<RecordCopy> used;
  bool usedPrevious = false;           // then the newest copy is to be made again
  std::int64_t previousSequence = -1;  // of a good previous copy
  // No copy is good though one is there: why. Every file stays as it is and
  // the game holds.
  std::string damaged;
  // What the start found and did about the newest copy, for the screen (""
  // if nothing).
  std::string notice;
  // Lines for standard error, in the order they arose.
  std::vector<std::string> warnings;
  // A copy holds lines of the history: the writes clear them once written.
  bool historyPending = false;
};

RecordsAtStart ReadRecordsAtStart(SettingsStore& store);

// The game counter as "Games.ini" holds it (blank is 0); nullopt when its
// text, left in `text`, cannot be read.
std::optional<std::int64_t> ReadGamesPlayed(SettingsStore& store, std::string& text);

// Where an unreadable counter's text is kept: GamesPlayed_unreadable, or
// the first of GamesPlayed_unreadable2, 3... not taken yet.
SettingChange GamesPlayedAside(SettingsStore& store, const std::string& text);

}  // namespace tindora
