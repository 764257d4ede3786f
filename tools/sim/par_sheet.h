#pragma once
// The par sheet: every outcome of a paid game enumerated (every row order and
// every resting stop of the five reels, all equally likely) and the value of
// the free-game series it arms solved exactly, for each line count at bet 1.
#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/game_state.h"
#include "tools/sim/pay_contributions.h"
#include "tools/sim/series_solver.h"

namespace tindora::sim {

struct ParOptions {
  int threads = 2;
  // The stops enumerated per reel (1..5); empty: the whole strip. A smaller
  // set gives a smaller but complete enumeration, for checks.
  std::array<std::vector<int>, kReels + 1> stops;
  bool solveSeries = true;
};

// Sums over the paid game's outcomes, per line count 1, 3, 5, 7, 9 at bet 1.
struct BaseTally {
  std::int64_t outcomes = 0;
  std::array<std::int64_t, 5> won{};
  std::array<std::int64_t, 5> squares{};
  std::array<std::int64_t, 5> hits{};
  std::int64_t scatterAwards = 0;  // sum of the scatter award per line
  std::array<std::int64_t, 6> scatterCounts{};
  std::int64_t armed = 0;
  // Outcomes in which a played line shows five substitutes, the top line win.
  std::array<std::int64_t, 5> fiveSubstitutes{};
  // The largest win of a paid game (its lines and scatters) and the outcomes
  // that pay it.
  std::array<std::int64_t, 5> largestWin{};
  std::array<std::int64_t, 5> largestWinOutcomes{};
};

struct ParLine {
  int lines = 0;
  long double baseRtp = 0;
  long double scatterRtp = 0;
  long double hitFrequency = 0;
  long double seriesMean = 0;  // credits at bet 1, given that a series is armed
  long double seriesSd = 0;
  long double totalRtp = 0;
  long double sdGameWin = 0;        // credits at bet 1, paid game and its series
  long double fiveSubstitutes = 0;  // P(a played line shows five substitutes)
  std::int64_t largestWin = 0;      // credits at bet 1, a paid game's own win
  long double largestWinProbability = 0;
};

struct ParSheet {
  BaseTally base;
  // Where the base return comes from, the largest share first.
  std::vector<Contribution> contributions;
  std::array<ParLine, 5> lines;
  long double armedProbability = 0;
  long double freeGamesPerSeries = 0;
  std::size_t seriesStates = 0;
  bool seriesSolved = false;
  double seconds = 0;
};

ParSheet ComputeParSheet(const ParOptions& options);

void PrintParSheet(std::ostream& out, const ParSheet& par);
void PrintParJson(std::ostream& out, const ParSheet& par);

}  // namespace tindora::sim
