#pragma once
// A session of the real game without a screen: the headless game on its
// virtual clock with the settings store on disk, played under auto play at
// the chosen lines and bet, topped up through the player menu whenever the
// balance runs short and emptied through it at the end, so the meters can be checked to balance.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace tindora::sim {

struct AutoplayOptions {
  std::int64_t games = 1000;  // paid games; free games come on top
  int lines = 9;
  int bet = 1;
  std::uint64_t seed = 1;
  std::filesystem::path store;
  std::function<void(std::int64_t)> progress;
};

struct AutoplayResult {
  std::int64_t paidGames = 0;
  std::int64_t freeGames = 0;
  std::int64_t topUps = 0;
  std::int64_t credIn = 0, credOut = 0, credPlayed = 0, credWon = 0;
  std::string gamesPlayed;  // the stored game counter
  bool finished = false;    // every game settled within the clock's limit
  bool stored = false;      // the files in the store hold the final values
  std::string refusal;      // why the session did not run (the folder is in use)
  double seconds = 0;

  std::int64_t Balance() const { return credIn - credOut - credPlayed + credWon; }
};

AutoplayResult RunAutoplay(const AutoplayOptions& options);
void PrintAutoplay(std::ostream& out, const AutoplayOptions& options, const AutoplayResult& r);

}  // namespace tindora::sim
