#pragma once
// Where the paid game's return comes from: every combination a line can pay
// and every scatter award, with the number of the par sheet's equally likely
// outcomes in which it is paid.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scoring.h"

namespace tindora::sim {

// The outcomes of a paid game, all equally likely: a row order and a resting
// stop of each reel.
std::int64_t PaidGameOutcomes();

struct Contribution {
  bool scatter = false;  // a scatter award, else a line win
  int symbol = 0;        // the symbol paid (the scatter for scatter awards)
  int count = 0;         // the symbols in the line's run, or the counted scatters
  int pays = 0;          // credits per credit bet on a line
  // Outcomes (of PaidGameOutcomes) in which one given line pays this
  // combination, or in which the paid game pays this scatter award. Every
  // line sees the same odds, so a line win's share of the return is the same
  // on any number of lines.
  std::int64_t outcomes = 0;
};

// Every line win and scatter award that occurs. Their pays x outcomes add up
// to the base return of one line at a bet of 1, times PaidGameOutcomes.
std::vector<Contribution> ComputeContributions();

// The combination a line of five symbols (index 1..5) is paid for: the run
// of its first symbol, or the symbol the substitute stands in for with its
// run when that pays more; a tie counts as the plain run. Count 0 when the
// line pays nothing.
struct Combination {
  int symbol = 0;
  int count = 0;
};
Combination PaidCombination(const ReelValues& symbols);

// The symbol's name in the game's words ("beer glass").
const char* SymbolName(int symbol);

}  // namespace tindora::sim
