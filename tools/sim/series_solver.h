#pragma once
// The exact value of a free-game series. A series is a Markov chain on small
// states: which reels are held, each with the stop it rests at and the row
// order it came to rest under, and the games to go. The best scatter count
// is the count of the held reels' scatters (every counted scatter is held),
// so a free game renews the series exactly when a reel that spins shows a
// scatter. Each state's next game is enumerated completely (every row order
// and every stop of the reels that spin), its wins summed in whole numbers,
// and the states are solved from the most held reels down.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/game_state.h"

namespace tindora::sim {

inline constexpr std::array<int, 5> kLineCounts{1, 3, 5, 7, 9};

// Held reels: stop 0 means the reel spins.
struct HeldReels {
  std::array<int, kReels + 1> stop{};
  std::array<int, kReels + 1> order{};
};

// What is still to come from a state with three games to go, at bet 1.
struct SeriesValue {
  std::array<long double, 5> mean{};          // by line count 1, 3, 5, 7, 9
  std::array<long double, 5> secondMoment{};  // E[series win squared]
  long double games = 0;                      // free games still to be played
};

class NextGames;

class SeriesSolver {
 public:
  SeriesSolver();
  ~SeriesSolver();

  // Solves every state with reels 1 and 2 held under one order (as a paid
  // game arms them), from the most held reels down, on `threads` threads.
  void SolveAll(int threads);
  // The value of a state; solved (with what it leads to) when not yet known.
  SeriesValue Value(const HeldReels& held);
  std::size_t States() const { return values_.size(); }

 private:
  // Successors come from Value (lazy: solved on demand) or from Known.
  // States share the enumerations of their next games through `nextGames`.
  // The value stays with nextGames.
  const SeriesValue& Solve(const HeldReels& held, bool lazy, NextGames& nextGames);
  // A state where no reel spins: its game repeats unchanged.
  static SeriesValue AllHeld(const HeldReels& held);
  // A state whose game repeats with these wins (by line count) for its
  // three games.
  static SeriesValue Repeated(const std::array<std::int64_t, 5>& wins);
  // The value of a state solved before (or with every reel held).
  SeriesValue Known(const HeldReels& held) const;

  std::unordered_map<std::uint64_t, const SeriesValue*> values_;
  std::unique_ptr<NextGames> games_;                     // Value's own
  std::vector<std::unique_ptr<NextGames>> workerGames_;  // SolveAll's threads'
};

std::uint64_t StateCode(const HeldReels& held);

}  // namespace tindora::sim
