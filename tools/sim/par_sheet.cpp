/*
 * Computes the par sheet by enumerating every paid game. Each row order and reel-1 stop is one
 * task, which workers take from a shared counter, each filling its own Tally; the tallies are
 * merged at the end. Each outcome's line wins and scatter count are tallied for the five line
 * counts, and outcomes that arm a series are grouped by the held reels they leave. When every
 * strip is whole, a SeriesSolver values each group, and its moments are combined with the paid
 * game's. The result is printed as text or as JSON.
 */
#include "tools/sim/par_sheet.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/pay_line_rows.h"
#include "engine/pay_table.h"
#include "tools/sim/json.h"
#include "tools/sim/reel_tables.h"

namespace tindora::sim {

namespace {

// Five substitutes: the only line win this high.
constexpr int kTopLineWin = kPayTable[kSubstitute][5];
// Checks that no other symbol and count pays this much, so a line win equal to kTopLineWin can
// only mean five substitutes on that line; Tally::Add relies on this.
static_assert([] {
  for (int symbol = 0; symbol < kSymbols; ++symbol)
    for (int count = 1; count <= kReels; ++count)
      if (symbol != kSubstitute && kPayTable[symbol][count] >= kTopLineWin) return false;
  return true;
}());

// A paid game that arms a series: its row order and the stops of the run of
// scatter reels from reel 1, packed 6 bits a reel (0 beyond the run).
using ArmedKey = std::uint64_t;

// Armed outcomes sharing one key: their weight, and their summed paid-game wins at each line
// count. These sums give the cross term between the paid win and the series win.
struct ArmedTally {
  std::int64_t outcomes = 0;
  std::array<std::int64_t, 5> won{};  // the paid game's own win
};

// One thread's sums over the outcomes it enumerated; Merge folds the other threads' tallies into
// one.
struct Tally {
  BaseTally base;
  std::unordered_map<ArmedKey, ArmedTally> armed;

  // lineWins holds the win per credit on each of the kLines lines, count is the number of counted
  // scatters, and weight is how many equally likely outcomes this call stands for.
  void Add(const std::int16_t* lineWins, int count, std::int64_t weight, ArmedKey key) {
    const int award = ScatterAward(count);
    std::int64_t byLines[kLines + 1];
    std::int64_t sum = 0;
    // Scanning downwards leaves the lowest line with the top win, so a single comparison per line
    // count tells whether any played line shows five substitutes.
    int firstTop = kLines + 1;  // the first line with five substitutes
    for (int line = kLines; line >= 1; --line)
      if (lineWins[line - 1] == kTopLineWin) firstTop = line;
    for (int line = 1; line <= kLines; ++line) byLines[line] = sum += lineWins[line - 1];
    std::array<std::int64_t, 5> wins;
    for (int i = 0; i < 5; ++i) {
      // The scatter award is multiplied by the lines played, which are the credits staked at a bet
      // of 1 a line. For example, an award of 2 on 5 lines adds 10 to the lines' win.
      const std::int64_t w = byLines[kLineCounts[i]] + std::int64_t{kLineCounts[i]} * award;
      wins[i] = w;
      base.won[i] += weight * w;
      // The weighted squares give the second moment, from which the standard deviation of a game's
      // win is taken.
      base.squares[i] += weight * w * w;
      base.hits[i] += w > 0 ? weight : 0;
      base.fiveSubstitutes[i] += firstTop <= kLineCounts[i] ? weight : 0;
      // A new largest win restarts its outcome count; an equal win adds to the count.
      if (w >= base.largestWin[i]) {
        if (w > base.largestWin[i]) base.largestWinOutcomes[i] = 0;
        base.largestWin[i] = w;
        base.largestWinOutcomes[i] += weight;
      }
    }
    base.outcomes += weight;
    base.scatterAwards += weight * award;
    // Counts above 5 share the last bucket.
    base.scatterCounts[std::min(count, 5)] += weight;
    // count is 0 unless reels 1 and 2 both show a scatter, so 2 or more means the game arms a
    // series. Only these outcomes need their key.
    if (count >= 2) {
      base.armed += weight;
      ArmedTally& a = armed[key];
      a.outcomes += weight;
      for (int i = 0; i < 5; ++i) a.won[i] += weight * wins[i];
    }
  }

  void Merge(const Tally& o) {
    base.outcomes += o.base.outcomes;
    for (int i = 0; i < 5; ++i) {
      base.won[i] += o.base.won[i];
      base.squares[i] += o.base.squares[i];
      base.hits[i] += o.base.hits[i];
    }
    base.scatterAwards += o.base.scatterAwards;
    for (int c = 0; c < 6; ++c) base.scatterCounts[c] += o.base.scatterCounts[c];
    base.armed += o.base.armed;
    for (int i = 0; i < 5; ++i) {
      base.fiveSubstitutes[i] += o.base.fiveSubstitutes[i];
      // A larger maximum in o first resets this count. The equality test that follows then adds
      // o's outcomes both when the maxima tie and when o's maximum has just replaced this one.
      if (o.base.largestWin[i] > base.largestWin[i]) {
        base.largestWin[i] = o.base.largestWin[i];
        base.largestWinOutcomes[i] = 0;
      }
      if (o.base.largestWin[i] == base.largestWin[i])
        base.largestWinOutcomes[i] += o.base.largestWinOutcomes[i];
    }
    for (const auto& [key, a] : o.armed) {
      ArmedTally& mine = armed[key];
      mine.outcomes += a.outcomes;
      for (int i = 0; i < 5; ++i) mine.won[i] += a.won[i];
    }
  }
};

// The row order goes in the low 6 bits and each reel's stop in the 6 bits from bit 6*reel, with
// zero beyond run. Stops start at 1, so zero marks a reel that is not held. Reel 5 ends at bit 35.
ArmedKey KeyOf(int order, const int* stops, int run) {
  ArmedKey key = static_cast<ArmedKey>(order);
  for (int reel = 1; reel <= kReels; ++reel)
    key |= static_cast<ArmedKey>(reel <= run ? stops[reel] : 0) << (6 * reel);
  return key;
}

// Inverts KeyOf: each reel with a stop is held, with the game's row order; the others are free.
HeldReels HeldOf(ArmedKey key) {
  HeldReels h;
  const int order = static_cast<int>(key & 63);
  for (int reel = 1; reel <= kReels; ++reel) {
    h.stop[reel] = static_cast<int>((key >> (6 * reel)) & 63);
    h.order[reel] = h.stop[reel] != 0 ? order : 0;
  }
  return h;
}

// All paid games whose row order and reel-1 stop are given. Line wins that
// the first three reels settle are taken once for all stops of reels 4 and 5,
// those the first four settle once for all stops of reel 5, unless a scatter
// there could count.
void EnumeratePaid(const std::array<std::vector<int>, kReels + 1>& stops, int order, int s1,
                   Tally& tally) {
  const ReelTables& t = Tables();
  // The weight of one outcome settled by three reels: every pair of stops on reels 4 and 5.
  const std::int64_t rest = static_cast<std::int64_t>(stops[4].size()) * stops[5].size();
  // at holds the stop chosen on each reel so far, for the key; index 0 is unused.
  int at[kReels + 1] = {0, s1};
  const std::int8_t* r1 = t.rows[1][s1][order];
  const int sc1 = t.scatters[1][s1];
  for (int s2 : stops[2]) {
    at[2] = s2;
    const std::int8_t* r2 = t.rows[2][s2][order];
    const int sc2 = t.scatters[2][s2];
    for (int s3 : stops[3]) {
      at[3] = s3;
      const std::int8_t* r3 = t.rows[3][s3][order];
      const int sc3 = t.scatters[3][s3];
      int prefix[kLines];
      std::int16_t wins[kLines];
      bool settled = true;
      for (int line = 1; line <= kLines; ++line) {
        const auto& rows = kPayLineRows[line];
        // The three symbols the line shows, read as base-kSymbols digits. settled3 gives the win
        // when reels 1 to 3 decide it, and a negative value when later reels may change it.
        prefix[line - 1] = (r1[rows[1]] * kSymbols + r2[rows[2]]) * kSymbols + r3[rows[3]];
        wins[line - 1] = t.settled3[prefix[line - 1]];
        settled = settled && wins[line - 1] >= 0;
      }
      const bool pair = sc1 > 0 && sc2 > 0;
      // When reels 1, 2 and 3 all show a scatter, reel 4 may lengthen the run, so settled lines
      // are not enough for the shortcut. Without the pair the count is 0 and the key goes unused.
      if (settled && !(pair && sc3 > 0)) {
        tally.Add(wins, pair ? sc1 + sc2 : 0, rest, KeyOf(order, at, 2));
        continue;
      }
      std::int16_t all[kLines];
      for (int s4 : stops[4]) {
        at[4] = s4;
        const std::int8_t* r4 = t.rows[4][s4][order];
        const int sc4 = t.scatters[4][s4];
        // Scatters count along the run of reels from reel 1 that show one;
        // reel 5 counts only when reels 1 to 4 all do.
        int count = 0;
        int run = 0;
        // For example, scatters on reels 1, 2 and 3 but not on reel 4 give run 3 and a key holding
        // the stops of reels 1 to 3.
        if (pair) {
          count = sc1 + sc2;
          run = 2;
          if (sc3 > 0) {
            count += sc3;
            run = 3;
            if (sc4 > 0) {
              count += sc4;
              run = 4;
            }
          }
        }
        int prefix4[kLines];
        std::int16_t wins4[kLines];
        bool settled4 = true;
        for (int line = 1; line <= kLines; ++line) {
          prefix4[line - 1] = prefix[line - 1] * kSymbols + r4[kPayLineRows[line][4]];
          // Lines settled at reel 3 keep their win. The others are looked up with reel 4's symbol,
          // and stay negative when reel 5 still matters.
          wins4[line - 1] = wins[line - 1] >= 0 ? wins[line - 1] : t.settled4[prefix4[line - 1]];
          settled4 = settled4 && wins4[line - 1] >= 0;
        }
        // Reel 5 changes nothing: its stops are taken at once.
        if (settled4 && run < 4) {
          tally.Add(wins4, count, static_cast<std::int64_t>(stops[5].size()),
                    KeyOf(order, at, run));
          continue;
        }
        for (int s5 : stops[5]) {
          at[5] = s5;
          const std::int8_t* r5 = t.rows[5][s5][order];
          for (int line = 1; line <= kLines; ++line)
            all[line - 1] =
                wins4[line - 1] >= 0
                    ? wins4[line - 1]
                    : t.lineWin[prefix4[line - 1] * kSymbols + r5[kPayLineRows[line][5]]];
          // Reel 5's scatter counts only when reels 1 to 4 all show one; the held run then reaches
          // reel 5.
          const int sc5 = run == 4 ? t.scatters[5][s5] : 0;
          tally.Add(all, count + sc5, 1, KeyOf(order, at, sc5 > 0 ? 5 : run));
        }
      }
    }
  }
}

// The fraction is reduced to lowest terms; a zero numerator prints as 0.
std::string Fraction(std::int64_t num, std::int64_t den) {
  if (num == 0) return "0";
  const std::int64_t g = std::gcd(num, den);
  if (g > 1) {
    num /= g;
    den /= g;
  }
  return std::to_string(num) + " / " + std::to_string(den);
}

// The value is narrowed to double for snprintf, and the text must fit in 64 bytes.
std::string Format(const char* pattern, long double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, pattern, static_cast<double>(value));
  return buffer;
}

}  // namespace

// An empty stop list in the options means the reel's whole strip. whole records whether every reel
// is complete; the series solve and the contributions need this, since they cover the full strips
// on their own.
ParSheet ComputeParSheet(const ParOptions& o) {
  const auto begin = std::chrono::steady_clock::now();
  std::array<std::vector<int>, kReels + 1> stops = o.stops;
  bool whole = true;
  for (int reel = 1; reel <= kReels; ++reel) {
    if (stops[reel].empty())
      for (int stop = 1; stop <= kStripLengths[reel]; ++stop) stops[reel].push_back(stop);
    whole = whole && static_cast<int>(stops[reel].size()) == kStripLengths[reel];
  }
  // At least one thread is used, and the calling thread works as worker 0.
  const int threads = std::max(1, o.threads);

  // The paid games, a row order and a reel-1 stop at a time, on every thread.
  std::vector<Tally> tallies(threads);
  std::atomic<std::size_t> nextTask{0};
  // Task t is row order t / size + 1 with the reel-1 stop at index t % size. With 50 stops on reel
  // 1, task 123 is order 3 and the stop at index 23.
  const std::size_t tasks = 6 * stops[1].size();
  auto work = [&](int w) {
    for (std::size_t task; (task = nextTask.fetch_add(1)) < tasks;)
      EnumeratePaid(stops, static_cast<int>(task / stops[1].size()) + 1,
                    stops[1][task % stops[1].size()], tallies[w]);
  };
  std::vector<std::thread> workers;
  for (int w = 1; w < threads; ++w) workers.emplace_back(work, w);
  work(0);
  for (std::thread& w : workers) w.join();
  // Merging only after every join keeps the tallies unshared while the workers run.
  for (int w = 1; w < threads; ++w) tallies[0].Merge(tallies[w]);
  const Tally& tally = tallies[0];

  ParSheet par;
  par.base = tally.base;
  // n counts every enumerated outcome. All are equally likely, so weighted sums over n are
  // probabilities and means.
  const long double n = tally.base.outcomes;
  par.armedProbability = tally.base.armed / n;

  std::array<long double, 5> seriesWon{}, cross{}, seriesSquares{};
  long double seriesGames = 0;
  if (o.solveSeries && whole) {
    SeriesSolver solver;
    solver.SolveAll(threads);
    // Each distinct held-reel state is valued once and weighted by the outcomes that lead to it.
    for (const auto& [key, a] : tally.armed) {
      const SeriesValue v = solver.Value(HeldOf(key));
      seriesGames += a.outcomes * v.games;
      for (int i = 0; i < 5; ++i) {
        seriesWon[i] += a.outcomes * v.mean[i];
        // cross sums the paid win times the series mean under the same key. This is the expected
        // product used in the whole game's second moment.
        cross[i] += a.won[i] * v.mean[i];
        seriesSquares[i] += a.outcomes * v.secondMoment[i];
      }
    }
    par.seriesSolved = true;
    par.seriesStates = solver.States();
    par.freeGamesPerSeries = tally.base.armed > 0 ? seriesGames / tally.base.armed : 0;
  }

  for (int i = 0; i < 5; ++i) {
    ParLine& l = par.lines[i];
    const int lines = kLineCounts[i];
    l.lines = lines;
    l.baseRtp = tally.base.won[i] / (n * lines);
    l.scatterRtp = tally.base.scatterAwards / n;
    l.hitFrequency = tally.base.hits[i] / n;
    l.fiveSubstitutes = tally.base.fiveSubstitutes[i] / n;
    l.largestWin = tally.base.largestWin[i];
    l.largestWinProbability = tally.base.largestWinOutcomes[i] / n;
    const long double armed = tally.base.armed;
    if (armed > 0 && par.seriesSolved) {
      // The series figures are conditional on arming, so they divide by the armed weight rather
      // than by n.
      l.seriesMean = seriesWon[i] / armed;
      l.seriesSd = std::sqrt(
          std::max<long double>(seriesSquares[i] / armed - l.seriesMean * l.seriesMean, 0));
    }
    // Without a solved series, seriesWon and cross stay zero, so the total return equals the base
    // return.
    const long double mean = (tally.base.won[i] + seriesWon[i]) / n;
    l.totalRtp = mean / lines;
    // A whole game's win is the paid win P plus the series win S, so its second moment is E[P^2] +
    // 2E[PS] + E[S^2].
    const long double second = (tally.base.squares[i] + 2 * cross[i] + seriesSquares[i]) / n;
    l.sdGameWin = std::sqrt(std::max<long double>(second - mean * mean, 0));
  }
  if (whole) {
    par.contributions = ComputeContributions();
    // Largest share of the base return first; stable_sort keeps the order ComputeContributions
    // gives for equal shares.
    std::stable_sort(par.contributions.begin(), par.contributions.end(),
                     [](const Contribution& a, const Contribution& b) {
                       return a.pays * a.outcomes > b.pays * b.outcomes;
                     });
  }
  par.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  return par;
}

void PrintParSheet(std::ostream& out, const ParSheet& par) {
  const BaseTally& b = par.base;
  const std::int64_t n = b.outcomes;
  out << "Tindora par sheet\n\n";
  out << "Every outcome of a paid game is enumerated: 6 row orders x 50 x 50 x 28 x 28 x 28\n"
         "resting stops = "
      << n
      << " outcomes, all equally likely. Figures are per game at a bet of\n"
         "1 per line; a game on L lines stakes L credits.\n\n";

  out << "Counted scatters (the count the award and the free games use; 0 unless reels 1\n"
         "and 2 both show one, then the run of scatter reels from reel 1)\n";
  for (int c = 0; c <= 5; ++c)
    out << "  " << c << "  " << Format("%-12.10f", static_cast<long double>(b.scatterCounts[c]) / n)
        << "  " << Fraction(b.scatterCounts[c], n) << "\n";
  out << "\nFree games armed (2 or more counted scatters): "
      << Format("%.10f", par.armedProbability) << " = " << Fraction(b.armed, n) << ",\n"
      << "one in " << Format("%.2f", 1 / par.armedProbability) << " paid games.\n";
  if (par.seriesSolved) {
    out << "Free-game series: solved exactly as a Markov chain over " << par.seriesStates
        << " states (held reels\nwith their stops and row orders, games to go; the best "
           "scatter count is the held\nreels' count) plus the states with all five reels "
           "held. Each state's next game is\nenumerated in full and its wins summed in whole "
           "numbers; the recursion combines the\nsums in extended precision (64-bit "
           "mantissa). Free games per series: "
        << Format("%.6f", par.freeGamesPerSeries) << ".\n";
  } else {
    out << "Free-game series: not solved for this enumeration.\n";
  }

  char line[160];
  // Each row prints the name padded to 34 columns, then one 12-wide column per line count holding
  // value(l) times scale.
  auto row = [&](const char* name, const char* pattern, auto value, long double scale) {
    std::snprintf(line, sizeof line, "%-34s", name);
    out << line;
    for (const ParLine& l : par.lines) {
      std::snprintf(line, sizeof line, pattern, static_cast<double>(value(l) * scale));
      out << line;
    }
    out << "\n";
  };
  // Prints the line counts as column heads, 12 wide, so they sit over the row columns.
  auto header = [&](const char* name) {
    std::snprintf(line, sizeof line, "\n%-34s", name);
    out << line;
    for (const ParLine& l : par.lines) {
      std::snprintf(line, sizeof line, "%12d", l.lines);
      out << line;
    }
    out << "\n";
  };
  header("Lines played");
  row(
      "Base game return, %", "%12.4f", [](const ParLine& l) { return l.baseRtp; }, 100);
  row(
      "  of which scatter awards, %", "%12.4f", [](const ParLine& l) { return l.scatterRtp; }, 100);
  row(
      "Hit frequency, %", "%12.4f", [](const ParLine& l) { return l.hitFrequency; }, 100);
  row(
      "Series mean, credits", "%12.4f", [](const ParLine& l) { return l.seriesMean; }, 1);
  row(
      "Series standard deviation, credits", "%12.4f", [](const ParLine& l) { return l.seriesSd; },
      1);
  row(
      "Total return to player, %", "%12.4f", [](const ParLine& l) { return l.totalRtp; }, 100);
  row(
      "SD of a whole game's win, credits", "%12.4f", [](const ParLine& l) { return l.sdGameWin; },
      1);
  row(
      "SD per credit staked", "%12.4f", [](const ParLine& l) { return l.sdGameWin / l.lines; }, 1);
  row(
      "Volatility index (90%)", "%12.4f",
      [](const ParLine& l) { return 1.6448536269514722L * l.sdGameWin / l.lines; }, 1);

  out << "\nExact fractions of the paid game\n";
  for (int i = 0; i < 5; ++i) {
    const int lines = kLineCounts[i];
    out << "  " << lines << (lines == 1 ? " line:  " : " lines: ") << "base return "
        << Fraction(b.won[i], n * lines) << ", hit frequency " << Fraction(b.hits[i], n) << "\n";
  }
  out << "  scatter share of the base return: " << Fraction(b.scatterAwards, n) << "\n";

  if (!par.contributions.empty()) {
    std::int64_t total = 0;
    // Each share divides by the sum of pays times outcomes over every contribution.
    for (const Contribution& c : par.contributions) total += c.pays * c.outcomes;
    out << "\nWhere the base return comes from (largest share first; a line win's probability\n"
           "is per line, a scatter award's per paid game; pays are per credit bet on a line)\n";
    std::snprintf(line, sizeof line, "  %-8s %-22s %6s %14s %14s %10s\n", "Win", "", "Pays",
                  "Probability", "One in", "Share, %");
    out << line;
    for (const Contribution& c : par.contributions) {
      const std::string what = std::to_string(c.count) + " x " + SymbolName(c.symbol);
      const long double p = static_cast<long double>(c.outcomes) / n;
      std::snprintf(line, sizeof line, "  %-8s %-22s %6d %14.10f %14.2f %10.4f\n",
                    c.scatter ? "scatter" : "line", what.c_str(), c.pays, static_cast<double>(p),
                    static_cast<double>(1 / p),
                    100.0 * static_cast<double>(c.pays * c.outcomes) / static_cast<double>(total));
      out << line;
    }
    // Repeats the five-scatter and five-substitute rows as exact fractions of n.
    for (const Contribution& c : par.contributions)
      if (c.count == kReels && (c.scatter || c.symbol == kSubstitute))
        out << "  " << (c.scatter ? "five scatters: " : "five substitutes on a line: ")
            << Fraction(c.outcomes, n) << (c.scatter ? " per paid game" : " per line") << "\n";
  }

  header("Top awards, by lines played");
  row(
      "Five substitutes on a line, one in", "%12.0f",
      [](const ParLine& l) { return 1 / l.fiveSubstitutes; }, 1);
  row(
      "Largest paid-game win, credits", "%12.0f",
      [](const ParLine& l) { return static_cast<long double>(l.largestWin); }, 1);
  row(
      "  per credit staked", "%12.2f",
      [](const ParLine& l) { return static_cast<long double>(l.largestWin) / l.lines; }, 1);
  row(
      "  its probability, one in", "%12.0f",
      [](const ParLine& l) { return 1 / l.largestWinProbability; }, 1);

  out << "\nDefinitions\n"
         "  Base game return: the paid game's mean win over its stake.\n"
         "  Hit frequency: the share of paid games that win anything.\n"
         "  Series mean: the mean total win of the free games a paid game arms, given\n"
         "    that it arms them (held reels stay, new scatters renew the series).\n"
         "  Total return to player: (mean paid-game win + P(armed) x series mean) / stake.\n"
         "  Whole game: a paid game with every free game of the series it arms.\n"
         "  Volatility index: 1.645 x the standard deviation of a whole game's win per\n"
         "    credit staked (1.645 is the 90% one-sided normal quantile).\n"
         "  Where the base return comes from: each line win under the combination it is\n"
         "    paid for (the plain run from reel 1, or the symbol the substitute stands in\n"
         "    for when that pays more; equal wins count as the plain run), each scatter\n"
         "    award under its counted scatters. Share: pays x probability over the base\n"
         "    return; the same on any number of lines, since every line sees the same odds.\n"
         "  Five substitutes on a line: on any played line of a paid game.\n"
         "  Largest paid-game win: the most a paid game's lines and scatters pay at a\n"
         "    bet of 1, before any double-up and without the free games it may arm.\n"
         "\nThe double-up\n"
         "  The double-up does not change the return. Each gamble stakes the whole amount\n"
         "  on a fair bet: a colour pays 2 times the amount with probability 1/2, a suit 4\n"
         "  times with probability 1/4, so the amount expected after a gamble is the amount\n"
         "  before it (2 x 1/2 = 4 x 1/4 = 1). However many gambles are taken and whenever\n"
         "  the player stops, the expected amount stays the win; only its spread changes.\n";
}

void PrintParJson(std::ostream& out, const ParSheet& par) {
  JsonObject all;
  // One object per line count, keyed by the count as text. The armed probability and free games
  // per series do not depend on lines, so each object repeats them.
  for (const ParLine& l : par.lines) {
    JsonObject j;
    j.Add("base_rtp", static_cast<double>(l.baseRtp));
    j.Add("scatter_rtp", static_cast<double>(l.scatterRtp));
    j.Add("hit_frequency", static_cast<double>(l.hitFrequency));
    j.Add("armed_probability", static_cast<double>(par.armedProbability));
    j.Add("free_series_mean", static_cast<double>(l.seriesMean));
    j.Add("free_games_per_series", static_cast<double>(par.freeGamesPerSeries));
    j.Add("total_rtp", static_cast<double>(l.totalRtp));
    j.Add("sd_game_win", static_cast<double>(l.sdGameWin));
    j.Add("volatility_index", static_cast<double>(1.6448536269514722L * l.sdGameWin / l.lines));
    j.Add("five_substitutes_probability", static_cast<double>(l.fiveSubstitutes));
    j.Add("largest_paid_win", l.largestWin);
    j.Add("largest_paid_win_probability", static_cast<double>(l.largestWinProbability));
    all.Raw(std::to_string(l.lines), j.Text());
  }
  const long double n = par.base.outcomes;
  std::int64_t total = 0;
  for (const Contribution& c : par.contributions) total += c.pays * c.outcomes;
  // The list is built as JSON text, with contributions joined by commas, and added as a raw
  // member.
  std::string list;
  JsonObject top;
  for (const Contribution& c : par.contributions) {
    JsonObject j;
    j.Add("kind", std::string(c.scatter ? "scatter" : "line"));
    j.Add("symbol", c.symbol);
    j.Add("name", std::string(SymbolName(c.symbol)));
    j.Add("count", c.count);
    j.Add("pays", c.pays);
    // n is long double, so the division is done in extended precision before narrowing.
    j.Add("probability", static_cast<double>(c.outcomes / n));
    j.Add("rtp_share", static_cast<double>(static_cast<long double>(c.pays * c.outcomes) / total));
    list += (list.empty() ? "" : ",") + j.Text();
    if (c.count == kReels && c.scatter)
      top.Add("five_scatters", static_cast<double>(c.outcomes / n));
    if (c.count == kReels && !c.scatter && c.symbol == kSubstitute)
      top.Add("five_substitutes_on_a_line", static_cast<double>(c.outcomes / n));
  }
  // Without contributions, as in a partial enumeration, neither member is written.
  if (!par.contributions.empty()) {
    all.Raw("contributions", "[" + list + "]");
    all.Raw("top_awards", top.Text());
  }
  out << all.Text() << '\n';
}

}  // namespace tindora::sim
