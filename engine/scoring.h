#pragma once
// What a game won: the nine line wins with the substitute rule, the scatter
// award, the reels held on counted scatters, the free games and the amount
// offered for the double-up.
#include <array>
#include <cstdint>

#include "engine/game_state.h"
#include "engine/reel_set.h"

namespace tindora {

using ReelFlags = std::array<bool, kReels + 1>;           // by reel, slot 0 unused
using ReelValues = std::array<std::int16_t, kReels + 1>;  // by reel, slot 0 unused
using LineSymbolTable = std::array<ReelValues, kLines + 1>;

// A set of reels at rest, as the evaluation sees it.
struct EvaluationInput {
  ReelValues stops{};          // CurrentStop of each reel, 1..its strip length
  std::int16_t rowOrder = 1;   // the game's rowOrder, 1..6
  ReelFlags holdFlags{};       // held before this game: these reels did not spin
  ReelValues holdRowOrders{};  // order under which each held reel came to rest
  std::int16_t bestScatterCount = 0;
  bool seriesRunning = false;  // freeGamesLeft is not -1
  std::int16_t linesPlayed = 1;
  std::int16_t betPerLine = 1;
};

struct Evaluation {
  // Per line 1..9: own win plus the scatter award, per credit bet on the line.
  std::array<std::int16_t, kLines + 1> lineWins{};
  // Per line: its own win was below the scatter award (no win line is drawn).
  std::array<bool, kLines + 1> lineBelowScatter{};
  LineSymbolTable lineSymbols{};  // [line][reel]
  std::int16_t scatterCount = 0;  // the count that pays (0 unless reels 1 and 2 hold scatters)
  std::int16_t scatterAward = 0;
  ReelFlags holdFlags{};
  ReelValues holdRowOrders{};
  bool freeGamesAwarded = false;  // freeGamesLeft becomes 3
  std::int16_t bestScatterCount = 0;
  std::int32_t gameWin = 0;  // the game's total win, lines 1..linesPlayed
};

// The evaluation of one set of resting reels, a pure function of its input.
//
// Every reel is read from the built-in strips at its stop: a reel that spun
// under input.rowOrder, a reel held before this game under its
// holdRowOrders entry (the order it came to rest under, so its rows read as
// they did when it was held). All nine lines are evaluated; only lines
// 1..linesPlayed enter gameWin. A scatter counts on reel 1, on a reel
// whose left neighbour is held (also by a scatter counted earlier in this
// pass), or on any reel while a series runs; each reel that shows a counted
// scatter becomes held, taking input.rowOrder unless it was held already.
// The award needs reels 1 and 2 held. Free games are awarded when the count
// is 2 or more and above bestScatterCount, which then becomes the count.
//
// Preconditions: stops within each strip; rowOrder and the order of every
// held reel 1..6 (an order outside that reads as the natural order 1).
// No allocation, no failure path; safe to call from any thread.
Evaluation EvaluateReels(const EvaluationInput& input);

// The parts of the evaluation, for the pay-table tools and tests.
constexpr std::int16_t CountRun(int s1, int s2, int s3, int s4, int s5) {
  if (s2 != s1) return 1;
  if (s3 != s1) return 2;
  if (s4 != s1) return 3;
  if (s5 != s1) return 4;
  return 5;
}
// The substitute's run along a line: it stands in for the first other
// symbol (-1 when every symbol is the substitute), over the run from reel 1
// of that symbol and substitutes.
struct SubstituteRun {
  int symbol = -1;
  int length = 0;
  bool substituted = false;  // a substitute is in the run
};
inline SubstituteRun SubstituteRunOf(const ReelValues& s) {
  SubstituteRun r;
  for (int reel = 1; reel <= kReels && r.symbol < 0; ++reel)
    if (s[reel] != kSubstitute) r.symbol = s[reel];
  if (r.symbol < 0) return r;
  for (int reel = 1; reel <= kReels; ++reel) {
    if (s[reel] == kSubstitute) {
      r.substituted = true;
    } else if (s[reel] != r.symbol) {
      break;
    }
    ++r.length;
  }
  return r;
}
// The higher of the plain and the substituted win of five line symbols
// (index 1..5), the scatter award not included.
std::int16_t LineWin(const ReelValues& symbols);
// The symbols of the nine lines when each reel shows its rows under its order.
void ReadLineSymbols(const ReelValues& stops, const ReelValues& rowOrders,
                     LineSymbolTable& symbols);
// Counts the scatters and holds their reels (the rules above); returns the
// count before the reels-1-and-2 rule.
std::int16_t CountScatters(const ReelValues& stops, std::int16_t rowOrder, bool seriesRunning,
                           ReelFlags& holdFlags, ReelValues& holdRowOrders);

// The game's evaluation after the last reel stopped: reads the reels and the
// state, writes lineWins, lineBelowScatter, holdFlags, holdRowOrders and,
// when free games are won or renewed, freeGamesLeft = 3 and
// bestScatterCount. Returns the evaluation, with the game's total win.
Evaluation EvaluateGame(GameState& state, const ReelSet& reels);

// All five reels no longer held.
void ClearHolds(GameState& state);

}  // namespace tindora
