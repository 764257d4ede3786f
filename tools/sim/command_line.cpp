/*
 * Turns the tool's argument list into one of five commands and runs it. RunTool answers help and
 * version requests first, then Parse checks the command and each option against per-command tables
 * and fills an Arguments, whose Whole, OneOf and Seed read and range-check the values only when a
 * command asks for them. Each command function reads its options, runs the matching engine
 * routine, prints text or JSON to `out`, and checks any file it writes through Closed. Bad
 * arguments throw BadArguments, which RunTool turns into exit status 2 with the usage text; failed
 * runs give 1.
 */
#include "tools/sim/command_line.h"

#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "tools/sim/autoplay.h"
#include "tools/sim/par_sheet.h"
#include "tools/sim/progress.h"
#include "tools/sim/recall.h"
#include "tools/sim/session.h"
#include "tools/sim/simulation.h"

namespace tindora::sim {

namespace {

// Printed for help requests and after every bad-argument message.
constexpr const char* kUsage =
    "Usage: tindora-sim COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  par [--json] [--threads T]\n"
    "      The exact par sheet for 1, 3, 5, 7 and 9 lines at bet 1: every outcome of a\n"
    "      paid game enumerated, the free-game series solved exactly; where the return\n"
    "      comes from, the top awards and the largest win of a paid game.\n"
    "  simulate --games N --lines L --bet B --seed S [--threads T]\n"
    "           [--gamble never|colour|suit] [--json] [--trace FILE] [--svg FILE]\n"
    "      Monte Carlo of whole games (a paid game, its double-up, its free games).\n"
    "      --trace writes one JSON line per game played (one thread, the engine's\n"
    "      own evaluation); --svg draws the win distribution.\n"
    "  session --bankroll C --lines L --bet B --games N --sessions K --seed S\n"
    "          [--gamble never|colour|suit] [--threads T] [--json] [--svg FILE]\n"
    "          [--max-loss C] [--stop-win C]\n"
    "      K sessions that each start with C credits and play up to N paid games\n"
    "      (their double-ups and free games included), stopping when the balance\n"
    "      cannot pay the stake: the risk of ruin, the games played, the final\n"
    "      balance; --svg draws the share of sessions still playing. --max-loss\n"
    "      and --stop-win are auto play's limits: a session also stops once its\n"
    "      stakes less its wins reach C, or after a whole game that wins C or more.\n"
    "  autoplay --games N --lines L --bet B --seed S --store DIR [--write-through]\n"
    "           [--max-loss C] [--stop-win C]\n"
    "      N paid games of the real game, headless, under auto play, with its\n"
    "      settings store in DIR; prints the meters and checks that they balance.\n"
    "      --max-loss and --stop-win are the limits a player sets on auto play:\n"
    "      it stops once its stakes less its wins reach C, or after a paid game\n"
    "      that won C or more with its free games; the output says what stopped it.\n"
    "      It takes DIR's lock as the game does (and refuses while the game runs\n"
    "      there). The account's bookings and the games' history are written at\n"
    "      checkpoints: every second, every 10,000 games and at the end, each a\n"
    "      complete, balanced record, the store before the history; a kill loses\n"
    "      at most the games since the last. --write-through writes every booking\n"
    "      and every game at once, as the game does. Either way no write is\n"
    "      flushed to the disk: a power cut may lose the last.\n"
    "  recall --store DIR [--last N] [--json]\n"
    "      The games in the history of the store in DIR, oldest first: a table, or\n"
    "      with --json one line per game with the members of the trace, \"gamble\"\n"
    "      (each bet's choice, card and whether it won), \"balance_before\" and\n"
    "      \"balance_after\". A missing folder or history, or one that cannot be\n"
    "      read, is an error; a record left out for its checksum or its range is\n"
    "      named on standard error. The history keeps the newest 100 games.\n"
    "\n"
    "Lines are 1, 3, 5, 7 or 9; bets 1, 2, 5, 10 or 20. Defaults: --threads 2,\n"
    "--gamble never. --help shows this text, --version the version.\n"
    "\n"
    "Double-up (--gamble): never takes it; colour and suit take it after every\n"
    "win of a paid game that arms no free games and stake the whole amount each\n"
    "time, on the colour (x2 at even odds) or on the suit (x4 at one in four),\n"
    "until a gamble is lost or five are won.\n"
    "\n"
    "Seeds: autoplay plays the real game on the program's own generator, so it\n"
    "replays the games of `tindora --seed S` under auto play. simulate and session\n"
    "draw only what decides a game, from streams of their own, and do not replay\n"
    "the program's games; a seed replays their own runs (simulate at the same\n"
    "--threads, session at any).\n";

// Thrown while parsing or reading options; RunTool catches it, prints the message and the usage,
// and exits with 2.
class BadArguments {
 public:
  explicit BadArguments(std::string text) : message(std::move(text)) {}
  std::string message;
};

// Option names are kept without their leading "--"; values holds options that took a value, flags
// the switches that take none, and Parse admits each name at most once.
struct Arguments {
  std::string command;
  std::map<std::string, std::string> values;
  std::set<std::string> flags;

  bool Has(const std::string& name) const { return values.count(name) > 0; }

  // A missing option gives the fallback, or an error when there is none. Present text must parse
  // whole as a signed integer within [low, high]: "12x" fails because parsing stops at 'x', an
  // empty value fails in from_chars, and "--threads 0" fails against a low of 1.
  std::int64_t Whole(const std::string& name, std::optional<std::int64_t> fallback,
                     std::int64_t low, std::int64_t high) const {
    auto it = values.find(name);
    if (it == values.end()) {
      if (!fallback) throw BadArguments("--" + name + " is required");
      return *fallback;
    }
    std::int64_t v = 0;
    const std::string& text = it->second;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high)
      throw BadArguments("--" + name + " takes a whole number from " + std::to_string(low) +
                         " to " + std::to_string(high) + ", not \"" + text + "\"");
    return v;
  }

  int OneOf(const std::string& name, std::initializer_list<int> allowed) const {
    const std::int64_t v = Whole(name, std::nullopt, 0, 1000);
    for (int a : allowed)
      if (a == v) return a;
    std::string list;
    for (int a : allowed) list += (list.empty() ? "" : ", ") + std::to_string(a);
    throw BadArguments("--" + name + " must be one of " + list + ", not " + std::to_string(v));
  }

  // Read apart from Whole because a seed spans the whole unsigned 64-bit range, which an int64
  // cannot hold; a minus sign fails to parse.
  std::uint64_t Seed() const {
    auto it = values.find("seed");
    if (it == values.end()) throw BadArguments("--seed is required");
    std::uint64_t v = 0;
    const std::string& text = it->second;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
      throw BadArguments("--seed takes a whole number from 0 to 18446744073709551615, not \"" +
                         text + "\"");
    return v;
  }
};

// The first argument names the command and every later one must start with "--". A flag stands
// alone; an option takes the next argument as its value whatever it looks like, so "simulate
// --games --lines" sets games to "--lines" and then fails when games is read.
Arguments Parse(const std::vector<std::string>& args) {
  static const std::map<std::string, std::set<std::string>> kOptions = {
      {"par", {"threads"}},
      {"simulate", {"games", "lines", "bet", "seed", "threads", "gamble", "trace", "svg"}},
      {"session",
       {"bankroll", "games", "lines", "bet", "seed", "sessions", "threads", "gamble", "svg", "max-loss",
        "stop-win"}},
      {"autoplay", {"games", "lines", "bet", "seed", "store", "max-loss", "stop-win"}},
      {"recall", {"store", "last"}},
  };
  static const std::map<std::string, std::set<std::string>> kFlags = {
      {"par", {"json"}},
      {"simulate", {"json"}},
      {"session", {"json"}},
      {"autoplay", {"write-through"}},
      {"recall", {"json"}}};
  Arguments a;
  if (args.empty()) throw BadArguments("no command given");
  a.command = args[0];
  if (!kOptions.count(a.command)) throw BadArguments("unknown command \"" + a.command + "\"");
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) throw BadArguments("unexpected argument \"" + arg + "\"");
    const std::string name = arg.substr(2);
    // Both tables list the same five commands, so at() cannot throw once the command was found in
    // kOptions.
    if (kFlags.at(a.command).count(name)) {
      a.flags.insert(name);
    } else if (kOptions.at(a.command).count(name)) {
      if (i + 1 >= args.size()) throw BadArguments(arg + " needs a value");
      if (a.values.count(name)) throw BadArguments(arg + " given twice");
      a.values[name] = args[++i];
    } else {
      throw BadArguments("unknown option " + arg + " for " + a.command);
    }
  }
  return a;
}

// Upper bound for --games and --last.
constexpr std::int64_t kMaxGames = 1'000'000'000'000;

int Par(const Arguments& a, std::ostream& out) {
  ParOptions o;
  o.threads = static_cast<int>(a.Whole("threads", 2, 1, 256));
  const ParSheet par = ComputeParSheet(o);
  if (a.flags.count("json")) {
    PrintParJson(out, par);
  } else {
    PrintParSheet(out, par);
  }
  return 0;
}

// What a session of games needs: how many, on which lines, at which bet,
// from which seed.
template <class Options>
void ReadSession(const Arguments& a, Options& o) {
  // All four are required; the games count runs from 1 to kMaxGames.
  o.games = a.Whole("games", std::nullopt, 1, kMaxGames);
  o.lines = a.OneOf("lines", {1, 3, 5, 7, 9});
  o.bet = a.OneOf("bet", {1, 2, 5, 10, 20});
  o.seed = a.Seed();
}

// No --gamble means never; otherwise the text must equal the name that GamblePolicyName gives one
// of the three policies.
GamblePolicy ReadGamble(const Arguments& a) {
  if (!a.Has("gamble")) return GamblePolicy::kNever;
  const std::string& g = a.values.at("gamble");
  for (GamblePolicy p : {GamblePolicy::kNever, GamblePolicy::kColour, GamblePolicy::kSuit})
    if (g == GamblePolicyName(p)) return p;
  throw BadArguments("--gamble must be never, colour or suit, not \"" + g + "\"");
}

// A file is written only when every byte reached it: the stream is closed
// (which writes out what it still buffers) and checked after the close.
bool Closed(std::ofstream& file, const std::string& path, std::ostream& err) {
  file.close();
  if (file) return true;
  err << "tindora-sim: cannot write " << path << "\n";
  return false;
}

// Without --svg there is nothing to write, which counts as success. The writer runs even when the
// file failed to open, and Closed then reports the failure.
template <class Options, class Result, class Write>
bool WriteSvg(const Arguments& a, const Options& o, const Result& r, Write write,
              std::ostream& err) {
  if (!a.Has("svg")) return true;
  const std::string& path = a.values.at("svg");
  std::ofstream svg(path);
  write(svg, o, r);
  return Closed(svg, path, err);
}

int Simulate(const Arguments& a, std::ostream& out, std::ostream& err, bool showProgress) {
  SimulationOptions o;
  ReadSession(a, o);
  o.threads = static_cast<int>(a.Whole("threads", 2, 1, 256));
  o.gamble = ReadGamble(a);
  // The trace is opened before any game is played, so a path that cannot be written stops the run
  // at once with status 1.
  std::ofstream trace;
  if (a.Has("trace")) {
    trace.open(a.values.at("trace"));
    if (!trace) {
      err << "tindora-sim: cannot write the trace to " << a.values.at("trace") << "\n";
      return 1;
    }
    o.trace = &trace;
  }
  ProgressBar bar(err, "games", o.games, showProgress);
  // The bar is fed only when progress is shown; the lambda refers to `bar`, which outlives the
  // Simulate call.
  if (showProgress) o.progress = [&](std::int64_t done) { bar.Update(done); };
  const SimulationResult r = Simulate(o);
  if (a.flags.count("json")) {
    PrintSimulationJson(out, o, r);
  } else {
    PrintSimulation(out, o, r);
  }
  // Both files are finished before the status is combined, so a failed picture still lets the
  // trace be closed and checked.
  const bool svgWritten = WriteSvg(a, o, r, WriteDistributionSvg, err);
  // A run without --trace counts as written.
  const bool traceWritten = !o.trace || Closed(trace, a.values.at("trace"), err);
  return svgWritten && traceWritten ? 0 : 1;
}

int Session(const Arguments& a, std::ostream& out, std::ostream& err, bool showProgress) {
  SessionOptions o;
  ReadSession(a, o);
  // The bankroll may be 0; the session count must be at least 1.
  o.bankroll = a.Whole("bankroll", std::nullopt, 0, 1'000'000'000'000'000);
  o.sessions = a.Whole("sessions", std::nullopt, 1, 10'000'000);
  o.threads = static_cast<int>(a.Whole("threads", 2, 1, 256));
  o.gamble = ReadGamble(a);
  // Auto play's limits default to 0, which the options treat as off.
  o.maxLoss = a.Whole("max-loss", 0, 0, 1'000'000'000'000'000);
  o.stopWin = a.Whole("stop-win", 0, 0, 1'000'000'000'000'000);
  ProgressBar bar(err, "sessions", o.sessions, showProgress);
  if (showProgress) o.progress = [&](std::int64_t done) { bar.Update(done); };
  const SessionResult r = PlaySessions(o);
  if (a.flags.count("json")) {
    PrintSessionsJson(out, o, r);
  } else {
    PrintSessions(out, o, r);
  }
  return WriteSvg(a, o, r, WriteSurvivalSvg, err) ? 0 : 1;
}

// The folder of a store: given, not empty, and not a file.
std::filesystem::path StoreFolder(const Arguments& a) {
  // A store folder that does not exist yet passes here. If the existence check itself fails, the
  // error code makes it read as missing, so the path is not refused.
  if (!a.Has("store")) throw BadArguments("--store is required");
  const std::filesystem::path store = a.values.at("store");
  if (store.empty()) throw BadArguments("--store needs a folder, not an empty name");
  std::error_code ec;
  if (std::filesystem::exists(store, ec) && !std::filesystem::is_directory(store, ec))
    throw BadArguments("--store must be a folder: " + store.string());
  return store;
}

int Autoplay(const Arguments& a, std::ostream& out, std::ostream& err, bool showProgress) {
  AutoplayOptions o;
  ReadSession(a, o);
  o.store = StoreFolder(a);
  // Present means every booking is written at once; absent means the writes are grouped at
  // checkpoints.
  o.writeThrough = a.flags.count("write-through") > 0;
  o.maxLoss = a.Whole("max-loss", 0, 0, 1'000'000'000'000'000);
  o.stopWin = a.Whole("stop-win", 0, 0, 1'000'000'000'000'000);
  // The warning sink holds a reference to `err`, which stays valid for the whole RunAutoplay call.
  o.warn = [&err](const std::string& line) { err << "tindora-sim: " << line << "\n"; };
  ProgressBar bar(err, "paid games", o.games, showProgress);
  if (showProgress) o.progress = [&](std::int64_t done) { bar.Update(done); };
  const AutoplayResult r = RunAutoplay(o);
  // A refusal means the folder's lock was not taken and no game ran, so nothing goes to `out`.
  if (!r.refusal.empty()) {
    err << "tindora-sim: " << r.refusal << "; nothing was played\n";
    return 1;
  }
  PrintAutoplay(out, o, r);
  // The store's write error is added only when one was recorded.
  if (!r.stored)
    err << "tindora-sim: cannot write the settings store in " << o.store.string()
        << (r.writeError.empty() ? "" : ": " + r.writeError) << "\n";
  // Success needs all three: every game settled, the final values stored, and CredIn - CredOut -
  // CredPlayed + CredWon equal to 0.
  return r.finished && r.stored && r.Balance() == 0 ? 0 : 1;
}

int Recall(const Arguments& a, std::ostream& out, std::ostream& err) {
  RecallOptions o;
  o.store = StoreFolder(a);
  // Without --last the RecallOptions default stands.
  if (a.Has("last")) o.last = a.Whole("last", std::nullopt, 1, kMaxGames);
  o.json = a.flags.count("json") > 0;
  return PrintRecall(out, err, o);
}

}  // namespace

// Parsing happens only after the scan for help and version, so those words win anywhere, even as
// an option's value: "simulate --trace --help" prints the usage and exits with 0.
int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            bool showProgress) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h" || arg == "help") {
      out << kUsage;
      return 0;
    }
    if (arg == "--version") {
      out << "tindora-sim " << TINDORA_VERSION << "\n";
      return 0;
    }
  }
  try {
    const Arguments a = Parse(args);
    int status = 0;
    if (a.command == "par") {
      status = Par(a, out);
    } else if (a.command == "simulate") {
      status = Simulate(a, out, err, showProgress);
    } else if (a.command == "session") {
      status = Session(a, out, err, showProgress);
    } else if (a.command == "recall") {
      status = Recall(a, out, err);
    } else {
      // Parse admits only the five commands, so what is left here is autoplay.
      status = Autoplay(a, out, err, showProgress);
    }
    // A command can succeed and still leave its output unwritten, for example to a full disk; the
    // flush check turns that into status 1.
    if (!out.flush()) {
      err << "tindora-sim: cannot write the output\n";
      return 1;
    }
    return status;
  } catch (const BadArguments& bad) {
    err << "tindora-sim: " << bad.message << "\n\n" << kUsage;
    return 2;
  } catch (const std::filesystem::filesystem_error& e) {
    err << "tindora-sim: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace tindora::sim
