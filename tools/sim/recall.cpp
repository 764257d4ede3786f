/*
 * Reads a store's history file, names on the error stream each line the history would leave out,
 * then prints the games it holds as a table or as JSON lines. ReadHistory yields the text or a
 * message, WarnLeftOut checks it line by line, and GameHistory parses the whole text once more for
 * printing.
 */
#include "tools/sim/recall.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iterator>

#include "tools/sim/simulation.h"
#include "ui/history_screen.h"

namespace tindora::sim {

namespace {

// Copies a played game into a GameRecord so that TraceObject can give it the same members as the
// simulation's trace.
GameRecord TraceRecord(const PlayedGame& g) {
  GameRecord r;
  r.free = g.free;
  r.start.linesPlayed = g.linesPlayed;
  r.start.betPerLine = g.betPerLine;
  r.start.rowOrder = g.rowOrder;
  r.start.holdFlags = g.held;
  r.start.holdRowOrders = g.holdOrders;
  r.start.bestScatterCount = g.bestBefore;
  r.stops = g.stops;
  r.evaluation.lineWins = g.lineWins;
  r.evaluation.scatterCount = g.scatters;
  r.evaluation.freeGamesAwarded = g.armed;
  r.end.freeGamesLeft = g.freeGamesLeft;
  r.win = g.win;
  return r;
}

}  // namespace

std::string RecallLine(const PlayedGame& g) {
  JsonObject j = TraceObject(g.number, TraceRecord(g));
  // Builds the gambles array by hand; a size above 1 means an element is already in, so a comma
  // goes before every later one.
  std::string gambles = "[";
  for (const GambleBet& b : g.gambles) {
    if (gambles.size() > 1) gambles += ",";
    gambles += JsonObject().Add("choice", b.choice).Add("card", b.card).Add("won", b.won).Text();
  }
  j.Raw("gamble", gambles + "]");
  j.Add("balance_before", g.balanceBefore);
  j.Add("balance_after", g.FinalBalance());
  return j.Text();
}

namespace {

// The history's text, or why it cannot be read.
struct HistoryText {
  std::string text;
  std::string error;
};

// Checks run in order: folder, file, not a folder, opens, reads; the first failure becomes the
// message. The error_code overloads report through ec instead of throwing.
HistoryText ReadHistory(const std::filesystem::path& store) {
  const std::filesystem::path file = store / kHistoryFileName;
  std::error_code ec;
  if (!std::filesystem::exists(store, ec)) return {{}, "there is no folder " + store.string()};
  if (!std::filesystem::exists(file, ec))
    return {{}, "there is no history in " + store.string() + " (no " + kHistoryFileName + ")"};
  if (std::filesystem::is_directory(file, ec))
    return {{}, "cannot read " + file.string() + ": it is a folder"};
  // Cleared so that strerror reports the open's own failure.
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) return {{}, "cannot read " + file.string() + ": " + std::strerror(errno)};
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Only badbit counts here as a read error.
  if (in.bad()) return {{}, "cannot read " + file.string()};
  return {std::move(text), {}};
}

// Names on `err` each line the history leaves out: a seal that does not
// match (torn or damaged), or a game whose values are out of range.
void WarnLeftOut(std::string_view text, const std::filesystem::path& file, std::ostream& err) {
  // Lines are numbered from 1, empty ones counted but skipped; a last line without a newline still
  // ends at the text's size.
  for (int number = 1; !text.empty(); ++number) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.empty()) continue;
    // Each line is unsealed alone with its newline restored; no records means the seal did not
    // match.
    const std::vector<std::string> records = UnsealRecords(std::string(line) + "\n");
    const char* why = nullptr;
    if (records.empty()) {
      why = "its checksum does not match";
    } else if (records[0].starts_with("game ")) {
      MemoryRecordLog one;
      one.text = std::string(line) + "\n";
      // The game line is parsed on its own through a one-line log; if no game comes out, its
      // values were rejected.
      if (GameHistory(one).Games().empty()) why = "a value is missing or out of range";
    } else if (!records[0].starts_with("gamble ")) {
      why = "it is neither a game nor a gamble";
    }
    if (why)
      err << "tindora-sim: " << file.string() << ", line " << number << ": " << why
          << "; left out\n";
  }
}

}  // namespace

int PrintRecall(std::ostream& out, std::ostream& err, const RecallOptions& o) {
  const HistoryText read = ReadHistory(o.store);
  if (!read.error.empty()) {
    err << "tindora-sim: " << read.error << "\n";
    return 1;
  }
  WarnLeftOut(read.text, o.store / kHistoryFileName, err);
  MemoryRecordLog log;
  log.text = read.text;
  const GameHistory history(log);
  const auto& games = history.Games();
  // A history with records but no game in them is not one to show.
  if (games.empty() && read.text.find_first_not_of(" \r\n\t") != std::string::npos) {
    err << "tindora-sim: no game in " << (o.store / kHistoryFileName).string()
        << " could be read\n";
    return 1;
  }
  std::size_t first = 0;
  // With 10 games and last 3, first is 7 and games 7 to 9 are shown; last equal to the count
  // leaves first at 0.
  if (o.last && static_cast<std::size_t>(*o.last) < games.size())
    first = games.size() - static_cast<std::size_t>(*o.last);
  if (o.last && static_cast<std::size_t>(*o.last) > games.size())
    err << "tindora-sim: the history holds " << games.size() << " games (it keeps the newest "
        << GameHistory::kKept << "); all of them are shown\n";
  // JSON output prints nothing at all for an empty history.
  if (!o.json && games.empty()) out << "No games recorded in " << o.store.string() << "\n";
  for (std::size_t i = first; i < games.size(); ++i) {
    const PlayedGame& g = games[i];
    if (o.json) {
      out << RecallLine(g) << "\n";
      continue;
    }
    out << GameHeading(g) << "\n";
    out << "  " << SeriesText(g) << "; row order " << g.rowOrder << ", stops";
    for (int reel = 1; reel <= kReels; ++reel)
      out << " " << g.stops[reel] << (g.held[reel] ? "(held)" : "");
    out << "\n  " << WinsText(g) << "\n";
    if (!g.gambles.empty()) out << "  " << GambleText(g) << "\n";
    out << "  Credits before " << g.balanceBefore << ", after " << g.FinalBalance() << "\n";
  }
  return 0;
}

}  // namespace tindora::sim
