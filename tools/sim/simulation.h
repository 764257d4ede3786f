#pragma once
// Monte Carlo of whole games on several threads, reproducible for a seed and
// a thread count: thread i plays its share of the games on its own stream
// (StreamSeed(seed, i)).
#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "tools/sim/json.h"
#include "tools/sim/whole_game.h"

namespace tindora::sim {

struct SimulationOptions {
  std::int64_t games = 1'000'000;
  int lines = 9;
  int bet = 1;
  std::uint64_t seed = 1;
  int threads = 2;
  GamblePolicy gamble = GamblePolicy::kNever;
  // One JSON object per line for every game, paid or free. Tracing plays on
  // one thread with the engine's own evaluation.
  std::ostream* trace = nullptr;
  // Called now and then from the calling thread with the games played.
  std::function<void(std::int64_t)> progress;
};

// Whole-game wins grouped by win / stake.
inline constexpr int kBuckets = 12;
inline constexpr std::array<double, kBuckets> kBucketFloors{0,  0,  1,   2,   5,   10,
                                                            20, 50, 100, 200, 500, 1000};
std::string BucketLabel(int bucket);

struct SimulationResult {
  std::int64_t games = 0;
  std::int64_t freeGames = 0;
  std::int64_t stakePerGame = 0;
  std::int64_t won = 0;                  // credits, whole games
  long double wonSquares = 0;            // sum of the squared whole-game wins
  std::int64_t hits = 0;                 // paid games that won
  std::int64_t armed = 0;                // paid games that armed free games
  std::int64_t longestLosingStreak = 0;  // whole games in a row that won nothing
  std::array<std::int64_t, kBuckets> bucketGames{};
  std::array<std::int64_t, kBuckets> bucketWon{};
  double seconds = 0;     // wall time
  double cpuSeconds = 0;  // processor time of all threads

  void Add(const SimulationResult& other);
  double Rtp() const;
  // Half-width of the 99% interval of the return (normal approximation).
  double RtpCi99() const;
  double HitFrequency() const { return static_cast<double>(hits) / games; }
  double ArmedFrequency() const { return static_cast<double>(armed) / games; }
  double GamesPerSecond() const { return seconds > 0 ? games / seconds : 0; }
  // What a core gives when it is not shared with other work.
  double GamesPerCpuSecond() const { return cpuSeconds > 0 ? games / cpuSeconds : 0; }
};

SimulationResult Simulate(const SimulationOptions& options);

// The trace line of one game, and its members for a line with more.
std::string TraceLine(std::int64_t seq, const GameRecord& game);
JsonObject TraceObject(std::int64_t seq, const GameRecord& game);

void PrintSimulation(std::ostream& out, const SimulationOptions& options,
                     const SimulationResult& result);
void PrintSimulationJson(std::ostream& out, const SimulationOptions& options,
                         const SimulationResult& result);
// The win distribution as an SVG bar chart (share of games and of the return
// per bucket, on a log scale).
void WriteDistributionSvg(std::ostream& out, const SimulationOptions& options,
                          const SimulationResult& result);

}  // namespace tindora::sim
