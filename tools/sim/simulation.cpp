/*
 * Plays whole games and sums their statistics, then prints them as text or JSON. Simulate takes
 * one of two paths. With a trace stream it plays every game on one thread with the engine's
 * evaluation and writes each game as a JSON line. Otherwise each worker plays its share with the
 * fast evaluator, and its Tally fills its own SimulationResult slot. Those slots are merged with
 * SimulationResult::Add. Both paths feed one Tally per thread and flush it with AddTo once that
 * thread has played all its games.
 */
#include "tools/sim/simulation.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <vector>

#include "tools/sim/fast_evaluator.h"
#include "tools/sim/json.h"
#include "tools/sim/progress.h"

namespace tindora::sim {

namespace {

constexpr double kZ99 = 2.5758293035489004;  // two-sided 99% normal quantile
// Each worker adds to the shared atomic counter once every 16384 games rather than once per game;
// the rest of its count is added when its loop ends.
constexpr std::int64_t kProgressEvery = 1 << 14;
// Squared wins summed exactly: a whole game's win stays far below 2^40.
__extension__ typedef unsigned __int128 Square;

// The lowest win of each bucket in credits (the first two: any win).
struct BucketFloors {
  // Multiples of the stake become credits. With a stake of 9, bucket 2 starts at 9 credits and
  // bucket 3 at 18.
  explicit BucketFloors(std::int64_t stake) {
    for (int b = 0; b < kBuckets; ++b)
      credits[b] = static_cast<std::int64_t>(kBucketFloors[b]) * stake;
  }
  // A win of 0 is bucket 0. Any other win starts at bucket 1 (floor 0) and climbs while it reaches
  // the next floor. With stake 9, a win of 20 passes 9 and 18 but not 45, so it lands in bucket 3;
  // a win of 5 stays in bucket 1.
  int Of(std::int64_t win) const {
    if (win == 0) return 0;
    int b = 1;
    while (b + 1 < kBuckets && win >= credits[b + 1]) ++b;
    return b;
  }
  std::array<std::int64_t, kBuckets> credits{};
};

// The statistics of one thread's whole games, kept apart from the other
// threads' (whose results lie side by side in memory) and added to the
// result at the end. A whole game that is its paid game alone (no double-up
// taken, no series armed) and wins less than kCounted credits, nearly every
// game, is only counted by its win: the sums, squares and buckets come from
// those counts at the end. Such a game's step asks nothing of its win that
// goes now one way, now the other, so the processor need not wait for the
// win to go on.
class Tally {
 public:
  explicit Tally(std::int64_t stake) : floors_(stake) {}

  void Add(const WholeGameResult& g) {
    // paidWin == win rules out a double-up that changed the win. Such a game is later rebuilt as
    // {win, win, false, 0}, so its hit is still counted from paidWin.
    if (g.win < kCounted && g.paidWin == g.win && !g.armed && g.freeGames == 0) [[likely]] {
      ++byWin_[g.win];
    } else {
      AddSums(g, 1);
    }
    // (streak_ + 1) or 0, in arithmetic: a branch here would be a coin toss.
    streak_ = (streak_ + 1) & -static_cast<std::int64_t>(g.win == 0);
    longest_ = std::max(longest_, streak_);
  }

  // Turns each counted win into sums over n equal games, then clears the counts. The tally keeps
  // no game count, so the caller passes how many games it played.
  void AddTo(SimulationResult& out, std::int64_t games) {
    for (std::int64_t win = 0; win < kCounted; ++win)
      if (byWin_[win] > 0) AddSums(WholeGameResult{win, win, false, 0}, byWin_[win]);
    byWin_.fill(0);
    out.won += won_;
    out.hits += hits_;
    out.armed += armed_;
    out.freeGames += freeGames_;
    out.longestLosingStreak = std::max(out.longestLosingStreak, longest_);
    out.games += games;
    // The exact 128-bit sum is turned into long double only here, once per thread.
    out.wonSquares += static_cast<long double>(squares_);
    for (int b = 0; b < kBuckets; ++b) {
      out.bucketGames[b] += bucketGames_[b];
      out.bucketWon[b] += bucketWon_[b];
    }
  }

 private:
  static constexpr std::int64_t kCounted = 1024;

  // n games that each ended as g.
  void AddSums(const WholeGameResult& g, std::int64_t n) {
    won_ += n * g.win;
    hits_ += g.paidWin > 0 ? n : 0;
    armed_ += g.armed ? n : 0;
    freeGames_ += n * g.freeGames;
    // A win stays below 2^40, so its square stays below 2^80 and fits in 128 bits, with room left
    // for the count.
    squares_ += static_cast<Square>(n) * static_cast<Square>(g.win) * static_cast<Square>(g.win);
    const int b = floors_.Of(g.win);
    bucketGames_[b] += n;
    bucketWon_[b] += n * g.win;
  }

  BucketFloors floors_;
  std::int64_t streak_ = 0, longest_ = 0;
  std::int64_t won_ = 0, hits_ = 0, armed_ = 0, freeGames_ = 0;
  std::array<std::int64_t, kBuckets> bucketGames_{}, bucketWon_{};
  Square squares_ = 0;
  // Indexed by the win itself, from 0 to kCounted - 1, which the guard in Add keeps in range.
  std::array<std::int64_t, kCounted> byWin_{};
};

}  // namespace

// Labels are in multiples of the stake. Bucket 1 is any win below one stake, and the last bucket
// has no upper end.
std::string BucketLabel(int bucket) {
  if (bucket == 0) return "0";
  std::ostringstream s;
  if (bucket == 1) {
    s << "(0, 1)";
  } else if (bucket + 1 < kBuckets) {
    s << "[" << kBucketFloors[bucket] << ", " << kBucketFloors[bucket + 1] << ")";
  } else {
    s << ">= " << kBucketFloors[bucket];
  }
  return s.str();
}

void SimulationResult::Add(const SimulationResult& o) {
  games += o.games;
  freeGames += o.freeGames;
  won += o.won;
  wonSquares += o.wonSquares;
  hits += o.hits;
  armed += o.armed;
  longestLosingStreak = std::max(longestLosingStreak, o.longestLosingStreak);
  for (int b = 0; b < kBuckets; ++b) {
    bucketGames[b] += o.bucketGames[b];
    bucketWon[b] += o.bucketWon[b];
  }
}

double SimulationResult::Rtp() const {
  return static_cast<double>(won) / (static_cast<double>(games) * stakePerGame);
}

// Takes the sample variance from the sum of squares, with the n/(n-1) correction. It is clamped at
// 0 because rounding can push it slightly negative. The half-width z·sd/√n is divided by the stake
// to give a fraction of the stake.
double SimulationResult::RtpCi99() const {
  if (games < 2) return 0;
  const long double n = games;
  const long double mean = won / n;
  const long double variance = (wonSquares / n - mean * mean) * n / (n - 1);
  return kZ99 * std::sqrt(static_cast<double>(std::max<long double>(variance, 0))) /
         std::sqrt(static_cast<double>(n)) / stakePerGame;
}

SimulationResult Simulate(const SimulationOptions& o) {
  const auto begin = std::chrono::steady_clock::now();
  const std::clock_t cpuBegin = std::clock();
  // 9 lines at a bet of 1 stake 9 credits a paid game.
  const std::int64_t stake = std::int64_t{o.lines} * o.bet;
  SimulationResult total;
  total.stakePerGame = stake;

  if (o.trace) {
    GameSession<EngineEvaluate> session(o.lines, o.bet, StreamSeed(o.seed, 0));
    std::int64_t seq = 0;
    // seq numbers every game, paid or free, starting at 1.
    auto write = [&](const GameRecord& g) { *o.trace << TraceLine(++seq, g) << '\n'; };
    Tally tally(stake);
    for (std::int64_t i = 0; i < o.games; ++i) tally.Add(session.PlayWhole(o.gamble, write));
    tally.AddTo(total, o.games);
  } else {
    const int threads = std::max(1, o.threads);
    std::vector<SimulationResult> parts(threads);
    std::atomic<std::int64_t> done{0};
    RunWorkers(
        threads,
        [&](int t) {
          // Splits the games as evenly as it can. For 10 games on 3 threads the shares are 4, 3
          // and 3, which add up to the total.
          const std::int64_t share = o.games / threads + (t < o.games % threads ? 1 : 0);
          GameSession<FastEvaluate> session(o.lines, o.bet, StreamSeed(o.seed, t));
          Tally tally(stake);
          std::int64_t played = 0;
          // The callback runs after a game has been played, so without this guard a thread with no
          // share would still play one game.
          if (share > 0)
            session.PlayWholeGames(o.gamble, [&](const WholeGameResult& g) {
              tally.Add(g);
              if (++played % kProgressEvery == 0)
                done.fetch_add(kProgressEvery, std::memory_order_relaxed);
              // Returning false after the share-th game stops PlayWholeGames.
              return played < share;
            });
          // Adds the remainder, so the counter ends at exactly this thread's share.
          done.fetch_add(played % kProgressEvery, std::memory_order_relaxed);
          // Each thread writes only its own slot in parts.
          tally.AddTo(parts[t], share);
        },
        o.progress, done);
    // The merge adds counts and takes the maximum streak, so the thread order does not change the
    // result.
    for (const SimulationResult& p : parts) total.Add(p);
  }
  total.stakePerGame = stake;
  total.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  // std::clock counts the processor time of the whole process, so it includes every worker.
  total.cpuSeconds = static_cast<double>(std::clock() - cpuBegin) / CLOCKS_PER_SEC;
  return total;
}

std::string TraceLine(std::int64_t seq, const GameRecord& g) {
  return TraceObject(seq, g).Text();
}

JsonObject TraceObject(std::int64_t seq, const GameRecord& g) {
  JsonObject j;
  j.Add("seq", seq);
  j.Add("free", g.free);
  j.Add("lines", g.start.linesPlayed);
  j.Add("bet", g.start.betPerLine);
  j.Add("row_order", g.start.rowOrder);
  std::vector<std::int64_t> stops, orders, lineWins;
  std::vector<bool> held;
  // Reels are numbered from 1. A reel that is not held reports a hold order of 0.
  for (int reel = 1; reel <= kReels; ++reel) {
    stops.push_back(g.stops[reel]);
    held.push_back(g.start.holdFlags[reel]);
    orders.push_back(g.start.holdFlags[reel] ? g.start.holdRowOrders[reel] : 0);
  }
  for (int line = 1; line <= kLines; ++line) lineWins.push_back(g.evaluation.lineWins[line]);
  j.Add("stops", stops);
  j.Add("held", held);
  j.Add("hold_orders", orders);
  j.Add("best_before", g.start.bestScatterCount);
  j.Add("line_wins", lineWins);
  j.Add("scatters", g.evaluation.scatterCount);
  j.Add("armed", g.evaluation.freeGamesAwarded);
  j.Add("free_games_left", g.end.freeGamesLeft);
  j.Add("win", g.win);
  return j;
}

void PrintSimulation(std::ostream& out, const SimulationOptions& o, const SimulationResult& r) {
  out << std::fixed;
  out << "Simulation of " << r.games << " whole games (" << o.lines << " lines at " << o.bet
      << ", stake " << r.stakePerGame << "; seed " << o.seed << ", "
      << (o.trace ? 1 : std::max(1, o.threads)) << " thread(s); double-up "
      << GamblePolicyName(o.gamble) << ")\n";
  out << std::setprecision(4);
  out << "  return to player      " << 100 * r.Rtp() << " %  +/- " << 100 * r.RtpCi99()
      << " % (99% interval)\n";
  out << "  hit frequency         " << 100 * r.HitFrequency() << " %  (paid games that won)\n";
  out << "  free games armed      " << 100 * r.ArmedFrequency() << " %";
  // Shown only when something was armed, since the reciprocal needs a non-zero frequency.
  if (r.armed > 0) out << "  (one in " << std::setprecision(1) << 1 / r.ArmedFrequency() << ")";
  out << "\n" << std::setprecision(3);
  out << "  free games played     " << r.freeGames << "\n";
  out << "  longest losing streak " << r.longestLosingStreak
      << " whole games in a row without a win (within one thread's games)\n";
  out << "  speed                 " << std::setprecision(0) << r.GamesPerSecond()
      << " whole games per second (" << r.GamesPerCpuSecond() << " per second of processor time)\n";
  out << "\n  Whole-game win / stake   games           share of games   share of return\n";
  for (int b = 0; b < kBuckets; ++b) {
    // Games are shown as a share of all games, and wins as a share of all credits won. The max and
    // the won > 0 test keep an empty run from dividing by zero.
    out << "  " << std::left << std::setw(24) << BucketLabel(b) << std::right << std::setw(14)
        << r.bucketGames[b] << std::setprecision(6) << std::setw(16)
        << 100.0 * r.bucketGames[b] / std::max<std::int64_t>(r.games, 1) << " %" << std::setw(16)
        << (r.won > 0 ? 100.0 * r.bucketWon[b] / r.won : 0.0) << " %\n";
  }
  // Resets the float format set by std::fixed, but the last precision stays on the stream.
  out.unsetf(std::ios::floatfield);
}

void PrintSimulationJson(std::ostream& out, const SimulationOptions& o, const SimulationResult& r) {
  JsonObject j;
  j.Add("games", r.games);
  j.Add("lines", std::int64_t{o.lines});
  j.Add("bet", std::int64_t{o.bet});
  j.Add("seed", static_cast<std::int64_t>(o.seed));
  j.Add("gamble", std::string(GamblePolicyName(o.gamble)));
  j.Add("rtp", r.Rtp());
  j.Add("rtp_ci99", r.RtpCi99());
  j.Add("hit_frequency", r.HitFrequency());
  j.Add("armed_frequency", r.ArmedFrequency());
  j.Add("free_games", r.freeGames);
  j.Add("longest_losing_streak", r.longestLosingStreak);
  j.Add("games_per_second", r.GamesPerSecond());
  j.Add("games_per_cpu_second", r.GamesPerCpuSecond());
  // The buckets of the text: a win of exactly 0, then (0, 1), then [from, to)
  // in multiples of the stake; the last has no upper end.
  std::string buckets;
  for (int b = 0; b < kBuckets; ++b) {
    JsonObject bucket;
    bucket.Add("from", kBucketFloors[b]);
    // Bucket 0 ends at 0 and the last bucket's "to" is null. Every other bucket ends at the next
    // bucket's floor.
    bucket.Raw("to", b == 0             ? "0"
                     : b + 1 < kBuckets ? JsonObject::Number(kBucketFloors[b + 1])
                                        : "null");
    bucket.Add("games", r.bucketGames[b]);
    bucket.Add("won", r.bucketWon[b]);
    // Joins the bucket objects into a JSON array with commas between them.
    buckets += (b > 0 ? "," : "") + bucket.Text();
  }
  j.Raw("distribution", "[" + buckets + "]");
  out << j.Text() << '\n';
}

}  // namespace tindora::sim
