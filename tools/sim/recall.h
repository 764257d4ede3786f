#pragma once
// The games a store's history holds, oldest first: as a table, or as JSON
// lines with the members of the simulation's trace, the gambles and the
// credits after.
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

// One JSON line: the trace's members ("seq" is the game's number), "gamble"
// and "balance_after".
std::string RecallLine(const PlayedGame& game);
// Prints the games; returns how many.
std::int64_t PrintRecall(std::ostream& out, const RecallOptions& options);

}  // namespace tindora::sim
