#pragma once
// Sessions of a player with a bankroll: each starts with the same credits
// and plays whole games (a paid game, its double-up, its free games) at one
// stake until it has played its paid games or the balance cannot pay the
// next stake. Session i plays on its own stream (StreamSeed(seed, i)), so a
// seed gives the same sessions on any number of threads, and runs that
// differ only in the bankroll see the same games: a session ruined with
// more credits is ruined with fewer.
#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "tools/sim/whole_game.h"

namespace tindora::sim {

struct SessionOptions {
  std::int64_t bankroll = 1000;  // credits at the start
  std::int64_t games = 1000;     // paid games at the most
  int lines = 9;
  int bet = 1;
  std::uint64_t seed = 1;
  std::int64_t sessions = 1000;
  int threads = 2;
  GamblePolicy gamble = GamblePolicy::kNever;
  // Auto play's limits, the same as the game's (0 is off): a session also
  // stops once its stakes less its wins reach maxLoss, or after a whole game
  // that wins at least stopWin.
  std::int64_t maxLoss = 0;
  std::int64_t stopWin = 0;
  bool Limited() const { return maxLoss > 0 || stopWin > 0; }
  // Called now and then from the calling thread with the sessions played.
  std::function<void(std::int64_t)> progress;
};

inline constexpr std::array<int, 5> kBalancePercents{5, 25, 50, 75, 95};

struct SessionResult {
  std::int64_t sessions = 0;
  std::int64_t stake = 0;
  std::int64_t ruined = 0;  // sessions that could not pay a stake before their last paid game
  std::int64_t stoppedByLoss = 0;  // sessions that a limit stopped
  std::int64_t stoppedByWin = 0;
  std::int64_t paidGames = 0;
  std::int64_t freeGames = 0;
  // Of every session, in ascending order: the balance at the end and the
  // paid games played.
  std::vector<std::int64_t> finalBalances;
  std::vector<std::int64_t> gamesPlayed;
  double seconds = 0;

  double RuinProbability() const;
  // The 99% interval of the risk of ruin (Wilson's score interval).
  std::pair<double, double> RuinCi99() const;
  double MeanGames() const;
  double MeanFinalBalance() const;
  // Half-width of the 99% interval of the mean final balance.
  double MeanFinalBalanceCi99() const;
  // The smallest final balance that at least `percent` % of the sessions do
  // not exceed.
  std::int64_t FinalBalanceQuantile(int percent) const;
  // The share of sessions that played at least `games` paid games.
  double StillPlaying(std::int64_t games) const;
};

SessionResult PlaySessions(const SessionOptions& options);

void PrintSessions(std::ostream& out, const SessionOptions& options, const SessionResult& result);
void PrintSessionsJson(std::ostream& out, const SessionOptions& options,
                       const SessionResult& result);
// The share of sessions still playing against the paid games played.
void WriteSurvivalSvg(std::ostream& out, const SessionOptions& options,
                      const SessionResult& result);

}  // namespace tindora::sim
