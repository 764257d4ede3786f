/*
 * Plays many independent bankroll sessions of the game in parallel and sums them up as risk of
 * ruin, limit stops, balance statistics and a survival curve. PlaySessions hands out session
 * indices from an atomic counter. Each session gets its own seeded stream and writes only its own
 * slots of finalBalances and gamesPlayed, and both arrays are sorted at the end. The SessionResult
 * quantile and survival methods rely on that sorting, and the text, JSON and SVG writers only
 * format what those methods return.
 */
#include "tools/sim/session.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iomanip>

#include "engine/auto_play_limits.h"
#include "tools/sim/fast_evaluator.h"
#include "tools/sim/json.h"
#include "tools/sim/progress.h"
#include "tools/sim/svg.h"

namespace tindora::sim {

namespace {

constexpr double kZ99 = 2.5758293035489004;  // two-sided 99% normal quantile

}  // namespace

SessionResult PlaySessions(const SessionOptions& o) {
  const auto begin = std::chrono::steady_clock::now();
  // The stake is kept in 64 bits so that lines times bet is not limited to int; for example, 9
  // lines at 5 stake 45 credits a game.
  const std::int64_t stake = std::int64_t{o.lines} * o.bet;
  SessionResult r;
  r.sessions = o.sessions;
  r.stake = stake;
  r.finalBalances.resize(static_cast<std::size_t>(o.sessions));
  r.gamesPlayed.resize(static_cast<std::size_t>(o.sessions));

  // Sessions are handed out one by one; each writes only its own slots.
  std::atomic<std::int64_t> next{0}, done{0}, paid{0}, freeGames{0}, ruined{0}, byLoss{0},
      byWin{0};
  RunWorkers(
      std::max(1, o.threads),
      [&](int) {
        std::int64_t paidHere = 0, freeHere = 0;
        // Each fetch_add gives one index to exactly one worker, so every session 0..sessions-1 is
        // played once, whatever the thread count.
        for (std::int64_t i; (i = next.fetch_add(1)) < o.sessions;) {
          GameSession<FastEvaluate> session(o.lines, o.bet,
                                            StreamSeed(o.seed, static_cast<int>(i)));
          AutoPlayRun limits({0, o.maxLoss, o.stopWin});
          const std::int64_t games = o.games;
          const bool limited = o.Limited();
          std::int64_t balance = o.bankroll, played = 0;
          // A session goes on while it has paid games left, can cover one more stake and no limit
          // has fired. This check also runs before the first game, so a bankroll below the stake
          // plays no game at all.
          auto playsOn = [&] {
            return played < games && balance >= stake && limits.Stop() == AutoPlayStop::None;
          };
          if (playsOn())
            session.PlayWholeGames(o.gamble, [&](const WholeGameResult& g) {
              // Each whole game adds its win less the stake: a balance of 100 with stake 45 and
              // win 20 becomes 75.
              balance += g.win - stake;
              freeHere += g.freeGames;
              ++played;
              // Without limits a run never stops on them: nothing to keep.
              if (limited) limits.GameSettled(stake, g.win);
              return playsOn();
            });
          // Limit stops are checked first, so a session halted by its loss limit is never counted
          // as ruined, even if its balance is also below the stake. Ending short of o.games with
          // no limit fired can only mean the balance fell below one stake.
          if (limits.Stop() == AutoPlayStop::Loss) {
            byLoss.fetch_add(1, std::memory_order_relaxed);
          } else if (limits.Stop() == AutoPlayStop::SingleWin) {
            byWin.fetch_add(1, std::memory_order_relaxed);
          } else if (played < o.games) {
            ruined.fetch_add(1, std::memory_order_relaxed);
          }
          // Slot i belongs to this session alone, so these writes need no lock.
          r.finalBalances[i] = balance;
          r.gamesPlayed[i] = played;
          paidHere += played;
          done.fetch_add(1, std::memory_order_relaxed);
        }
        // Per-thread totals reach the shared atomics once per worker rather than once per session.
        paid += paidHere;
        freeGames += freeHere;
      },
      o.progress, done);

  r.paidGames = paid;
  r.freeGames = freeGames;
  r.ruined = ruined;
  r.stoppedByLoss = byLoss;
  r.stoppedByWin = byWin;
  // Sorting serves the nearest-rank quantiles and the binary search in StillPlaying. Afterwards,
  // slot i no longer belongs to session i.
  std::sort(r.finalBalances.begin(), r.finalBalances.end());
  std::sort(r.gamesPlayed.begin(), r.gamesPlayed.end());
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  return r;
}

double SessionResult::RuinProbability() const {
  return sessions > 0 ? static_cast<double>(ruined) / sessions : 0;
}

std::pair<double, double> SessionResult::RuinCi99() const {
  if (sessions == 0) return {0, 1};
  const double n = static_cast<double>(sessions), p = RuinProbability(), z2 = kZ99 * kZ99;
  // This is the Wilson score interval for the ruined share. With 100 sessions and none ruined, z²
  // is about 6.635, and centre and half are both about 0.0311, so the interval runs from 0 to
  // about 0.062.
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = kZ99 / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
  // With none ruined (or all) the bound is exactly 0 (or 1), not what the
  // rounding of centre - half leaves.
  return {ruined == 0 ? 0.0 : std::max(0.0, centre - half),
          ruined == sessions ? 1.0 : std::min(1.0, centre + half)};
}

double SessionResult::MeanGames() const {
  return sessions > 0 ? static_cast<double>(paidGames) / sessions : 0;
}

double SessionResult::MeanFinalBalance() const {
  if (sessions == 0) return 0;
  long double sum = 0;
  for (std::int64_t b : finalBalances) sum += b;
  return static_cast<double>(sum / sessions);
}

double SessionResult::MeanFinalBalanceCi99() const {
  if (sessions < 2) return 0;
  const long double mean = MeanFinalBalance();
  long double squares = 0;
  for (std::int64_t b : finalBalances) squares += (b - mean) * (b - mean);
  // The sample variance (divided by n - 1) is divided again by n and rooted, giving the standard
  // error of the mean, which is then scaled by the 99% quantile.
  return kZ99 * std::sqrt(static_cast<double>(squares / (sessions - 1) / sessions));
}

std::int64_t SessionResult::FinalBalanceQuantile(int percent) const {
  if (finalBalances.empty()) return 0;
  // The nearest rank: ceil(percent / 100 x sessions), counted from 1.
  const std::int64_t rank = (std::int64_t{percent} * sessions + 99) / 100;
  return finalBalances[static_cast<std::size_t>(std::clamp<std::int64_t>(rank, 1, sessions) - 1)];
}

double SessionResult::StillPlaying(std::int64_t games) const {
  if (sessions == 0) return 0;
  // Every session from the first with at least `games` played onward reached that count, so the
  // tail's length over sessions is the surviving share; games 0 gives 1.
  const auto fewer = std::lower_bound(gamesPlayed.begin(), gamesPlayed.end(), games);
  return static_cast<double>(gamesPlayed.end() - fewer) / sessions;
}

void PrintSessions(std::ostream& out, const SessionOptions& o, const SessionResult& r) {
  const auto [low, high] = r.RuinCi99();
  out << std::fixed;
  out << r.sessions << " sessions of up to " << o.games << " paid games (" << o.lines
      << " lines at " << o.bet << ", stake " << r.stake << "), each from a bankroll of "
      << o.bankroll << " credits; seed " << o.seed << ", double-up " << GamblePolicyName(o.gamble)
      << "\n";
  out << std::setprecision(4);
  out << "  risk of ruin          " << 100 * r.RuinProbability() << " %  (99% interval "
      << 100 * low << " % to " << 100 * high << " %; " << r.ruined
      << " sessions could not pay a stake before their last paid game)\n";
  if (o.Limited()) {
    out << "  stopped by a limit    ";
    if (o.maxLoss > 0) out << r.stoppedByLoss << " by the loss limit of " << o.maxLoss;
    if (o.maxLoss > 0 && o.stopWin > 0) out << ", ";
    if (o.stopWin > 0) out << r.stoppedByWin << " by a single win of " << o.stopWin << " or more";
    out << "\n";
  }
  out << std::setprecision(2);
  out << "  paid games played     " << r.MeanGames() << " on average (" << r.paidGames
      << " in all, and " << r.freeGames << " free games)\n";
  out << "  final balance         " << r.MeanFinalBalance() << " credits on average  +/- "
      << r.MeanFinalBalanceCi99() << " (99% interval)\n";
  out << "  final balance quantiles";
  for (int p : kBalancePercents) out << "  " << p << "%: " << r.FinalBalanceQuantile(p);
  out << "\n";
  out << std::setprecision(3) << "  time                  " << r.seconds << " s\n";
  out.unsetf(std::ios::floatfield);
}

void PrintSessionsJson(std::ostream& out, const SessionOptions& o, const SessionResult& r) {
  const auto [low, high] = r.RuinCi99();
  JsonObject j;
  j.Add("sessions", r.sessions);
  j.Add("bankroll", o.bankroll);
  j.Add("games", o.games);
  j.Add("lines", o.lines);
  j.Add("bet", o.bet);
  j.Add("seed", static_cast<std::int64_t>(o.seed));
  j.Add("gamble", std::string(GamblePolicyName(o.gamble)));
  j.Add("ruined", r.ruined);
  j.Add("ruin_probability", r.RuinProbability());
  j.Raw("ruin_probability_ci99",
        "[" + JsonObject::Number(low) + "," + JsonObject::Number(high) + "]");
  if (o.Limited()) {
    j.Add("max_loss", o.maxLoss);
    j.Add("stop_win", o.stopWin);
    j.Add("stopped_by_loss", r.stoppedByLoss);
    j.Add("stopped_by_win", r.stoppedByWin);
  }
  j.Add("mean_games", r.MeanGames());
  j.Add("free_games", r.freeGames);
  j.Add("mean_final_balance", r.MeanFinalBalance());
  j.Add("mean_final_balance_ci99", r.MeanFinalBalanceCi99());
  JsonObject q;
  for (int p : kBalancePercents) q.Add(std::to_string(p), r.FinalBalanceQuantile(p));
  j.Raw("final_balance_quantiles", q.Text());
  j.Add("seconds", r.seconds);
  out << j.Text() << '\n';
}

void WriteSurvivalSvg(std::ostream& out, const SessionOptions& o, const SessionResult& r) {
  constexpr int kWidth = 900, kHeight = 420;
  constexpr int kLeft = 80, kRight = 30, kTop = 50, kPanel = 300;
  // The plot area is 790 pixels wide between the margins, one polyline point per pixel column.
  constexpr int kColumns = kWidth - kLeft - kRight;
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "Sessions still playing: %lld sessions from %lld credits, %d lines at %d, "
                "ruin %.2f%%",
                static_cast<long long>(r.sessions), static_cast<long long>(o.bankroll), o.lines,
                o.bet, 100 * r.RuinProbability());
  SvgStart(out, kWidth, kHeight, kLeft, buf);
  for (int tick = 0; tick <= 10; ++tick)
    SvgGridLine(out, kLeft, kWidth - kRight, kTop + kPanel - kPanel * tick / 10.0,
                std::to_string(tick * 10) + "%");
  for (int tick = 0; tick <= 5; ++tick) {
    const double x = kLeft + kColumns * tick / 5.0;
    std::snprintf(buf, sizeof buf, "<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\">%lld</text>\n",
                  x, kTop + kPanel + 18, static_cast<long long>(o.games * tick / 5));
    out << buf;
  }
  std::snprintf(buf, sizeof buf,
                "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\">paid games played</text>\n",
                kLeft + kColumns / 2, kTop + kPanel + 40);
  out << buf;
  // One point a pixel column: the share that played at least that many games.
  out << "<polyline fill=\"none\" stroke=\"#3b6ea5\" stroke-width=\"2\" points=\"";
  for (int column = 0; column <= kColumns; ++column) {
    // Columns map linearly onto 0..o.games. With o.games 1000, column 395 rounds 500.0 to 500
    // games.
    const std::int64_t games =
        static_cast<std::int64_t>(std::llround(static_cast<double>(o.games) * column / kColumns));
    std::snprintf(buf, sizeof buf, "%s%d,%.1f", column > 0 ? " " : "", kLeft + column,
                  kTop + kPanel * (1 - r.StillPlaying(games)));
    out << buf;
  }
  out << "\"/>\n</svg>\n";
}

}  // namespace tindora::sim
