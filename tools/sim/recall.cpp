#include "tools/sim/recall.h"

#include <iomanip>

#include "tools/sim/simulation.h"
#include "ui/history_screen.h"

namespace tindora::sim {

namespace {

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
  std::string gambles = "[";
  for (const GambleBet& b : g.gambles) {
    if (gambles.size() > 1) gambles += ",";
    gambles += JsonObject().Add("choice", b.choice).Add("card", b.card).Add("won", b.won).Text();
  }
  j.Raw("gamble", gambles + "]");
  j.Add("balance_after", g.FinalBalance());
  return j.Text();
}

std::int64_t PrintRecall(std::ostream& out, const RecallOptions& o) {
  FileRecordLog log(o.store / kHistoryFileName);
  const GameHistory history(log);
  const auto& games = history.Games();
  std::size_t first = 0;
  if (o.last && static_cast<std::size_t>(*o.last) < games.size())
    first = games.size() - static_cast<std::size_t>(*o.last);
  if (!o.json && first == games.size()) out << "No games recorded in " << o.store.string() << "\n";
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
  return static_cast<std::int64_t>(games.size() - first);
}

}  // namespace tindora::sim
