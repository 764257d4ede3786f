/*
 * Keeps the played games as text records in a record log and as parsed PlayedGame values, and
 * writes and reads the journal of the game in flight. Each record is a kind word ("game", "gamble"
 * or "void") followed by space-separated key=value words. Add and AddGamble apply their record to
 * games_, which holds the newest kKept games, then hand it to Record, which appends it or queues
 * it in unwritten_ and tells pendingChanged. The log is replaced by KeptRecords at kRewriteAt
 * records, or once pending games beyond kKept were let go.
 */
#include "engine/game_history.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <type_traits>
#include <utility>

#include "engine/strips.h"

namespace tindora {

namespace {

// The log is rewritten with the kept games once it holds this many records.
constexpr std::size_t kRewriteAt = 3 * GameHistory::kKept;

// Joins values[first..last] with commas, each widened to int64 so bool flags print as 0 or 1;
// stops {_,3,7,1,12,5} over 1..5 give "3,7,1,12,5".
template <class Values>
std::string List(const Values& values, int first, int last) {
  std::string text;
  for (int i = first; i <= last; ++i) {
    if (i > first) text += ',';
    text += std::to_string(static_cast<std::int64_t>(values[i]));
  }
  return text;
}

using Fields = std::map<std::string_view, std::string_view>;

// Splits on single spaces and keeps each word holding '=' as key and value at its first '='; the
// leading kind word and empty words are dropped, and a repeated key keeps its last value. The
// views point into `record`: "game n=4 t=10" gives n→"4", t→"10".
Fields Split(std::string_view record) {
  Fields fields;
  while (!record.empty()) {
    const std::size_t end = record.find(' ');
    const std::string_view word = record.substr(0, end);
    const std::size_t eq = word.find('=');
    if (eq != std::string_view::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
    if (end == std::string_view::npos) break;
    record.remove_prefix(end + 1);
  }
  return fields;
}

// True only when the whole text is one decimal integer: "12x", "" and " 12" fail, and from_chars
// takes a leading '-' but not '+'.
bool Whole(std::string_view text, std::int64_t& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// A value that fits its field; a larger one is unreadable, never wrapped.
template <class T>
bool Fits(std::int64_t v) {
  if constexpr (std::is_same_v<T, bool>) {
    return v == 0 || v == 1;
  } else {
    return std::in_range<T>(v);
  }
}

// Reads a field into `out`; false when it is missing, not a whole number or
// beyond the field's range.
template <class T>
bool Read(const Fields& f, std::string_view key, T& out) {
  const auto it = f.find(key);
  std::int64_t v = 0;
  if (it == f.end() || !Whole(it->second, v) || !Fits<T>(v)) return false;
  out = static_cast<T>(v);
  return true;
}

template <class Values>
bool ReadList(const Fields& f, std::string_view key, Values& out, int first, int last) {
  const auto it = f.find(key);
  if (it == f.end()) return false;
  std::string_view text = it->second;
  for (int i = first; i <= last; ++i) {
    // The last element takes all remaining text, so "3,7,1,12,5,9" fails on "5,9"; a short list
    // fails when find gives npos, as "3,7" over 1..5 does at i=2. Earlier elements are already
    // written into `out`.
    const std::size_t end = i == last ? text.size() : text.find(',');
    std::int64_t v = 0;
    if (end == std::string_view::npos || !Whole(text.substr(0, end), v) ||
        !Fits<typename Values::value_type>(v))
      return false;
    out[i] = static_cast<typename Values::value_type>(v);
    text.remove_prefix(i == last ? text.size() : end + 1);
  }
  return true;
}

// Reels, orders and lines the screens and the evaluation can look up: a
// record changed by hand must not reach past a table.
bool Drawable(const PlayedGame& g) {
  const auto in = [](int v, int low, int high) { return v >= low && v <= high; };
  if (!in(g.rowOrder, 1, 6) || !in(g.linesPlayed, 1, kLines) || !in(g.betPerLine, 1, 1000))
    return false;
  // A held reel (held=1) needs an order of 1..6, while one not held may also have 0, because the
  // bool widens to int as the low bound.
  for (int reel = 1; reel <= kReels; ++reel)
    if (!in(g.stops[reel], 1, kStripLengths[reel]) || !in(g.holdOrders[reel], g.held[reel], 6))
      return false;
  for (int line = 1; line <= kLines; ++line)
    if (g.lineWins[line] < 0) return false;
  return g.win >= 0;
}

// The && chain stops at the first field that is missing or out of range; gambles are not read
// here, they come from their own records in Apply.
std::optional<PlayedGame> ParseGame(const Fields& f) {
  PlayedGame g;
  const bool ok =
      Read(f, "n", g.number) && Read(f, "t", g.time) && Read(f, "free", g.free) &&
      Read(f, "lines", g.linesPlayed) && Read(f, "bet", g.betPerLine) &&
      Read(f, "order", g.rowOrder) && ReadList(f, "stops", g.stops, 1, kReels) &&
      ReadList(f, "held", g.held, 1, kReels) && ReadList(f, "orders", g.holdOrders, 1, kReels) &&
      Read(f, "best", g.bestBefore) && ReadList(f, "wins", g.lineWins, 1, kLines) &&
      ReadList(f, "below", g.lineBelowScatter, 1, kLines) && Read(f, "scatters", g.scatters) &&
      Read(f, "armed", g.armed) && Read(f, "left", g.freeGamesLeft) && Read(f, "win", g.win) &&
      Read(f, "before", g.balanceBefore) && Read(f, "after", g.balanceAfter);
  if (!ok || !Drawable(g)) return std::nullopt;
  return g;
}

}  // namespace

EvaluationInput EvaluationInputOf(const PlayedGame& game) {
  EvaluationInput in;
  in.stops = game.stops;
  in.rowOrder = game.rowOrder;
  in.holdFlags = game.held;
  in.holdRowOrders = game.holdOrders;
  in.bestScatterCount = game.bestBefore;
  in.seriesRunning = game.free;
  in.linesPlayed = game.linesPlayed;
  in.betPerLine = game.betPerLine;
  return in;
}

// Written without the gambles, with bools as 0 and 1. Restore matches pending records against the
// log by exact text, so a game must always format the same way.
std::string FormatPlayedGame(const PlayedGame& g) {
  return "game n=" + std::to_string(g.number) + " t=" + std::to_string(g.time) +
         " free=" + std::to_string(g.free) + " lines=" + std::to_string(g.linesPlayed) +
         " bet=" + std::to_string(g.betPerLine) + " order=" + std::to_string(g.rowOrder) +
         " stops=" + List(g.stops, 1, kReels) + " held=" + List(g.held, 1, kReels) +
         " orders=" + List(g.holdOrders, 1, kReels) + " best=" + std::to_string(g.bestBefore) +
         " wins=" + List(g.lineWins, 1, kLines) + " below=" + List(g.lineBelowScatter, 1, kLines) +
         " scatters=" + std::to_string(g.scatters) + " armed=" + std::to_string(g.armed) +
         " left=" + std::to_string(g.freeGamesLeft) + " win=" + std::to_string(g.win) +
         " before=" + std::to_string(g.balanceBefore) + " after=" + std::to_string(g.balanceAfter);
}

// choice and card go in as they are and read back through Split only if they hold no space.
std::string FormatGambleBet(std::int64_t number, const GambleBet& bet) {
  return "gamble n=" + std::to_string(number) + " choice=" + bet.choice + " card=" + bet.card +
         " won=" + std::to_string(bet.won) + " after=" + std::to_string(bet.balanceAfter) +
         " k=" + std::to_string(bet.seq);
}

std::string FormatJournal(const GameJournal& j) {
  const SeriesState& s = j.series;
  return FormatPlayedGame(j.game) + " phase=" + (j.settled ? "settled" : "drawn") +
         " sleft=" + std::to_string(s.freeGamesLeft) + " swon=" + std::to_string(s.freeGamesWon) +
         " sprev=" + std::to_string(s.prevFreeGamesLeft) +
         " sbest=" + std::to_string(s.bestScatterCount) + " sheld=" + List(s.holdFlags, 1, kReels) +
         " sorders=" + List(s.holdRowOrders, 1, kReels) + " swait=" + std::to_string(s.waiting);
}

std::optional<GameJournal> ParseJournal(std::string_view text) {
  if (!text.starts_with("game ")) return std::nullopt;
  const Fields f = Split(text);
  GameJournal j;
  auto game = ParseGame(f);
  const auto phase = f.find("phase");
  SeriesState& s = j.series;
  if (!game || phase == f.end() || (phase->second != "drawn" && phase->second != "settled") ||
      !Read(f, "sleft", s.freeGamesLeft) || !Read(f, "swon", s.freeGamesWon) ||
      !Read(f, "sprev", s.prevFreeGamesLeft) || !Read(f, "sbest", s.bestScatterCount) ||
      !ReadList(f, "sheld", s.holdFlags, 1, kReels) ||
      !ReadList(f, "sorders", s.holdRowOrders, 1, kReels) || !Read(f, "swait", s.waiting))
    return std::nullopt;
  for (int reel = 1; reel <= kReels; ++reel)
    if (s.holdRowOrders[reel] < s.holdFlags[reel] || s.holdRowOrders[reel] > 6) return std::nullopt;
  j.game = std::move(*game);
  j.settled = phase->second == "settled";
  return j;
}

// Reads only phase, free, lines and bet, so it works where ParseJournal fails on another field.
// Settled gives 0, free=1 gives 0; drawn with free=0, lines=9, bet=20 gives 180.
std::optional<std::int64_t> JournalStake(std::string_view text) {
  const Fields f = Split(text);
  const auto phase = f.find("phase");
  if (!text.starts_with("game ") || phase == f.end()) return std::nullopt;
  if (phase->second == "settled") return 0;
  std::int64_t free = 0, lines = 0, bet = 0, stake = 0;
  if (phase->second != "drawn" || !Read(f, "free", free)) return std::nullopt;
  if (free == 1) return 0;
  if (free != 0 || !Read(f, "lines", lines) || !Read(f, "bet", bet) || lines < 1 ||
      lines > kLines || bet < 1 || bet > 1000 || __builtin_mul_overflow(lines, bet, &stake))
    return std::nullopt;
  return stake;
}

// Recorded but not applied: games_ does not change, Apply skips this record on reload, and a
// rewrite from KeptRecords leaves it out.
void GameHistory::AddVoided(std::int64_t number, std::int64_t stake) {
  Record("void n=" + std::to_string(number) + " stake=" + std::to_string(stake));
}

bool GameHistory::Flush() {
  const bool changed = FlushRecords();
  if (changed && pendingChanged) pendingChanged(unwritten_);
  return unwritten_.empty();
}

// Whether any pending record was written.
bool GameHistory::FlushRecords() {
  if (unwritten_.empty()) return false;
  // The game and gamble records waiting here were applied to games_ before they were queued, so
  // KeptRecords covers them and a successful rewrite empties the queue; a failed one changes
  // nothing.
  if (rewriteDue_) {
    const std::vector<std::string> kept = KeptRecords();
    if (!log_->Rewrite(kept)) return false;
    records_ = kept.size();
    unwritten_.clear();
    rewriteDue_ = false;
    return true;
  }
  std::size_t written = 0;
  while (written < unwritten_.size() && log_->Append(unwritten_[written])) ++written;
  records_ += written;
  unwritten_.erase(unwritten_.begin(), unwritten_.begin() + static_cast<std::ptrdiff_t>(written));
  return written > 0;
}

void GameHistory::Bound() {
  std::size_t games = 0;
  // Counts game records only, newest first; at the 101st game from the end it erases that record
  // and all older ones (it.base() points just past it) and marks the log for a rewrite.
  for (auto it = unwritten_.rbegin(); it != unwritten_.rend(); ++it) {
    if (!it->starts_with("game ") || ++games <= kKept) continue;
    unwritten_.erase(unwritten_.begin(), it.base());
    rewriteDue_ = true;
    return;
  }
}

// A record the log cannot take now waits, in order, for the next write.
void GameHistory::Record(const std::string& record) {
  const bool nonePending = unwritten_.empty();
  unwritten_.push_back(record);
  FlushRecords();
  // Trim runs only with nothing pending, so a rewrite cannot write a queued record that would
  // later be appended again.
  if (unwritten_.empty()) Trim();
  Bound();
  if (!(nonePending && unwritten_.empty()) && pendingChanged) pendingChanged(unwritten_);
}

void GameHistory::Restore(std::vector<std::string> records) {
  if (records.empty()) return;
  const std::vector<std::string> logged = log_->Records();
  std::size_t games = 0;
  for (const std::string& record : records) {
    if (std::find(logged.begin(), logged.end(), record) != logged.end()) continue;
    games += record.starts_with("game ");
    // Applied before queueing so games_ and KeptRecords include it if the flush below rewrites.
    Apply(record);
    unwritten_.push_back(record);
  }
  // A full hundred may follow games let go: the log is made of the games kept.
  rewriteDue_ = rewriteDue_ || games >= kKept;
  Bound();
  FlushRecords();
  if (unwritten_.empty()) Trim();
  if (pendingChanged) pendingChanged(unwritten_);
}

std::int64_t GameHistory::NewestNumber() const {
  std::int64_t newest = 0;
  for (const PlayedGame& g : games_) newest = std::max(newest, g.number);
  return newest;
}

// Any records still pending for the former log are dropped. Applying the log's records in order
// keeps only the newest kKept games and attaches each gamble to the game before it.
void GameHistory::Use(RecordLog& log) {
  log_ = &log;
  games_.clear();
  unwritten_.clear();
  rewriteDue_ = false;
  const std::vector<std::string> records = log.Records();
  records_ = records.size();
  for (const std::string& r : records) Apply(r);
  // A log beyond its bound keeps only its games.
  if (log.Oversized()) Trim(true);
}

void GameHistory::Apply(std::string_view record) {
  const Fields f = Split(record);
  if (record.starts_with("game ")) {
    if (auto game = ParseGame(f)) {
      games_.push_back(std::move(*game));
      if (games_.size() > kKept) games_.pop_front();
    }
    return;
  }
  // A gamble attaches only to the newest game with its number, e.g. "gamble n=42 choice=red
  // card=hearts won=1 after=500 k=2" when game 42 is newest; a void record is ignored.
  if (!record.starts_with("gamble ") || games_.empty()) return;
  std::int64_t number = 0;
  GambleBet bet;
  const auto choice = f.find("choice"), card = f.find("card");
  if (!Read(f, "n", number) || !Read(f, "won", bet.won) || !Read(f, "after", bet.balanceAfter) ||
      choice == f.end() || card == f.end() || number != games_.back().number)
    return;
  Read(f, "k", bet.seq);
  bet.choice = choice->second;
  bet.card = card->second;
  games_.back().gambles.push_back(bet);
}

bool GameHistory::Holds(std::int64_t number) const {
  return std::any_of(games_.begin(), games_.end(),
                     [&](const PlayedGame& g) { return g.number == number; });
}

void GameHistory::Add(const PlayedGame& game) {
  if (Holds(game.number)) return;
  const std::string record = FormatPlayedGame(game);
  Apply(record);
  Record(record);
}

void GameHistory::AddGamble(const GambleBet& bet) {
  if (games_.empty()) return;
  const std::vector<GambleBet>& made = games_.back().gambles;
  // A bet whose place is not above every place already recorded on the newest game is dropped:
  // with bets 1 and 2 recorded, another 2 is refused and 3 taken; place 0 is always taken.
  if (bet.seq != 0 &&
      std::any_of(made.begin(), made.end(), [&](const GambleBet& b) { return b.seq >= bet.seq; }))
    return;
  const std::string record = FormatGambleBet(games_.back().number, bet);
  Apply(record);
  Record(record);
}

// The log grows by appends, each on disk at once; now and then it is
// replaced in one step by the games kept, so it stays small.
void GameHistory::Trim(bool force) {
  // With kKept at 100 the rewrite comes at 300 records; if it fails records_ stays, so the next
  // Record tries again.
  if (records_ < kRewriteAt && !force) return;
  const std::vector<std::string> records = KeptRecords();
  if (log_->Rewrite(records)) records_ = records.size();
}

std::vector<std::string> GameHistory::KeptRecords() const {
  std::vector<std::string> records;
  // Each game is followed by its gambles, so applying these records in order attaches them again.
  for (const PlayedGame& g : games_) {
    PlayedGame bare = g;
    bare.gambles.clear();
    records.push_back(FormatPlayedGame(bare));
    for (const GambleBet& bet : g.gambles) records.push_back(FormatGambleBet(g.number, bet));
  }
  return records;
}

}  // namespace tindora
