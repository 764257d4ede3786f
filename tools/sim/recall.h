#pragma once
// The games a store's history holds, oldest first: as a table, or as JSON
// lines with the members of the simulation's trace, the gambles and the
// credits before and after.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "engine/game_history.h"

namespace tindora::sim {

struct RecallOptions {
  std::filesystem::path store;
  std::optional<std::int64_t> last;  // only the newest N
  bool json = false;
};

// One JSON line: the trace's members ("seq" is the game's number), "gamble",
// "balance_before" and "balance_after".
std::string RecallLine(const PlayedGame& game);
// Prints the games on `out`, and on `err` what could not be read: a record
// left out (naming its line), a history missing or unreadable. Returns the
// exit status: 0 shown (also an empty history), 1 no history to read.
int PrintRecall(std::ostream& out, std::ostream& err, const RecallOptions& options);

}  // namespace tindora::sim
