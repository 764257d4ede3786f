#include "tools/sim/series_solver.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/pay_line_rows.h"
#include "engine/pay_table.h"
#include "tools/sim/reel_tables.h"

namespace tindora::sim {

namespace {

// Where each stop stands among its reel's scatter stops, or -1.
struct ScatterSlots {
  int of[kReels + 1][kStripCapacity + 1];
  ScatterSlots() {
    const ReelTables& t = Tables();
    for (int reel = 1; reel <= kReels; ++reel) {
      for (int stop = 0; stop <= kStripCapacity; ++stop) of[reel][stop] = -1;
      for (std::size_t i = 0; i < t.scatterStops[reel].size(); ++i)
        of[reel][t.scatterStops[reel][i]] = static_cast<int>(i);
    }
  }
};

int ScatterIndex(int reel, int stop) {
  static const ScatterSlots slots;
  return slots.of[reel][stop];
}

int HeldScatters(const ReelTables& t, const HeldReels& held) {
  int n = 0;
  for (int reel = 1; reel <= kReels; ++reel)
    if (held.stop[reel] != 0) n += t.scatters[reel][held.stop[reel]];
  return n;
}

// The symbol a held reel shows to a line.
int HeldSymbol(const ReelTables& t, const HeldReels& held, int reel, int line) {
  return t.rows[reel][held.stop[reel]][held.order[reel]][kPayLineRows[line][reel]];
}

struct Group {
  std::int64_t n = 0;
  std::array<std::int64_t, 5> won{};
  std::array<std::int64_t, 5> squares{};
};

// What one free game from a state pays: which reels spin, how many
// scatters are held, and each line's win over every symbol the spinning
// reels may bring (the first spinning reel's symbol the most significant
// digit). That is all the game's enumeration reads, so states that agree on
// it share one: the par sheet's 110,916 states have fewer than 200 such
// games between them.
class NextGame {
 public:
  // Reads a state (the table is reused from one state to the next).
  void Read(const ReelTables& t, const HeldReels& held) {
    k_ = 0;
    int spinMask = 0;
    for (int reel = 1; reel <= kReels; ++reel)
      if (held.stop[reel] == 0) {
        spin_[k_++] = reel;
        spinMask |= 1 << reel;
      }
    size_ = 1;
    groupsPerOrder_ = 1;
    for (int j = 0; j < k_; ++j) {
      size_ *= kSymbols;
      stride_[j] = groupsPerOrder_;
      groupsPerOrder_ *= 1 + static_cast<int>(t.scatterStops[spin_[j]].size());
    }
    heldScatters_ = HeldScatters(t, held);
    table_.resize(static_cast<std::size_t>(kLines) * size_ + 2);
    for (int line = 1; line <= kLines; ++line) {
      std::int16_t* wins = &table_[(line - 1) * size_];
      Fill(t, held, line, 1, 0, wins);
    }
    // The key ends with what else the enumeration reads.
    table_[kLines * size_] = static_cast<std::int16_t>(spinMask);
    table_[kLines * size_ + 1] = static_cast<std::int16_t>(heldScatters_);
  }

  std::string_view Key() const {
    return {reinterpret_cast<const char*>(table_.data()), table_.size() * sizeof(std::int16_t)};
  }
  int Spinning() const { return k_; }
  int SpinReel(int j) const { return spin_[j]; }
  int Stride(int j) const { return stride_[j]; }
  int GroupsPerOrder() const { return groupsPerOrder_; }
  int Size() const { return size_; }
  int HeldScatterCount() const { return heldScatters_; }
  // Line `line`'s wins, by the spinning reels' symbols.
  const std::int16_t* Wins(int line) const { return &table_[(line - 1) * size_]; }

 private:
  // The line's walk from `reel` on, from walk state `state`: a held reel
  // shows its one symbol, a spinning one each of them in turn.
  void Fill(const ReelTables& t, const HeldReels& held, int line, int reel, std::uint16_t state,
            std::int16_t*& out) const {
    auto step = [&](int symbol) {
      if (reel == kReels) {
        *out++ = t.lineWalkWin[state + symbol];
      } else {
        Fill(t, held, line, reel + 1, t.lineWalk[state + symbol], out);
      }
    };
    if (held.stop[reel] != 0) {
      step(HeldSymbol(t, held, reel, line));
    } else {
      for (int symbol = 0; symbol < kSymbols; ++symbol) step(symbol);
    }
  }

  int spin_[kReels] = {};
  int k_ = 0;
  int size_ = 1;
  int stride_[kReels] = {};
  int groupsPerOrder_ = 1;
  int heldScatters_ = 0;
  std::vector<std::int16_t> table_;
};

// Every outcome of one free game: the row order and the stops of the reels
// that spin, summed by row order and by which spinning reels show a scatter
// where.
class GameEnumeration {
 public:
  explicit GameEnumeration(const NextGame& game) : t_(Tables()), game_(game) {
    k_ = game.Spinning();
    for (int j = 0; j < k_; ++j) {
      spin_[j] = game.SpinReel(j);
      stride_[j] = game.Stride(j);
    }
    size_ = game.Size();
    award_.fill(0);
    for (int extra = 0; extra <= 3 * kReels; ++extra)
      award_[extra] = ScatterAward(game.HeldScatterCount() + extra);
    for (int line = 1; line <= kLines; ++line) {
      const std::int16_t* wins = game.Wins(line);
      // A line the held reels settle pays the same in every outcome: added
      // once per line count, not looked up per outcome.
      if (std::all_of(wins, wins + size_, [&](std::int16_t w) { return w == wins[0]; })) {
        settled_[line / 2] += wins[0];
      } else {
        open_[open_count_++] = line;
      }
    }
    groupsPerOrder_ = game.GroupsPerOrder();
    groups_.resize(6 * groupsPerOrder_);
  }

  std::vector<Group> Run() && {
    for (int order = 1; order <= 6; ++order) {
      const int partial[kLines] = {};
      Level(0, order, partial, (order - 1) * groupsPerOrder_, 0);
    }
    return std::move(groups_);
  }

 private:
  void Level(int j, int order, const int* partial, int group, int extra) {
    if (j + 1 == k_) {
      switch (spin_[j]) {
        case 3:
          return LastLevel<3>(j, order, partial, group, extra);
        case 4:
          return LastLevel<4>(j, order, partial, group, extra);
        default:
          return LastLevel<5>(j, order, partial, group, extra);
      }
    }
    const int reel = spin_[j];
    const int length = kStripLengths[reel];
    int weight = 1;
    for (int i = j + 1; i < k_; ++i) weight *= kSymbols;
    for (int stop = 1; stop <= length; ++stop) {
      const std::int8_t* rows = t_.rows[reel][stop][order];
      int next[kLines];
      for (int line = 1; line <= kLines; ++line)
        next[line - 1] = partial[line - 1] + rows[kPayLineRows[line][reel]] * weight;
      const int scatters = t_.scatters[reel][stop];
      const int g = group + (scatters > 0 ? (1 + ScatterIndex(reel, stop)) * stride_[j] : 0);
      Level(j + 1, order, next, g, extra + scatters);
    }
  }

  // The last reel that spins: every outcome's wins by line count. Its stops
  // without a scatter all fall in `group`; they are summed in registers and
  // added to it once (whole numbers: the order of the sums does not matter).
  // (Reels 1 and 2 are held in every state solved: the last reel to spin is
  // 3, 4 or 5, its rows per line known when compiled.)
  template <int kReel>
  void LastLevel(int j, int order, const int* partial, int group, int extra) {
    const std::int16_t* lineTable[kLines];
    for (int line = 1; line <= kLines; ++line)
      lineTable[line - 1] = game_.Wins(line) + partial[line - 1];
    auto wins = [&](const std::int8_t* rows, int award, std::int64_t(&w)[5]) {
      std::int64_t sum = 0;
      for (int i = 0, line = 1; i < 5; ++i) {
        for (; line <= kLineCounts[i]; ++line)
          sum += lineTable[line - 1][rows[kPayLineRows[line][kReel]]];
        w[i] = sum + std::int64_t{kLineCounts[i]} * award;
      }
    };
    // Some lines settled: only the others are looked up, summed by line
    // count (line 1, then two lines a count).
    if (open_count_ < kLines) {
      return Leaves<kReel>(
          j, order, group, extra, [&](const std::int8_t* rows, int award, std::int64_t(&w)[5]) {
            std::int64_t byCount[5];
            for (int i = 0; i < 5; ++i) byCount[i] = settled_[i];
            for (int i = 0; i < open_count_; ++i) {
              const int line = open_[i];
              byCount[line / 2] += lineTable[line - 1][rows[kPayLineRows[line][kReel]]];
            }
            std::int64_t sum = 0;
            for (int i = 0; i < 5; ++i) {
              sum += byCount[i];
              w[i] = sum + std::int64_t{kLineCounts[i]} * award;
            }
          });
    }
    Leaves<kReel>(j, order, group, extra, wins);
  }

  template <int kReel, class Wins>
  void Leaves(int j, int order, int group, int extra, Wins&& wins) {
    const int length = kStripLengths[kReel];
    std::int64_t n = 0, won[5] = {}, squares[5] = {};
    const int award = award_[extra];
    for (int stop = 1; stop <= length; ++stop) {
      const std::int8_t* rows = t_.rows[kReel][stop][order];
      const int scatters = t_.scatters[kReel][stop];
      std::int64_t w[5];
      if (scatters > 0) {
        wins(rows, award_[extra + scatters], w);
        Group& g = groups_[group + (1 + ScatterIndex(kReel, stop)) * stride_[j]];
        ++g.n;
        for (int i = 0; i < 5; ++i) {
          g.won[i] += w[i];
          g.squares[i] += w[i] * w[i];
        }
        continue;
      }
      wins(rows, award, w);
      ++n;
      for (int i = 0; i < 5; ++i) {
        won[i] += w[i];
        squares[i] += w[i] * w[i];
      }
    }
    Group& g = groups_[group];
    g.n += n;
    for (int i = 0; i < 5; ++i) {
      g.won[i] += won[i];
      g.squares[i] += squares[i];
    }
  }

  const ReelTables& t_;
  const NextGame& game_;
  int spin_[kReels] = {};
  int k_ = 0;
  int size_ = 1;
  // The lines settled by the held reels: their wins summed by line count
  // (line 1, lines 2-3, 4-5, 6-7, 8-9); the others, in order.
  std::array<std::int64_t, 5> settled_{};
  int open_[kLines] = {};
  int open_count_ = 0;
  std::array<std::int16_t, 3 * kReels + 1> award_{};
  int stride_[kReels] = {};
  int groupsPerOrder_ = 1;
  std::vector<Group> groups_;
};

}  // namespace

// The enumerations of the next games met so far, and the values of the
// states solved with them. A state whose game spins one reel shares its
// game's value: its outcomes either leave it as it is or hold all five
// reels, so its value follows from the game alone. One per thread.
class NextGames {
 public:
  struct Entry {
    std::vector<Group> groups;  // by row order, then by GroupsPerOrder
    int spinning = 0;
    std::array<int, kReels> spinReel{};
    std::array<int, kReels> stride{};
    int groupsPerOrder = 1;
    std::optional<SeriesValue> value;
  };

  Entry& Of(const HeldReels& held) {
    game_.Read(t_, held);
    auto it = entries_.find(game_.Key());
    if (it == entries_.end()) {
      Entry e;
      e.groups = GameEnumeration(game_).Run();
      e.spinning = game_.Spinning();
      for (int j = 0; j < e.spinning; ++j) {
        e.spinReel[j] = game_.SpinReel(j);
        e.stride[j] = game_.Stride(j);
      }
      e.groupsPerOrder = game_.GroupsPerOrder();
      it = entries_.emplace(std::string(game_.Key()), std::move(e)).first;
    }
    return it->second;
  }

  // A value kept where it stays while the solver lives.
  const SeriesValue& Keep(const SeriesValue& v) { return kept_.emplace_back(v); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };

  const ReelTables& t_ = Tables();
  NextGame game_;  // the state read last
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
  std::deque<SeriesValue> kept_;
};

SeriesSolver::SeriesSolver() : games_(std::make_unique<NextGames>()) {}
SeriesSolver::~SeriesSolver() = default;

std::uint64_t StateCode(const HeldReels& held) {
  static const ReelTables& t = Tables();
  std::uint64_t code = 0;
  for (int reel = 1; reel <= kReels; ++reel) {
    const std::uint64_t radix = 1 + 6 * t.scatterStops[reel].size();
    const std::uint64_t digit =
        held.stop[reel] == 0 ? 0
                             : 1 + ScatterIndex(reel, held.stop[reel]) * 6 + held.order[reel] - 1;
    code = code * radix + digit;
  }
  return code;
}

SeriesValue SeriesSolver::AllHeld(const HeldReels& held) {
  static const ReelTables& t = Tables();
  std::int64_t sum = 0;
  std::int64_t byLines[kLines + 1];
  for (int line = 1; line <= kLines; ++line) {
    sum += t.Walk(HeldSymbol(t, held, 1, line), HeldSymbol(t, held, 2, line),
                  HeldSymbol(t, held, 3, line), HeldSymbol(t, held, 4, line),
                  HeldSymbol(t, held, 5, line));
    byLines[line] = sum;
  }
  const int award = ScatterAward(HeldScatters(t, held));
  std::array<std::int64_t, 5> wins;
  for (int i = 0; i < 5; ++i) wins[i] = byLines[kLineCounts[i]] + kLineCounts[i] * award;
  return Repeated(wins);
}

SeriesValue SeriesSolver::Repeated(const std::array<std::int64_t, 5>& wins) {
  SeriesValue v;
  for (int i = 0; i < 5; ++i) {
    const long double w = wins[i];
    v.mean[i] = 3 * w;
    v.secondMoment[i] = 9 * w * w;
  }
  v.games = 3;
  return v;
}

SeriesValue SeriesSolver::Known(const HeldReels& held) const {
  bool all = true;
  for (int reel = 1; reel <= kReels; ++reel) all = all && held.stop[reel] != 0;
  if (all) return AllHeld(held);
  return *values_.at(StateCode(held));
}

SeriesValue SeriesSolver::Value(const HeldReels& held) {
  bool all = true;
  for (int reel = 1; reel <= kReels; ++reel) all = all && held.stop[reel] != 0;
  if (all) return AllHeld(held);
  const std::uint64_t code = StateCode(held);
  if (auto it = values_.find(code); it != values_.end()) return *it->second;
  const SeriesValue& v = Solve(held, true, *games_);
  values_.emplace(code, &v);
  return v;
}

const SeriesValue& SeriesSolver::Solve(const HeldReels& held, bool lazy, NextGames& nextGames) {
  NextGames::Entry& e = nextGames.Of(held);
  if (e.value) return *e.value;
  long double outcomes = 6;
  for (int j = 0; j < e.spinning; ++j) outcomes *= kStripLengths[e.spinReel[j]];

  // The game itself, the games after it when nothing new shows, and the
  // renewed series when something does.
  std::array<long double, 5> ew{}, ew2{}, stayWon{}, moveMean{}, moveSecond{};
  long double stay = 0, moveGames = 0;
  for (int order = 1; order <= 6; ++order) {
    for (int local = 0; local < e.groupsPerOrder; ++local) {
      const Group& g = e.groups[(order - 1) * e.groupsPerOrder + local];
      if (g.n == 0) continue;
      const long double p = g.n / outcomes;
      for (int i = 0; i < 5; ++i) {
        ew[i] += g.won[i] / outcomes;
        ew2[i] += g.squares[i] / outcomes;
      }
      if (local == 0) {
        stay += p;
        for (int i = 0; i < 5; ++i) stayWon[i] += g.won[i] / outcomes;
        continue;
      }
      HeldReels next = held;
      bool allHeld = true;
      for (int j = e.spinning - 1; j >= 0; --j) {
        const auto& scatterStops = Tables().scatterStops[e.spinReel[j]];
        const int digit = local / e.stride[j] % (1 + static_cast<int>(scatterStops.size()));
        allHeld = allHeld && digit != 0;
        if (digit == 0) continue;
        next.stop[e.spinReel[j]] = scatterStops[digit - 1];
        next.order[e.spinReel[j]] = order;
      }
      // Every reel that spun rests on a scatter: all five are held and this
      // outcome (the group's only one) repeats for the games to go.
      const SeriesValue after = allHeld ? Repeated(g.won) : lazy ? Value(next) : Known(next);
      moveGames += p * after.games;
      for (int i = 0; i < 5; ++i) {
        moveMean[i] += p * after.mean[i];
        moveSecond[i] += 2 * (g.won[i] / outcomes) * after.mean[i] + p * after.secondMoment[i];
      }
    }
  }

  SeriesValue v;
  std::array<long double, 5> mean{}, second{};
  long double games = 0;
  for (int left = 1; left <= 3; ++left) {
    for (int i = 0; i < 5; ++i) {
      const long double m = ew[i] + stay * mean[i] + moveMean[i];
      second[i] = ew2[i] + 2 * stayWon[i] * mean[i] + stay * second[i] + moveSecond[i];
      mean[i] = m;
    }
    games = 1 + stay * games + moveGames;
  }
  v.mean = mean;
  v.secondMoment = second;
  v.games = games;
  if (e.spinning > 1) return nextGames.Keep(v);
  e.value = v;
  return *e.value;
}

void SeriesSolver::SolveAll(int threads) {
  const ReelTables& t = Tables();
  // Each thread's next games; their values stay with the solver.
  std::vector<NextGames*> workerGames;
  for (int w = 0; w < threads; ++w)
    workerGames.push_back(workerGames_.emplace_back(std::make_unique<NextGames>()).get());
  // Reels 3..5: spinning, or held at a scatter stop under some order.
  std::vector<std::pair<int, int>> options[kReels + 1];
  for (int reel = 3; reel <= kReels; ++reel) {
    options[reel].push_back({0, 0});
    for (int stop : t.scatterStops[reel])
      for (int order = 1; order <= 6; ++order) options[reel].push_back({stop, order});
  }
  for (int heldCount = kReels - 1; heldCount >= 2; --heldCount) {
    std::vector<HeldReels> layer;
    for (int order = 1; order <= 6; ++order)
      for (int s1 : t.scatterStops[1])
        for (int s2 : t.scatterStops[2])
          for (const auto& o3 : options[3])
            for (const auto& o4 : options[4])
              for (const auto& o5 : options[5]) {
                HeldReels h;
                h.stop = {0, s1, s2, o3.first, o4.first, o5.first};
                h.order = {0, order, order, o3.second, o4.second, o5.second};
                int n = 0;
                for (int reel = 1; reel <= kReels; ++reel) n += h.stop[reel] != 0;
                if (n == heldCount) layer.push_back(h);
              }
    std::vector<const SeriesValue*> solved(layer.size());
    std::atomic<std::size_t> next{0};
    auto work = [&](NextGames& games) {
      for (std::size_t i; (i = next.fetch_add(1)) < layer.size();)
        solved[i] = &Solve(layer[i], false, games);
    };
    std::vector<std::thread> workers;
    for (int w = 1; w < threads; ++w) workers.emplace_back(work, std::ref(*workerGames[w]));
    work(*workerGames[0]);
    for (std::thread& w : workers) w.join();
    values_.reserve(values_.size() + layer.size());
    for (std::size_t i = 0; i < layer.size(); ++i) values_.emplace(StateCode(layer[i]), solved[i]);
  }
}

}  // namespace tindora::sim
