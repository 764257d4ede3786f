#pragma once
// The games played, kept to settle a dispute: every paid and free game with
// its reels at rest, its wins and the gambles on its win, the newest
// hundred at least, in a record log in the settings folder.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/free_game_series.h"
#include "engine/scoring.h"
#include "platform/record_log.h"

namespace tindora {

// One bet of the gamble: "red", "black", "hearts", "diamonds", "spades" or
// "clubs"; the suit drawn; whether it won.
struct GambleBet {
  std::string choice;
  std::string card;
  bool won = false;
  std::int64_t balanceAfter = 0;  // what the player held after the bet
  int seq = 0;                    // the bet's place in its gamble, 1..5
  friend bool operator==(const GambleBet&, const GambleBet&) = default;
};

struct PlayedGame {
  std::int64_t number = 0;  // GamesPlayed with this game counted
  std::int32_t time = 0;    // seconds since midnight at its start
  bool free = false;
  std::int16_t linesPlayed = 1;
  std::int16_t betPerLine = 1;
  std::int16_t rowOrder = 1;
  ReelValues stops{};           // the resting stops
  ReelFlags held{};             // held before the game: these reels did not spin
  ReelValues holdOrders{};      // the order each held reel rests under, 0 if not held
  std::int16_t bestBefore = 0;  // the series' best scatter count before the game
  std::array<std::int16_t, kLines + 1> lineWins{};  // per credit bet, lines 1..9
  std::array<bool, kLines + 1> lineBelowScatter{};  // no win line drawn
  std::int16_t scatters = 0;
  bool armed = false;               // free games won or renewed
  std::int16_t freeGamesLeft = -1;  // after the game
  std::int64_t win = 0;
  std::vector<GambleBet> gambles;
  // What the player held, the balance and the uncollected win: before the
  // stake, and after the game was settled.
  std::int64_t balanceBefore = 0;
  std::int64_t balanceAfter = 0;

  // What the player held after the game and its gambles.
  std::int64_t FinalBalance() const {
    return gambles.empty() ? balanceAfter : gambles.back().balanceAfter;
  }
  friend bool operator==(const PlayedGame&, const PlayedGame&) = default;
};

// The evaluation's view of a recorded game, to re-evaluate it.
EvaluationInput EvaluationInputOf(const PlayedGame& game);

// The record of a game and of a gamble bet on the newest game, as the log
// holds them; nullopt for text that is neither.
std::string FormatPlayedGame(const PlayedGame& game);
std::string FormatGambleBet(std::int64_t number, const GambleBet& bet);

// The history's file in the settings folder, beside "Tindora.ini".
inline constexpr const char* kHistoryFileName = "Tindora.history";  // one of kMeterFiles

// The journal of the game in flight, written with the account's bookings:
// drawn (with the stake, before the reels move: the game's outcome and the
// series as it stood at the request) or settled (with the win: the whole
// game and the series after it). The game's number is the account's.
struct GameJournal {
  bool settled = false;
  PlayedGame game;
  SeriesState series;
  friend bool operator==(const GameJournal&, const GameJournal&) = default;
};

std::string FormatJournal(const GameJournal& journal);
std::optional<GameJournal> ParseJournal(std::string_view text);
// The stake a journal that cannot be read as a whole booked: a drawn paid
// game's lines times its bet, 0 for a free or settled one; nullopt when
// even that cannot be read.
std::optional<std::int64_t> JournalStake(std::string_view text);

class GameHistory {
 public:
  static constexpr std::size_t kKept = 100;

  explicit GameHistory(RecordLog& log) { Use(log); }
  // Reads the games from another log and records into it from now on.
  void Use(RecordLog& log);

  // Adds a game, or nothing when its number is recorded already (a restart
  // may tell the same game again).
  void Add(const PlayedGame& game);
  // A gamble bet on the newest game; nothing when its place is taken.
  void AddGamble(const GambleBet& bet);
  // A game voided at start (its journal could not be read): its number and
  // the stake handed back, as a record of its own ("void n=... stake=...").
  void AddVoided(std::int64_t number, std::int64_t stake);
  bool Holds(std::int64_t number) const;

  // Oldest first, at most kKept.
  const std::deque<PlayedGame>& Games() const { return games_; }

  // The newest game's number, 0 with none.
  std::int64_t NewestNumber() const;

  // Writes the records the log could not take, in order, once each; true
  // when none is left.
  bool Flush();
  // The records the log could not take yet, oldest first: those of the
  // newest kKept games at most (the log keeps no more; once older ones were
  // let go, the log is rewritten with the games kept rather than added to).
  const std::vector<std::string>& Pending() const { return unwritten_; }
  // Told whenever Pending() changed, to keep the lines where a kill cannot
  // take them (the account's record).
  std::function<void(const std::vector<std::string>&)> pendingChanged;
  // At start: the records an earlier run could not write, from where it
  // kept them. Each the log does not hold yet is written now, in order (or
  // waits as Pending()); one it holds is not written again.
  void Restore(std::vector<std::string> records);

 private:
  void Apply(std::string_view record);
  void Record(const std::string& record);
  void Trim(bool force = false);
  bool FlushRecords();
  // Lets go of the pending records of games beyond the newest kKept.
  void Bound();
  std::vector<std::string> KeptRecords() const;

  RecordLog* log_ = nullptr;
  std::deque<PlayedGame> games_;
  std::size_t records_ = 0;  // records in the log
  std::vector<std::string> unwritten_;
  bool rewriteDue_ = false;  // pending records were let go: rewrite, not append
};

}  // namespace tindora
