#pragma once
// The games played, kept to settle a dispute: every paid and free game with
// its reels at rest, its wins and the gambles on its win, the newest
// hundred at least, in a record log in the settings folder.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
inline constexpr const char* kHistoryFileName = "Tindora.history";

class GameHistory {
 public:
  static constexpr std::size_t kKept = 100;

  explicit GameHistory(RecordLog& log) { Use(log); }
  // Reads the games from another log and records into it from now on.
  void Use(RecordLog& log);

  void Add(const PlayedGame& game);
  // A gamble bet on the newest game.
  void AddGamble(const GambleBet& bet);

  // Oldest first, at most kKept.
  const std::deque<PlayedGame>& Games() const { return games_; }

 private:
  void Apply(std::string_view record);
  void Trim();

  RecordLog* log_ = nullptr;
  std::deque<PlayedGame> games_;
  std::size_t records_ = 0;  // records in the log
};

}  // namespace tindora
