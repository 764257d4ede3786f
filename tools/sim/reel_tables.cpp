#include "tools/sim/reel_tables.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/pay_line_rows.h"
#include "engine/reel_windows.h"
#include "engine/scoring.h"

namespace tindora::sim {

namespace {

// The walk's states, level by level: prefixes of k symbols share a state
// when all their continuations pay alike, and every prefix that settles the
// win on v shares the one state of v at every level.
std::vector<std::uint16_t> BuildLineWalk(const std::vector<std::int16_t>& lineWin) {
  std::vector<std::uint16_t> walk(kWalkStride);  // the root, state 0
  std::vector<bool> settles(1, false);           // by state / kWalkStride
  // The state of each settled win (by its 16 bits), -1 before it has one.
  std::vector<int> settledOn(std::size_t{1} << 16, -1);
  auto addState = [&](bool settled) {
    const int s = static_cast<int>(walk.size());
    walk.resize(walk.size() + kWalkStride, static_cast<std::uint16_t>(s));
    settles.push_back(settled);
    return s;
  };
  // states[p]: the state of prefix p of the current length, the root first.
  std::vector<int> states{0};
  int width = kTuples5;  // continuations of a prefix of the current length
  auto settledState = [&](std::int16_t win) {
    int& state = settledOn[static_cast<std::uint16_t>(win)];
    if (state < 0) {
      state = addState(true);
      walk[state + kSymbols] = static_cast<std::uint16_t>(win);
    }
    return state;
  };
  for (int length = 0; length < kReels; ++length) {
    const int childWidth = width / kSymbols;
    if (childWidth == 1) {
      // The fifth symbol settles every line: its state is the win's, looked
      // up as it is written (no list of 15^5 children).
      for (std::size_t p = 0; p < states.size(); ++p)
        if (!settles[states[p] / kWalkStride])
          for (int symbol = 0; symbol < kSymbols; ++symbol)
            walk[states[p] + symbol] =
                static_cast<std::uint16_t>(settledState(lineWin[p * kSymbols + symbol]));
      break;
    }
    std::vector<int> children(states.size() * kSymbols);
    // Continuations compared as the bytes of lineWin they span, unhashed
    // copies of them made the walk the slowest of the tables to build.
    std::unordered_map<std::string_view, int> sharedBy;
    for (std::size_t child = 0; child < children.size(); ++child) {
      const std::int16_t* w = &lineWin[child * childWidth];
      if (std::all_of(w, w + childWidth, [&](std::int16_t x) { return x == w[0]; })) {
        children[child] = settledState(w[0]);
      } else {
        const std::string_view bytes(reinterpret_cast<const char*>(w),
                                     sizeof(std::int16_t) * static_cast<std::size_t>(childWidth));
        auto [it, added] = sharedBy.try_emplace(bytes, 0);
        if (added) it->second = addState(false);
        children[child] = it->second;
      }
    }
    for (std::size_t p = 0; p < states.size(); ++p)
      if (!settles[states[p] / kWalkStride])
        for (int symbol = 0; symbol < kSymbols; ++symbol)
          walk[states[p] + symbol] = static_cast<std::uint16_t>(children[p * kSymbols + symbol]);
    states = std::move(children);
    width = childWidth;
  }
  if (walk.size() > 0xffff) throw std::length_error("line walk too large");
  return walk;
}

// Whether each state (by state / kWalkStride) settles the line: every
// symbol leads back to it; its win is in the slot after the symbols.
std::vector<bool> SettlingStates(const std::vector<std::uint16_t>& walk) {
  std::vector<bool> settles(walk.size() / kWalkStride, true);
  for (std::size_t state = 0; state < walk.size(); state += kWalkStride)
    for (int symbol = 0; symbol < kSymbols; ++symbol)
      if (walk[state + symbol] != state) settles[state / kWalkStride] = false;
  return settles;
}

void BuildQuietPairs(ReelTables& t) {
  const std::vector<bool> settles = SettlingStates(t.lineWalk);
  std::uint16_t nothing = 0;  // a state settled on no win
  while (!settles[nothing / kWalkStride] || t.lineWalk[nothing + kSymbols] != 0)
    nothing += kWalkStride;
  ReelTables::QuietPair empty;
  empty.line.fill(1);
  empty.state.fill(nothing);
  for (int lines = 1; lines <= kLines; lines += 2) {
    std::vector<ReelTables::QuietPair>& pairs = t.quietPairs[lines];
    pairs.assign(t.pairWalk.size() / kLines, empty);
    for (int order = 1; order <= 6; ++order)
      for (int start1 = 1; start1 <= kStripLengths[1]; ++start1)
        for (int start2 = 1; start2 <= kStripLengths[2]; ++start2) {
          ReelTables::QuietPair& q = pairs[ReelTables::PairSlot(order, start1, start2)];
          const int stop1 = t.restingStop[1][start1], stop2 = t.restingStop[2][start2];
          if (t.scatters[1][stop1] != 0 && t.scatters[2][stop2] != 0) {
            q.open = ReelTables::kScatters;
            continue;
          }
          const std::uint16_t* after2 = &t.pairWalk[ReelTables::PairIndex(order, stop1, stop2)];
          for (int line = 1; line <= lines; ++line) {
            const std::uint16_t state = after2[line - 1];
            if (settles[state / kWalkStride]) {
              q.settled = static_cast<std::int16_t>(q.settled + t.lineWalk[state + kSymbols]);
            } else if (q.open < ReelTables::kInlineOpen) {
              q.state[q.open] = state;
              q.line[q.open++] = static_cast<std::uint8_t>(line);
            } else {
              q.open = ReelTables::kTooManyOpen;
              break;
            }
          }
        }
  }
}

std::unique_ptr<ReelTables> Build() {
  auto t = std::make_unique<ReelTables>();
  for (int reel = 1; reel <= kReels; ++reel) {
    const int length = kStripLengths[reel];
    for (int stop = 1; stop <= length; ++stop) {
      // The engine's own view of each resting reel.
      std::memcpy(t->rows[reel][stop], kReelWindows.rows[reel][stop], sizeof t->rows[reel][stop]);
      t->scatters[reel][stop] = kReelWindows.scatters[reel][stop];
      if (t->scatters[reel][stop] > 0) t->scatterStops[reel].push_back(stop);
    }
  }

  for (int reel = 1; reel <= kReels; ++reel)
    for (int start = 1; start <= kStripLengths[reel]; ++start)
      t->restingStop[reel][start] = static_cast<std::int16_t>(RestingStop(reel, start));
  for (int reel = 3; reel <= kReels; ++reel)
    for (int start = 1; start <= kStripLengths[reel]; ++start)
      for (int order = 1; order <= 6; ++order)
        for (int line = 1; line <= kLines; ++line)
          t->lineSymbols[reel - 3][start][order][line] =
              t->rows[reel][t->restingStop[reel][start]][order][kPayLineRows[line][reel]];

  t->lineWin.resize(kTuples5);
  ReelValues s{};
  int i = 0;
  for (s[1] = 0; s[1] < kSymbols; ++s[1])
    for (s[2] = 0; s[2] < kSymbols; ++s[2])
      for (s[3] = 0; s[3] < kSymbols; ++s[3])
        for (s[4] = 0; s[4] < kSymbols; ++s[4])
          for (s[5] = 0; s[5] < kSymbols; ++s[5]) t->lineWin[i++] = LineWin(s);

  // A prefix settles the line when every continuation pays the same.
  auto settled = [&](int prefix, int continuations) -> std::int16_t {
    const std::int16_t* w = &t->lineWin[static_cast<std::size_t>(prefix) * continuations];
    for (int j = 1; j < continuations; ++j)
      if (w[j] != w[0]) return -1;
    return w[0];
  };
  t->settled4.resize(std::size_t{kTuples3} * kSymbols);
  for (int p = 0; p < kTuples3 * kSymbols; ++p) t->settled4[p] = settled(p, kSymbols);
  for (int p = 0; p < kTuples3; ++p) t->settled3[p] = settled(p, kTuples2);
  for (int p = 0; p < kTuples2; ++p) t->settled2[p] = settled(p, kTuples3);
  t->lineWalk = BuildLineWalk(t->lineWin);
  const std::vector<std::uint16_t>& w = t->lineWalk;
  t->lineWalkWin.resize(w.size());
  for (std::size_t slot = 0; slot < w.size(); ++slot)
    if (slot % kWalkStride < kSymbols)  // a symbol's slot, not a win
      t->lineWalkWin[slot] = static_cast<std::int16_t>(w[w[slot] + kSymbols]);
  t->pairWalk.resize(std::size_t{6} * kStripCapacity * kStripCapacity * kLines);
  for (int order = 1; order <= 6; ++order)
    for (int stop1 = 1; stop1 <= kStripLengths[1]; ++stop1)
      for (int stop2 = 1; stop2 <= kStripLengths[2]; ++stop2) {
        std::uint16_t* states = &t->pairWalk[ReelTables::PairIndex(order, stop1, stop2)];
        for (int line = 1; line <= kLines; ++line) {
          const auto& rows = kPayLineRows[line];
          states[line - 1] =
              w[w[t->rows[1][stop1][order][rows[1]]] + t->rows[2][stop2][order][rows[2]]];
        }
      }
  BuildQuietPairs(*t);
  return t;
}

}  // namespace

const ReelTables& Tables() {
  static const std::unique_ptr<ReelTables> tables = Build();
  return *tables;
}

}  // namespace tindora::sim
