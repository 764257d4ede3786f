#pragma once
// One whole game as the game plays it: a paid game, the double-up if the
// player takes it, and every free game of the series it arms. The series
// bookkeeping is the engine's (AdvanceSeries, ApplyEvaluation, TotalWin);
// the evaluation is the engine's or the table look-up held to it by tests.
#include <cstdint>
#include <type_traits>

#include "engine/free_game_series.h"
#include "engine/game_state.h"
#include "engine/scoring.h"
#include "engine/strips.h"
#include "platform/random.h"
#include "tools/sim/fast_evaluator.h"
#include "tools/sim/reel_tables.h"
#include "tools/sim/twister.h"

namespace tindora::sim {

// When a player takes the double-up: never; on every win of a paid game
// that arms no free games, on the colour each time (doubling the amount at
// even odds) or on the suit each time (quadrupling it at one in four), until
// a gamble is lost or five are won.
enum class GamblePolicy { kNever, kColour, kSuit };

constexpr const char* GamblePolicyName(GamblePolicy p) {
  return p == GamblePolicy::kColour ? "colour" : p == GamblePolicy::kSuit ? "suit" : "never";
}

// The draws of one stream: the game's std::mt19937_64 sequence turned into
// whole numbers 1..n exactly as the game's generator and UniformWhole do.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : engine_(seed) {}
  int Whole(int n) { return WholeOf(engine_(), n); }
  // The next n draws at once (n up to Twister64::kMaxTake), for WholeOf.
  const std::uint64_t* Take(std::size_t n) { return engine_.Take(n); }
  const std::uint64_t* Peek(std::size_t n) const { return engine_.Peek(n); }
  // In whole numbers: the top 53 bits times n, over 2^53. The game's double
  // product n * ToUnit(draw) equals it but for its rounding, which (below
  // 2^59, n up to 64) moves it by at most 32 units of 2^-53 and so can
  // reach the next whole number only from within 32 below it: there the
  // game's own conversion decides.
  static int WholeOf(std::uint64_t draw, int n) {
    constexpr std::uint64_t kUnit = std::uint64_t{1} << 53;
    const std::uint64_t scaled = (draw >> 11) * static_cast<std::uint64_t>(n);
    if ((scaled & (kUnit - 1)) >= kUnit - 64) [[unlikely]]
      return static_cast<int>(n * Mt19937Random::ToUnit(draw)) + 1;
    return static_cast<int>(scaled >> 53) + 1;
  }

 private:
  Twister64 engine_;
};

// The seed of stream `index` of a run seeded with `seed`; stream 0 uses the
// seed itself.
constexpr std::uint64_t StreamSeed(std::uint64_t seed, int index) {
  return seed + static_cast<std::uint64_t>(index) * 0x9e3779b97f4a7c15ull;
}

// What a traced game looked like.
struct GameRecord {
  bool free = false;
  GameState start;  // after the series advanced, before the reels spun
  ReelValues stops{};
  Evaluation evaluation;
  GameState end;
  std::int64_t win = 0;
};

struct NoRecord {
  void operator()(const GameRecord&) {}
};

struct WholeGameResult {
  std::int64_t paidWin = 0;  // the paid game before any double-up
  std::int64_t win = 0;      // all of it: after the double-up, with the series
  bool armed = false;
  int freeGames = 0;
};

template <void (*Evaluate)(const GameState&, const ReelValues&, Evaluation&)>
class GameSession {
  // Untraced games on the tables' evaluation take the short way.
  template <class Record>
  static constexpr bool QuietPath() {
    return std::is_same_v<std::decay_t<Record>, NoRecord> && Evaluate == &FastEvaluate;
  }

 public:
  GameSession(int lines, int bet, std::uint64_t seed) : tables_(Tables()), random_(seed) {
    state_.linesPlayed = static_cast<std::int16_t>(lines);
    state_.betPerLine = static_cast<std::int16_t>(bet);
    stops_.fill(1);
  }

  template <class Record = NoRecord>
  WholeGameResult PlayWhole(GamblePolicy policy, Record&& record = {}) {
    WholeGameResult r;
    r.paidWin = r.win = PlayGame(record);
    r.armed = StartsFreeGame(state_);
    if (!r.armed && r.win > 0 && policy != GamblePolicy::kNever) r.win = Gamble(r.win, policy);
    while (StartsFreeGame(state_)) {
      r.win += PlayGame(record);
      ++r.freeGames;
    }
    return r;
  }

 private:
  template <class Record>
  std::int64_t PlayGame(Record& record) {
    if constexpr (QuietPath<Record>()) {
      if (clear_) return PlayPaid();
    }
    const bool free = AdvanceSeries(state_);
    if constexpr (QuietPath<Record>()) {
      if (!free) return PlayPaid();
    }
    // The row order, then a stop for each reel that spins.
    std::size_t spinning = 0;
    for (int reel = 1; reel <= kReels; ++reel) spinning += ReelSpins(state_, reel);
    const std::uint64_t* draw = random_.Take(1 + spinning);
    state_.rowOrder = static_cast<std::int16_t>(RandomStream::WholeOf(*draw++, 6));
    for (int reel = 1; reel <= kReels; ++reel)
      if (ReelSpins(state_, reel))
        stops_[reel] =
            tables_.restingStop[reel][RandomStream::WholeOf(*draw++, kStripLengths[reel])];
    return Settle(record, free);
  }

  // A paid game on the tables, the series advanced already (or clear_):
  // every reel spins. Most show no scatter on reel 1 or none on reel 2 and
  // win their lines alone, looked up without the series' bookkeeping; the
  // state is then left as the series' advance left it, so the next paid game
  // need not advance it again (clear_).
  std::int64_t PlayPaid() {
    const std::uint64_t* draw = random_.Take(1 + kReels);
    // The row order and the first two stops, worked out already when the
    // game before looked ahead at these very draws.
    if (!(ahead_.known && ahead_.draws[0] == draw[0] && ahead_.draws[1] == draw[1] &&
          ahead_.draws[2] == draw[2]))
      ahead_ = LeadOf(draw);
    state_.rowOrder = ahead_.order;
    stops_[1] = ahead_.stop1;
    stops_[2] = ahead_.stop2;
    for (int reel = 3; reel <= kReels; ++reel)
      stops_[reel] =
          tables_.restingStop[reel][RandomStream::WholeOf(draw[reel], kStripLengths[reel])];
    clear_ = tables_.scatters[1][stops_[1]] == 0 || tables_.scatters[2][stops_[2]] == 0;
    if (clear_) {
      // The next paid game most likely draws the next numbers: its pair's
      // entry is fetched from memory while this game is summed.
      if (const std::uint64_t* next = random_.Peek(3)) {
        ahead_ = LeadOf(next);
        PrefetchQuietPair(tables_, state_.linesPlayed, ahead_.order, ahead_.stop1, ahead_.stop2);
      }
      return std::int64_t{QuietPaidLines(tables_, state_.linesPlayed, state_.rowOrder, stops_)} *
             state_.betPerLine;
    }
    NoRecord none;
    return Settle(none, false);
  }

  // What a paid game's first three draws decide: its row order and where
  // reels 1 and 2 rest.
  struct Lead {
    bool known = false;
    std::uint64_t draws[3] = {};
    std::int16_t order = 0, stop1 = 0, stop2 = 0;
  };
  Lead LeadOf(const std::uint64_t* d) const {
    return {true,
            {d[0], d[1], d[2]},
            static_cast<std::int16_t>(RandomStream::WholeOf(d[0], 6)),
            tables_.restingStop[1][RandomStream::WholeOf(d[1], kStripLengths[1])],
            tables_.restingStop[2][RandomStream::WholeOf(d[2], kStripLengths[2])]};
  }

  // The evaluation of the reels at rest, written into the state as the game
  // writes it; the game's win.
  template <class Record>
  std::int64_t Settle(Record& record, bool free) {
    if constexpr (!std::is_same_v<std::decay_t<Record>, NoRecord>) {
      GameRecord g;
      g.free = free;
      g.start = state_;
      g.stops = stops_;
      Evaluate(state_, stops_, evaluation_);
      ApplyEvaluation(state_, evaluation_);
      g.evaluation = evaluation_;
      g.end = state_;
      g.win = TotalWin(state_);
      record(g);
      return g.win;
    } else {
      static_cast<void>(free);
      Evaluate(state_, stops_, evaluation_);
      ApplyEvaluation(state_, evaluation_);
      return TotalWin(state_);
    }
  }

  // Each gamble stakes everything: colour doubles it at even odds, suit
  // quadruples it at one in four. Up to five gambles, or until one is lost.
  std::int64_t Gamble(std::int64_t amount, GamblePolicy policy) {
    for (int i = 0; i < 5; ++i) {
      const int card = random_.Whole(4) - 1;  // 0 spades, 1 clubs, 2 hearts, 3 diamonds
      const bool won = policy == GamblePolicy::kColour ? card >= 2 : card == 2;
      if (!won) return 0;
      amount *= policy == GamblePolicy::kColour ? 2 : 4;
    }
    return amount;
  }

  const ReelTables& tables_;
  GameState state_;
  ReelValues stops_{};
  Evaluation evaluation_;
  RandomStream random_;
  bool clear_ = false;  // the state is as a paid game's advance leaves it
  Lead ahead_;          // of the draws a paid game looked ahead at
};

}  // namespace tindora::sim
