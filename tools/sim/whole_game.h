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
#include "tools/sim/fast_evaluator.h"
#include "tools/sim/random_stream.h"
#include "tools/sim/reel_tables.h"

namespace tindora::sim {

// When a player takes the double-up: never; on every win of a paid game
// that arms no free games, on the colour each time (doubling the amount at
// even odds) or on the suit each time (quadrupling it at one in four), until
// a gamble is lost or five are won.
enum class GamblePolicy { kNever, kColour, kSuit };

constexpr const char* GamblePolicyName(GamblePolicy p) {
  return p == GamblePolicy::kColour ? "colour" : p == GamblePolicy::kSuit ? "suit" : "never";
}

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

  // Whole games one after another, the same as PlayWhole plays them, each
  // handed to `take` until it returns false. More than 99% of paid games
  // show no scatter on reel 1 or none on reel 2: they count no scatter, arm
  // nothing and win their lines alone. Those are played straight off the
  // generator's buffer, six draws each, on the tables alone (the state is
  // not touched: it is as the game before left it); the rest, and a paid
  // game's double-up, take PlayWhole's way and draw as it does.
  template <class Take>
  void PlayWholeGames(GamblePolicy policy, Take&& take) requires(Evaluate == &FastEvaluate) {
    constexpr std::size_t kDraws = kPaidRanges.size();
    const int lines = state_.linesPlayed;
    const std::int64_t bet = state_.betPerLine;
    // All ones when the player takes the double-up: whether a game won is
    // asked only then (a branch on it alone would be a toss-up per game).
    const std::int64_t gambles = -static_cast<std::int64_t>(policy != GamblePolicy::kNever);
    for (;;) {
      std::size_t count = 0;
      const std::uint64_t* d = random_.Untaken(kDraws, count);
      const std::uint64_t* const end = d + count / kDraws * kDraws;  // after the last whole game
      for (; d != end; d += kDraws) {
        if (static_cast<std::size_t>(end - d) > kAhead * kDraws)
          __builtin_prefetch(PairAhead(d + kAhead * kDraws, lines));
        std::int64_t win = QuietPaidWin(d, lines);
        if (win < 0) {  // a paid game that counts scatters
          if (!take(PlayWhole(policy))) return;
          break;
        }
        random_.Skip(kDraws);
        win *= bet;
        if ((win & gambles) > 0) {
          if (!take(WholeGameResult{win, Gamble(win, policy), false, 0})) return;
          break;  // the gamble drew from the buffer
        }
        if (!take(WholeGameResult{win, win, false, 0})) return;
      }
    }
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
    return Settle(record, free);
  }

  // The paid game `kAhead` games on most likely draws what the buffer holds
  // there: its pair's entry is fetched from memory while the games before
  // it are summed.
  static constexpr std::size_t kAhead = 3;
  const ReelTables::QuietPair* PairAhead(const std::uint64_t* d, int lines) const {
    return &tables_.quietPairs[lines][ReelTables::PairSlot(
        wholes_.Roughly(d[0], 0), wholes_.Roughly(d[1], 1), wholes_.Roughly(d[2], 2))];
  }

  // The paid game on draws d[0..5]: its win per credit bet on a line when
  // it counts no scatter, else -1 (reels 1 and 2 both show a scatter).
  std::int64_t QuietPaidWin(const std::uint64_t* d, int lines) const {
    std::array<int, 1 + kReels> drawn;
    wholes_.Of(d, drawn);
    return QuietPaidLines(tables_, lines, drawn);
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
  const PaidWholes& wholes_ = PaidWholes::Table();
  GameState state_;
  ReelValues stops_{};
  Evaluation evaluation_;
  RandomStream random_;
};

}  // namespace tindora::sim
