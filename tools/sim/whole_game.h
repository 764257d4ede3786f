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
  static int WholeOf(std::uint64_t draw, int n) {
    return static_cast<int>(n * Mt19937Random::ToUnit(draw)) + 1;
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
  static constexpr bool kQuietPath =
      std::is_same_v<std::decay_t<Record>, NoRecord> && Evaluate == &FastEvaluate;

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
    const bool free = AdvanceSeries(state_);
    // The row order, then a stop for each reel that spins.
    std::size_t spinning = 0;
    for (int reel = 1; reel <= kReels; ++reel) spinning += ReelSpins(state_, reel);
    const std::uint64_t* draw = random_.Take(1 + spinning);
    state_.rowOrder = static_cast<std::int16_t>(RandomStream::WholeOf(*draw++, 6));
    for (int reel = 1; reel <= kReels; ++reel)
      if (ReelSpins(state_, reel))
        stops_[reel] =
            tables_.restingStop[reel][RandomStream::WholeOf(*draw++, kStripLengths[reel])];
    if constexpr (kQuietPath<Record>) {
      // Most paid games: their lines alone, from the tables. The state's
      // line wins and holds are left as they were: the next game clears
      // them (a paid game) before anything reads them.
      if (!free && (tables_.scatters[1][stops_[1]] == 0 || tables_.scatters[2][stops_[2]] == 0))
        return std::int64_t{QuietPaidLines(state_.linesPlayed, state_.rowOrder, stops_)} *
               state_.betPerLine;
    }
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
};

}  // namespace tindora::sim
